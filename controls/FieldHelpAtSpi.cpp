// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldHelp.h"

#include <QString>

// Orca speaks the description, and a help text as well, as its tutorial
// message (Orca 48): the unit there would be spoken twice.
QString FieldHelpText(const QString &)
{
    return {};
}
