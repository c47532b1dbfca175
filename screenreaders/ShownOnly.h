// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// What only shows and takes nothing (the window, the results table, its
// cells and headers), as the platform's screen readers must hear it: read
// only where the bridge offers a value to set on every element, and with no
// action where the bridge makes any action into something to press.
void MarkShownOnly(QAccessible::State &state);
// The actions such an element offers a screen reader, given those it has.
QAccessibleActionInterface *ShownOnlyActions(QAccessibleActionInterface *actions);
