// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// An image decoded when the program was built (decode_image) and compiled in
// uncompressed: three bytes a pixel, used in place. Showing it costs no
// decoder, no decoding and no copy at start-up.

// The compiled-in pixels of the decoded image at path, or a null image.
QImage DecodedImage(const QString &path);
// What the build compiles in for a decoded image.
QByteArray DecodedImageData(const QImage &image);
