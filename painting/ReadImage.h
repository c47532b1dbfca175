// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// Reads an image with the one decoder its file suffix names, only the part
// within clip if one is given. Left to guess the format, the toolkit loads
// every image plugin it has to ask each whether it can read the file.
// An image decoded when the program was built (DecodedImage.h) is read from
// there instead, and its part taken in place.
QImage ReadImage(const QString &path, const QRect &clip = QRect());

// Loads, on the calling thread, the decoder that ReadImage will use for the
// image, if it needs one: under Wine, an image plugin first loaded by a
// worker thread that then ended kept the program from ending.
void LoadImageDecoder(const QString &path);
