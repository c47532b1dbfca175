// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Before its first glyph, the font configuration parses every rule it has
// and lists every installed face: on a desktop with many fonts, most of the
// start-up. The first frame draws only the layout's families, so on X11,
// where the window manager draws the title, the program starts with a
// configuration holding just those and the system's and the user's
// rendering settings. Call once the application exists, before any text is
// measured.
void UseLayoutFontsOnly();

// The whole font configuration, as the program would have had it from the
// start, for the desktop theme's fonts and all text after the first frame.
void UseAllFonts();
