// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Lets screen readers meet the window as a titled frame holding the eight
// fields and the table: the captions name the fields, the table holds the
// cells, and the corner tag is decoration, so none is an item of its own.
void InstallFormAccessible();
