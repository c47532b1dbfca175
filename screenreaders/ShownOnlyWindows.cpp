// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownOnly.h"

// Qt's UI Automation provider gives every element but static text a Value
// pattern, writable unless the element is read-only, and an Invoke pattern to
// anything with actions. Without actions its SetFocus goes too: a screen
// reader's own command cannot put the keyboard on a cell, F6 and the arrows do.
void MarkShownOnly(QAccessible::State &state)
{
    state.readOnly = true;
}

QAccessibleActionInterface *ShownOnlyActions(QAccessibleActionInterface *)
{
    return nullptr;
}
