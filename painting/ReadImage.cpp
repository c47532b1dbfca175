// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadImage.h"

#include <QFileInfo>
#include <QImageReader>

// Passes the suffix as the format and turns detection off, so content of another format yields a
// null image.
QImage ReadImage(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
