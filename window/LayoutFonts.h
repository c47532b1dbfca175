// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The layout is measured in Tahoma. Where the system lacks it, registers the
// metric-compatible font file the build names (Debian's fonts-wine), so
// captions keep their widths and nothing runs into a field. Stands in Tahoma
// for the corner tag's display font where that is missing.
void EnsureLayoutFonts();

// The font families the layout names.
QStringList LayoutFamilies();
