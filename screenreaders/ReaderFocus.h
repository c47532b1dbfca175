// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QWidget;
class ResultTable;

// Who holds the keyboard, as the platform's screen-reader bridge must hear
// it: once for each move, and from one element at a time.

// The table has just taken the keyboard, and Qt has told the bridge so.
void TellCellOnEntry(ResultTable *table);
// The window's state, given the one Qt reports for it.
void WindowFocusState(QAccessible::State &state, const QWidget *window);
// The table's state, given the one Qt reports: one of its cells holds the
// keyboard whenever the table has it.
void TableFocusState(QAccessible::State &state);
