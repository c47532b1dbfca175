// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStringList>

// The table as text to paste elsewhere: one line per row, the columns
// separated by tabs, so that editors show aligned columns and spreadsheets
// split it into cells; every line ended as the platform ends lines.
QString TableText(const QList<QStringList> &rows);
