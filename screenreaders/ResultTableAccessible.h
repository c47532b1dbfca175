// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ResultTable;

// Lets screen readers meet the output as a table with headers, whose cells
// take the focus when asked to, where the platform's bridge lets them
// (ShownOnly.h).
void InstallResultTableAccessible();
// Tells the platform's screen-reader bridge of each move of the keyboard
// into and through the table, as its screen readers must hear it (ReaderFocus.h).
void FollowTableFocus(ResultTable *table);
// Tells a screen reader which cell now has the focus.
void FocusCurrentCell(ResultTable *table);
