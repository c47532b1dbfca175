// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultTable.h"

#include <QKeyEvent>

#include <algorithm>

ResultTable::ResultTable(const ResultRows &rows, QWidget *parent)
    : QWidget(parent)
    , m_rows(rows)
{
    // No size: it never paints and never takes a click; only the keyboard reaches it.
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void ResultTable::enterFrom(QWidget *field)
{
    m_returnTo = field;
    setFocus(Qt::OtherFocusReason);
}

void ResultTable::moveTo(int row, int column)
{
    m_currentRow = std::clamp(row, 0, m_rows.rowCount() - 1);
    m_currentColumn = std::clamp(column, 0, ResultRows::ColumnCount - 1);
    if (hasFocus())
        Q_EMIT currentCellMoved();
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
        moveTo(event->modifiers() & Qt::ControlModifier ? m_rows.rowCount() - 1 : m_currentRow, ResultRows::ColumnCount - 1);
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
    leave();
    return true;
}

void ResultTable::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    Q_EMIT entered();
}

void ResultTable::leave()
{
    if (m_returnTo)
        m_returnTo->setFocus(Qt::OtherFocusReason);
}
