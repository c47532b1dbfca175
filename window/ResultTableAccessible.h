// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ResultTable;

// Lets screen readers meet the output as a table with headers, whose cells
// take the focus when asked to, where the platform's bridge lets them
// (ShownOnly.h).
void InstallResultTableAccessible();
// Tells a screen reader which cell now has the focus.
void FocusCurrentCell(ResultTable *table);
