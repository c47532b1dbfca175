// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class ResultTable;

// Lets screen readers meet the output as a table with headers, whose cells
// take the focus when asked to.
void InstallResultTableAccessible();
// Tells a screen reader which cell now has the focus.
void FocusCurrentCell(ResultTable *table);
