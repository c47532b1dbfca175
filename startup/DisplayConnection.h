// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Settings for the toolkit's connection to the display; must run before
// the application object is created.
void PrepareDisplayConnection();
