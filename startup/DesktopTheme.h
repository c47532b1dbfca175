// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A GTK-based desktop makes Qt load its GTK platform theme, which starts GTK
// and reads its style sheets: on GNOME more than half of our start-up. What
// the theme gives, the first frame does not show: the window paints its own
// colours and fonts, and the fields' highlight is the same. So Qt starts with
// its plain theme there, and the desktop's theme follows after the first
// frame, with its palette, fonts and settings for everything after (the
// context menu, the caret's blink, a dark style).

// Before the application is made.
void DeferDesktopTheme();
// Once the first frame is out; does nothing where nothing was deferred.
void LoadDesktopTheme();
