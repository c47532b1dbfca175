// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultRows.h"

#include <QPointer>
#include <QWidget>

// The output's rows as a table the keyboard walks, cell by cell, for a
// screen reader. It takes the keyboard only when asked to (F6, from a field)
// and paints nothing: the arrows move through its cells, and Escape or Tab
// (as F6 again) go back to the field.
class ResultTable : public QWidget
{
    Q_OBJECT

public:
    ResultTable(const ResultRows &rows, QWidget *parent);

    const ResultRows &rows() const { return m_rows; }
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    // Takes the keyboard from a field, onto the cell last visited.
    void enterFrom(QWidget *field);
    void moveTo(int row, int column);
    // Gives the keyboard back to the field it came from.
    void leave();

Q_SIGNALS:
    // The table has taken the keyboard.
    void entered();
    // The keyboard has moved to another cell of the table.
    void currentCellMoved();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    const ResultRows m_rows;
    QPointer<QWidget> m_returnTo;
    int m_currentRow = 0;
    int m_currentColumn = 1;
};
