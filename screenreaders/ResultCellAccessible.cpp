// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultTableInterfaces.h"

#include "RowHeaders.h"
#include "ShownOnly.h"

// Answers a screen reader's questions about one cell or column header. The object keeps its table
// and position, and reads text, place and focus from the live ResultTable at each call, so changed
// results need no refresh here. Header cells are told apart by their row throughout: they take no
// focus, offer no action and name no headers of their own.
bool CellAccessible::isValid() const
{
    return m_table->isValid();
}

QWindow *CellAccessible::window() const
{
    return m_table->window();
}

QAccessibleInterface *CellAccessible::parent() const
{
    return const_cast<TableAccessible *>(m_table);
}

ResultTable *CellAccessible::resultTable() const
{
    return m_table->resultTable();
}

QString CellAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name || type == QAccessible::Value)
        return resultTable()->rows().spokenText(m_row, m_column);
    return {};
}

QRect CellAccessible::rect() const
{
    // Cell rectangles are relative to the table's parent widget: with that parent at (100, 50) on
    // the screen, a cell at (10, 20) is reported at (110, 70).
    return resultTable()
        ->rows()
        .cellRect(m_row, m_column)
        .translated(resultTable()->parentWidget()->mapToGlobal(QPoint()));
}

QAccessible::Role CellAccessible::role() const
{
    // Tested before the column, so the header above column 0 is a column header too.
    if (m_row == ResultRows::HeaderRow)
        return QAccessible::ColumnHeader;
    return m_column == 0 ? RowHeaderRole() : QAccessible::Cell;
}

QAccessible::State CellAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    if (m_row != ResultRows::HeaderRow) {
        state.focusable = true;
        state.focused = resultTable()->hasFocus() && resultTable()->currentRow() == m_row
                        && resultTable()->currentColumn() == m_column;
    }
    return state;
}

void *CellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface && m_row != ResultRows::HeaderRow)
        return ShownOnlyActions(this);
    return nullptr;
}

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const
{
    if (m_row == ResultRows::HeaderRow)
        return {};
    return {m_table->cell(ResultRows::HeaderRow, m_column)};
}

QList<QAccessibleInterface *> CellAccessible::rowHeaderCells() const
{
    if (m_row == ResultRows::HeaderRow)
        return {};
    // This cell would be its own row header, so the platform's variant decides what it names.
    if (m_column == 0)
        return RowHeadersOfRowHeader(m_table->cell(m_row, 0));
    return {m_table->cell(m_row, 0)};
}

QAccessibleInterface *CellAccessible::table() const
{
    return const_cast<TableAccessible *>(m_table);
}

QStringList CellAccessible::actionNames() const
{
    return {setFocusAction()};
}

void CellAccessible::doAction(const QString &actionName)
{
    if (actionName != setFocusAction())
        return;
    ResultTable *table = resultTable();
    // The table takes the keyboard first, told which widget held it; a table that already has it
    // just moves.
    if (!table->hasFocus())
        table->enterFrom(table->window()->focusWidget());
    table->moveTo(m_row, m_column);
}
