// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldHelp.h"

#include <QString>

// Windows screen readers look for a field's unit in its HelpText; Qt hands
// UI Automation the description only as FullDescription, which not every
// one of them speaks.
QString FieldHelpText(const QString &unit)
{
    return unit;
}
