// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultTable.h"

#include "ReaderFocus.h"
#include "ResultTableAccessible.h"
#include "TLabel.h"

#include <QAccessible>
#include <QKeyEvent>

namespace {

// Reads the output as a table from the labels that paint it, and moves a current cell over it by
// keyboard. Text and rectangles are taken from the labels at each call, so they follow what the
// labels hold then. Focus comes in through enterFrom(), which notes the field to return to; the
// key handler moves the cell through moveTo(), and leave() hands the focus back. Rows count from
// 0, with HeaderRow (-1) for the headers.
enum Column { Altitude, Wind, Temperature };

QRect Box(std::initializer_list<const TLabel *> labels)
{
    QRect box;
    for (const TLabel *label : labels)
        box |= label->geometry();
    return box;
}

} // namespace

ResultTable::ResultTable(const QList<TLabel *> &headers, const QList<ResultRow> &rows, QWidget *parent)
    : QWidget(parent)
    , m_headers(headers)
    , m_rows(rows)
{
    InstallResultTableAccessible();
    // No size: it never paints and never takes a click; only the keyboard reaches it.
    setGeometry(0, 0, 0, 0);
    // NoFocus keeps it out of the Tab chain, while setFocus() in enterFrom() still works.
    setFocusPolicy(Qt::NoFocus);
}

QString ResultTable::shownText(int row, int column) const
{
    // A column without a header gives an empty string; a row other than HeaderRow must lie between
    // 0 and rowCount() - 1.
    if (row == HeaderRow)
        return m_headers.value(column) ? m_headers[column]->text() : QString();
    const ResultRow &cells = m_rows[row];
    switch (column) {
    case Altitude:
        return cells.altitude->text();
    case Wind:
        return cells.direction->text() + cells.slash->text() + cells.speed->text();
    default:
        return cells.temperature->text();
    }
}

QString ResultTable::spokenText(int row, int column) const
{
    if (row == HeaderRow || column == Altitude)
        return shownText(row, column);
    const ResultRow &cells = m_rows[row];
    if (column == Wind)
        return tr("%1 degrees, %2 knots").arg(cells.direction->text(), cells.speed->text());
    return tr("%1 degrees Celsius").arg(cells.temperature->text());
}

QRect ResultTable::cellRect(int row, int column) const
{
    if (row == HeaderRow)
        return m_headers[column]->geometry();
    const ResultRow &cells = m_rows[row];
    switch (column) {
    case Altitude:
        return Box({cells.altitude});
    case Wind:
        return Box({cells.direction, cells.slash, cells.speed});
    default:
        return Box({cells.temperature});
    }
}

QList<QStringList> ResultTable::shownRows() const
{
    QList<QStringList> rows;
    for (int row = HeaderRow; row < rowCount(); ++row)
        rows << QStringList{shownText(row, Altitude), shownText(row, Wind), shownText(row, Temperature)};
    return rows;
}

void ResultTable::enterFrom(QWidget *field)
{
    // Held in a QPointer, so leave() does nothing if the field is gone by then.
    m_returnTo = field;
    setFocus(Qt::OtherFocusReason);
}

void ResultTable::moveTo(int row, int column)
{
    // The lower bound of 0 keeps the current cell off the header row. With five rows, Down on row
    // 4 asks for row 5 and stays on 4.
    m_currentRow = std::clamp(row, 0, rowCount() - 1);
    m_currentColumn = std::clamp(column, 0, ColumnCount - 1);
    // Without the focus only the position is stored, for the next entry.
    if (hasFocus())
        FocusCurrentCell(this);
}

void ResultTable::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        moveTo(m_currentRow - 1, m_currentColumn);
        break;
    case Qt::Key_Down:
        moveTo(m_currentRow + 1, m_currentColumn);
        break;
    case Qt::Key_Left:
        moveTo(m_currentRow, m_currentColumn - 1);
        break;
    case Qt::Key_Right:
        moveTo(m_currentRow, m_currentColumn + 1);
        break;
    case Qt::Key_Home:
        moveTo(event->modifiers() & Qt::ControlModifier ? 0 : m_currentRow, 0);
        break;
    case Qt::Key_End:
        moveTo(event->modifiers() & Qt::ControlModifier ? rowCount() - 1 : m_currentRow, ColumnCount - 1);
        break;
    case Qt::Key_Escape:
        leave();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// Tab and Shift+Tab go back to the field, so the fields' ring stays as it is.
bool ResultTable::focusNextPrevChild(bool)
{
    // Returning true tells Qt the key is dealt with, so it looks for no other widget.
    leave();
    return true;
}

void ResultTable::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    TellCellOnEntry(this);
}

void ResultTable::leave()
{
    if (m_returnTo)
        m_returnTo->setFocus(Qt::OtherFocusReason);
}
