// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultTableAccessible.h"

#include "ReaderFocus.h"
#include "ResultTable.h"
#include "RowHeaders.h"
#include "ShownOnly.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>

namespace {

// Children: the column headers, then the cells row by row.
constexpr int ChildIndex(int row, int column)
{
    // The header row is -1, so adding 1 gives it the first indexes. With three columns, the cell
    // at row 1, column 1 has index (1 + 1) * 3 + 1 = 7. TableAccessible::child() reverses this and
    // must change with it.
    return (row + 1) * ResultTable::ColumnCount + column;
}

class TableAccessible;

// A cell, or a column header (row HeaderRow). The altitude codes head their rows.
class CellAccessible : public QAccessibleInterface,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface
{
public:
    CellAccessible(const TableAccessible *table, int row, int column)
        : m_table(table)
        , m_row(row)
        , m_column(column)
    { }

    bool isValid() const override;
    // A cell has no QObject of its own, so its events go out through the table with a child index,
    // as in FocusCurrentCell().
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
    // A header answers 0, the same as the first row of cells; row() keeps them apart.
    int rowIndex() const override { return std::max(m_row, 0); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

    int row() const { return m_row; }
    int column() const { return m_column; }

    // Action: a screen reader may move the focus onto a cell.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    ResultTable *resultTable() const;

    // Not owned: the table deletes its cells in its destructor.
    const TableAccessible *m_table;
    const int m_row;
    const int m_column;
};

// Stands for the table as a whole: it numbers the headers and cells as its children, makes their
// interfaces on demand and owns them through their ids. The table methods count rows without the
// headers, while childCount() and child() include them. Nothing can be selected, so the selection
// methods answer empty, zero or false.
class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TableAccessible(ResultTable *table)
        : QAccessibleWidget(table, QAccessible::Table)
    { }

    ~TableAccessible() override
    {
        // The cells are registered with QAccessible, so they are deleted by id, which also takes
        // them out of its registry. An id of 0 marks a cell that was never made.
        for (QAccessible::Id id : std::as_const(m_cellIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    ResultTable *resultTable() const { return static_cast<ResultTable *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // With several base classes the table part lies at its own address, so the cast must come
        // before the pointer turns into void.
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return ShownOnlyActions(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return ResultTable::tr("Results");
        return QAccessibleWidget::text(type);
    }

    // The widget has no size; the table lies where its labels do.
    QRect rect() const override
    {
        QRect box;
        for (int row = ResultTable::HeaderRow; row < rowCount(); ++row) {
            for (int column = 0; column < columnCount(); ++column)
                box |= resultTable()->cellRect(row, column);
        }
        // Label geometry is relative to the parent, so the parent's screen position is added: a
        // box at (10, 20) in a parent at (100, 200) lands at (110, 220).
        return box.translated(widget()->parentWidget()->mapToGlobal(QPoint()));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The base class goes by the focus policy, which is NoFocus here, so this is set by hand.
        state.focusable = true;
        state.invisible = false;
        MarkShownOnly(state);
        TableFocusState(state);
        return state;
    }

    // The first index past the last cell, headers included: five rows give (5 + 1) * 3 = 18.
    int childCount() const override { return ChildIndex(rowCount(), 0); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Index 7 gives row 7 / 3 - 1 = 1 and column 7 % 3 = 1; indexes 0 to 2 give row -1, the
        // headers.
        return cell(index / columnCount() - 1, index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Null and interfaces of other kinds fail the cast, and cells of another table fail the
        // comparison; both give -1.
        const auto *cell = dynamic_cast<const CellAccessible *>(child);
        return cell && cell->table() == this ? ChildIndex(cell->row(), cell->column()) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface *candidate = child(index);
            if (candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // The current cell is remembered between visits, so without this test it would be reported
        // as focused while a field has the keyboard.
        if (!widget()->hasFocus())
            return nullptr;
        return cell(resultTable()->currentRow(), resultTable()->currentColumn());
    }

    // The cell interfaces live as long as the table's, each made when first asked for.
    QAccessibleInterface *cell(int row, int column) const
    {
        // Sized once, at the first request. That is enough because the rows of a ResultTable are
        // const. Row and column must be in range, as nothing is checked here.
        if (m_cellIds.isEmpty())
            m_cellIds.resize(childCount(), 0);
        QAccessible::Id &id = m_cellIds[ChildIndex(row, column)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(this, row, column));
        return QAccessible::accessibleInterface(id);
    }

    // Table
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Turns away HeaderRow too: headers are reached through child() or a cell's
        // columnHeaderCells().
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return cell(row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return resultTable()->shownText(ResultTable::HeaderRow, column);
    }
    QString rowDescription(int row) const override { return resultTable()->shownText(row, 0); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return ResultTable::ColumnCount; }
    int rowCount() const override { return resultTable()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    // One id for each child, at its ChildIndex(), or 0 until the cell is made; mutable because
    // const lookups make the cells.
    mutable QList<QAccessible::Id> m_cellIds;
};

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
    // Both give the spoken form, so a wind is read with its units and not as the digits and slash
    // on screen.
    if (type == QAccessible::Name || type == QAccessible::Value)
        return resultTable()->spokenText(m_row, m_column);
    return {};
}

QRect CellAccessible::rect() const
{
    return resultTable()->cellRect(m_row, m_column).translated(resultTable()->parentWidget()->mapToGlobal(QPoint()));
}

QAccessible::Role CellAccessible::role() const
{
    if (m_row == ResultTable::HeaderRow)
        return QAccessible::ColumnHeader;
    return m_column == 0 ? RowHeaderRole() : QAccessible::Cell;
}

QAccessible::State CellAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    // Headers stay out of this: moveTo() cannot reach them.
    if (m_row != ResultTable::HeaderRow) {
        state.focusable = true;
        // Needs the keyboard on the table as well as the matching position, so at most one cell
        // reports it.
        state.focused = resultTable()->hasFocus() && resultTable()->currentRow() == m_row
                        && resultTable()->currentColumn() == m_column;
    }
    return state;
}

void *CellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    // Headers offer no actions, which keeps HeaderRow away from doAction().
    if (type == QAccessible::ActionInterface && m_row != ResultTable::HeaderRow)
        return ShownOnlyActions(this);
    return nullptr;
}

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const
{
    if (m_row == ResultTable::HeaderRow)
        return {};
    return {m_table->cell(ResultTable::HeaderRow, m_column)};
}

QList<QAccessibleInterface *> CellAccessible::rowHeaderCells() const
{
    if (m_row == ResultTable::HeaderRow)
        return {};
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
    // The focused field is noted as the place to return to before the table takes the focus. If
    // the table already has it, focusWidget() would be the table itself, and leave() would lead
    // nowhere.
    if (!table->hasFocus())
        table->enterFrom(table->window()->focusWidget());
    // Comes after enterFrom(), since moveTo() reports the cell only while the table has the focus.
    table->moveTo(m_row, m_column);
}

} // namespace

void InstallResultTableAccessible()
{
    InstallAccessibleFactory<ResultTable, TableAccessible>();
}

void FocusCurrentCell(ResultTable *table)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(table, QAccessible::Focus);
    // The event is sent for the table's widget, and the index picks the cell: row 0, column 1
    // gives 4. It must match the numbering in TableAccessible::child(), or another cell would be
    // announced.
    event.setChild(ChildIndex(table->currentRow(), table->currentColumn()));
    QAccessible::updateAccessibility(&event);
}
