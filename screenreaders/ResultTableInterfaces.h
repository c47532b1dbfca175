// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The interfaces that show the output table to screen readers: the table,
// and each of its cells and headers. For this folder's own use.

#include "ReaderFocus.h"
#include "ResultTable.h"
#include "RowHeaders.h"
#include "ShownOnly.h"

#include <QAccessibleWidget>

// Children: the column headers, then the cells row by row.
constexpr int ChildIndex(int row, int column)
{
    // Adding 1 makes room for the headers, whose row is -1. With 4 columns, header 2 has index 2,
    // row 0 starts at 4, and row 1, column 2 has index 10.
    return (row + 1) * ResultRows::ColumnCount + column;
}

// Cells keep just a pointer to the table, so the name is enough until their methods are defined.
class TableAccessible;

// A cell, or a column header (row HeaderRow). The altitude codes head their rows.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface
{
public:
    // The position is taken unchecked and stays fixed. The table must outlive the cell, which it
    // does by deleting its cells in its own destructor.
    CellAccessible(const TableAccessible *table, int row, int column)
        : m_table(table)
        , m_row(row)
        , m_column(column)
    { }

    bool isValid() const override;
    // No widget or other QObject stands behind a cell, so validity and window are asked of the
    // table instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // Table cell
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    // Headers report 0 rather than -1, the same index as the first row below them: -1 and 0 both
    // give 0, and 3 gives 3. Use row() where the two must be told apart.
    int rowIndex() const override { return std::max(m_row, 0); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

    // The position as stored, header row included, which indexOfChild needs to find the right
    // child number.
    int row() const { return m_row; }
    int column() const { return m_column; }

    // Action: a screen reader may move the focus onto a cell.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    ResultTable *resultTable() const;

    // Not owned: the table owns the cell.
    const TableAccessible *m_table;
    const int m_row;
    const int m_column;
};

// The table as a whole. The base class answers for the widget, and the overrides replace what must
// come from the rows and cells instead.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TableAccessible(ResultTable *table);
    ~TableAccessible() override;

    // The cast holds because the constructor accepts nothing but a ResultTable.
    ResultTable *resultTable() const { return static_cast<ResultTable *>(widget()); }
    // The cell interfaces live as long as the table's, each made when first asked for.
    QAccessibleInterface *cell(int row, int column) const;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    // The index just past the last cell, headers counted: 3 rows of 4 columns give (3 + 1) * 4 =
    // 16.
    int childCount() const override { return ChildIndex(rowCount(), 0); }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    // Table
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    // Nothing can be selected: the selection queries here answer empty or false, and requests to
    // change it are refused. The current cell is reported through the focus instead.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return ResultRows::ColumnCount; }
    // Leaves the header row out, unlike childCount().
    int rowCount() const override { return resultTable()->rows().rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to update: the interfaces hold positions, not contents.
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    // Indexed by ChildIndex, empty until a cell is first asked for, and 0 where none has been
    // made. Mutable because the const lookups fill it.
    mutable QList<QAccessible::Id> m_cellIds;
};
