// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReaderFocus.h"

#include <QApplication>
#include <QWidget>

// Qt's UI Automation provider raises the table's own focus event for the cell
// that holds the keyboard: a second would be spoken twice.
void TellCellOnEntry(ResultTable *) { }

// UI Automation lets one element hold the keyboard, and Qt's provider reads a
// top-level window's from its active state: active there only while nothing
// inside holds the keyboard. Qt's report of the window's activation still
// reads it active, being made before the keyboard comes back to the field.
void WindowFocusState(QAccessible::State &state, const QWidget *window)
{
    if (window->isAncestorOf(QApplication::focusWidget()))
        state.active = false;
}

void TableFocusState(QAccessible::State &state)
{
    state.focused = false;
}
