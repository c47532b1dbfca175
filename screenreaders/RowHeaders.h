// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QList>

// The cells that head their rows, the altitude codes, as the platform's
// screen readers can place them.
QAccessible::Role RowHeaderRole();
// The row headers such a cell names for itself.
QList<QAccessibleInterface *> RowHeadersOfRowHeader(QAccessibleInterface *header);
