// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderFocus.h"

#include "ResultTable.h"
#include "ResultTableAccessible.h"

// Qt's AT-SPI bridge tells Orca of the table's own focus: the cell follows,
// after it.
void TellCellOnEntry(ResultTable *table)
{
    QMetaObject::invokeMethod(
        table,
        [table] {
            if (table->hasFocus())
                FocusCurrentCell(table);
        },
        Qt::QueuedConnection);
}

// AT-SPI's active state is the window the user is in, which Orca follows.
void WindowFocusState(QAccessible::State &, const QWidget *) { }

void TableFocusState(QAccessible::State &) { }
