// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Reads an image with the one decoder its file suffix names. Left to guess
// the format, the toolkit loads every image plugin it has to ask each
// whether it can read the file.
QImage ReadImage(const QString &path);
