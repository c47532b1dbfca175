// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultRows.h"

#include "TLabel.h"

namespace {

// Maps a row and column to the labels behind that cell: one label, except for a wind, which joins
// three. The spoken text starts from the same labels and adds units below the header, while the
// row list is built from the shown text. Rows index m_rows unchecked, so callers must stay between
// HeaderRow and rowCount() - 1.
enum Column { Altitude, Wind, Temperature };

QRect Box(std::initializer_list<const TLabel *> labels)
{
    // A null rectangle adds nothing to a union, so the result is exactly the bounds of the labels.
    QRect box;
    for (const TLabel *label : labels)
        box |= label->geometry();
    return box;
}

} // namespace

ResultRows::ResultRows(const QList<TLabel *> &headers, const QList<ResultRow> &rows)
    : m_headers(headers)
    , m_rows(rows)
{ }

QString ResultRows::shownText(int row, int column) const
{
    // value() gives null for a column past the last header, which then reads as empty text.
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

QString ResultRows::spokenText(int row, int column) const
{
    if (row == HeaderRow || column == Altitude)
        return shownText(row, column);
    const ResultRow &cells = m_rows[row];
    if (column == Wind)
        return tr("%1 degrees, %2 knots").arg(cells.direction->text(), cells.speed->text());
    return tr("%1 degrees Celsius").arg(cells.temperature->text());
}

QRect ResultRows::cellRect(int row, int column) const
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

QList<QStringList> ResultRows::shownRows() const
{
    QList<QStringList> rows;
    // Starts at -1, the header row, so two result rows give three entries.
    for (int row = HeaderRow; row < rowCount(); ++row)
        rows << QStringList{shownText(row, Altitude), shownText(row, Wind), shownText(row, Temperature)};
    return rows;
}
