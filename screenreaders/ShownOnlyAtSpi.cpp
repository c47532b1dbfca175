// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownOnly.h"

// Orca speaks "read only" where it is told so, and AT-SPI's GrabFocus puts the
// keyboard on a cell through its focus action; neither offers a value to set.
void MarkShownOnly(QAccessible::State &) { }

QAccessibleActionInterface *ShownOnlyActions(QAccessibleActionInterface *actions)
{
    return actions;
}
