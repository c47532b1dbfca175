// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowHeaders.h"

// Qt's UI Automation provider gives a position in the grid (GridItem,
// TableItem) only to a cell, and takes the table's row headers from the row
// headers of each row's first cell: here a cell that heads its own row.
QAccessible::Role RowHeaderRole()
{
    return QAccessible::Cell;
}

QList<QAccessibleInterface *> RowHeadersOfRowHeader(QAccessibleInterface *header)
{
    return {header};
}
