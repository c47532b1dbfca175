// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowHeaders.h"

// AT-SPI gives a row header its place as it is, and Orca speaks its role.
QAccessible::Role RowHeaderRole()
{
    return QAccessible::RowHeader;
}

QList<QAccessibleInterface *> RowHeadersOfRowHeader(QAccessibleInterface *)
{
    return {};
}
