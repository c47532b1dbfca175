// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultTableAccessible.h"

#include "ReaderFocus.h"
#include "ResultTableInterfaces.h"
#include "ShownOnly.h"

#include "AccessibleFactory.h"

// Presents the results as one accessible table whose children share a single numbering, headers
// first. Lookups by index, by position and by focus all end in cell(), which makes and registers a
// cell's interface on first request and hands out the same one afterwards. Moves of the keyboard
// are reported as focus events on the table that carry the same child number, so numbering and
// lookup must change together.
TableAccessible::TableAccessible(ResultTable *table)
    : QAccessibleWidget(table, QAccessible::Table)
{ }

TableAccessible::~TableAccessible()
{
    // The cells have no QObject whose end would remove them from Qt's registry, and they point
    // back to this table, so they must go with it.
    for (QAccessible::Id id : std::as_const(m_cellIds))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *TableAccessible::cell(int row, int column) const
{
    // Sized once, from the child count at the first request. There is no range check here: callers
    // pass a valid position.
    if (m_cellIds.isEmpty())
        m_cellIds.resize(childCount(), 0);
    // A reference, so that the new id is stored in the list; 0 means not made yet.
    QAccessible::Id &id = m_cellIds[ChildIndex(row, column)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new CellAccessible(this, row, column));
    return QAccessible::accessibleInterface(id);
}

void *TableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return ShownOnlyActions(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TableAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
        return ResultTable::tr("Results");
    return QAccessibleWidget::text(type);
}

// The widget has no size; the table lies where its labels do.
QRect TableAccessible::rect() const
{
    // Starts null, and uniting a null rectangle with another gives the other.
    QRect box;
    for (int row = ResultRows::HeaderRow; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column)
            box |= resultTable()->rows().cellRect(row, column);
    }
    return box.translated(widget()->parentWidget()->mapToGlobal(QPoint()));
}

QAccessible::State TableAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    state.invisible = false;
    MarkShownOnly(state);
    // The platform's adjustments come last, so that they override what was set above.
    TableFocusState(state);
    return state;
}

QAccessibleInterface *TableAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Undoes ChildIndex: with 4 columns, index 9 gives row 9 / 4 - 1 = 1 and column 9 % 4 = 1.
    return cell(index / columnCount() - 1, index % columnCount());
}

int TableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *cell = dynamic_cast<const CellAccessible *>(child);
    // A cell of another table, or something that is no cell, gives -1.
    return cell && cell->table() == this ? ChildIndex(cell->row(), cell->column()) : -1;
}

QAccessibleInterface *TableAccessible::childAt(int x, int y) const
{
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface *candidate = child(index);
        if (candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface *TableAccessible::focusChild() const
{
    if (!widget()->hasFocus())
        return nullptr;
    return cell(resultTable()->currentRow(), resultTable()->currentColumn());
}

QAccessibleInterface *TableAccessible::cellAt(int row, int column) const
{
    // Rows count from the first below the headers, so a header cannot be fetched this way.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return cell(row, column);
}

QString TableAccessible::columnDescription(int column) const
{
    return resultTable()->rows().shownText(ResultRows::HeaderRow, column);
}

QString TableAccessible::rowDescription(int row) const
{
    return resultTable()->rows().shownText(row, 0);
}

void InstallResultTableAccessible()
{
    InstallAccessibleFactory<ResultTable, TableAccessible>();
}

void FollowTableFocus(ResultTable *table)
{
    // Qt sees one widget and knows nothing of moves between its cells, so these are always told;
    // on entry Qt reports focus itself, and the platform decides what to add.
    QObject::connect(table, &ResultTable::currentCellMoved, table, [table] { FocusCurrentCell(table); });
    QObject::connect(table, &ResultTable::entered, table, [table] { TellCellOnEntry(table); });
}

void FocusCurrentCell(ResultTable *table)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(table, QAccessible::Focus);
    event.setChild(ChildIndex(table->currentRow(), table->currentColumn()));
    QAccessible::updateAccessibility(&event);
}
