// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstFrameFonts.h"

// Windows lists its fonts without a configuration to parse.
void UseLayoutFontsOnly() {}
void UseAllFonts() {}
