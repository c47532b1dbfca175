// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// A field's help text, given its unit, which is its description too: the
// unit where the platform's screen readers look for it, and nothing where
// they would say it twice.
QString FieldHelpText(const QString &unit);
