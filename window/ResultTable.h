// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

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

// The output read as a table, column by column (altitude code, wind,
// temperature), from the labels that paint it. It takes the keyboard only
// when asked to (F6, from a field) and paints nothing: the arrows walk its
// cells for a screen reader, and Escape or Tab (as F6 again) go back to the field.
class ResultTable : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 3;
    static constexpr int HeaderRow = -1;

    ResultTable(const QList<TLabel *> &headers, const QList<ResultRow> &rows, QWidget *parent);

    int rowCount() const { return int(m_rows.size()); }
    // The text a cell shows; HeaderRow for the column headers.
    QString shownText(int row, int column) const;
    // The cell as a listener needs it: a wind as direction and speed with their units.
    QString spokenText(int row, int column) const;
    // Where the cell's labels lie, in the window's coordinates.
    QRect cellRect(int row, int column) const;
    // The header row and every row, as shown.
    QList<QStringList> shownRows() const;

    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    // Takes the keyboard from a field, onto the cell last visited.
    void enterFrom(QWidget *field);
    void moveTo(int row, int column);
    // Gives the keyboard back to the field it came from.
    void leave();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    const QList<TLabel *> m_headers;
    const QList<ResultRow> m_rows;
    QPointer<QWidget> m_returnTo;
    int m_currentRow = 0;
    int m_currentColumn = 1;
};
