// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

// A field's selection and focused outline take the desktop's highlight
// colour, made dark (or light) enough to read against the field's base
// colour, and the selected text whichever of black or white reads best on it:
// a desktop picks its highlight for its own fields' colours, not for ours.
// The result sets only Highlight and HighlightedText, in each colour group.
QPalette ReadableSelection(const QPalette &desktop, const QPalette &field);
