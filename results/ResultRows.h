// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QStringList>

class TLabel;

// One row of the output as the labels show it.
struct ResultRow
{
    TLabel *altitude;
    TLabel *direction;
    TLabel *slash;
    TLabel *speed;
    TLabel *temperature;
};

// The output as rows of cells, read off the labels that paint it whenever
// asked, so that nothing can disagree with the screen: the one model of the
// table that the clipboard and screen readers both take. Three columns
// (altitude code, wind, temperature) under a header row.
class ResultRows
{
    Q_DECLARE_TR_FUNCTIONS(ResultRows)

public:
    static constexpr int ColumnCount = 3;
    static constexpr int HeaderRow = -1;

    ResultRows(const QList<TLabel *> &headers, const QList<ResultRow> &rows);

    int rowCount() const { return int(m_rows.size()); }
    // The text a cell shows; HeaderRow for the column headers.
    QString shownText(int row, int column) const;
    // The cell as a listener needs it: a wind as direction and speed with their units.
    QString spokenText(int row, int column) const;
    // Where the cell's labels lie, in the window's coordinates.
    QRect cellRect(int row, int column) const;
    // The header row and every row, as shown.
    QList<QStringList> shownRows() const;

private:
    QList<TLabel *> m_headers;
    QList<ResultRow> m_rows;
};
