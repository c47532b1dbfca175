// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadImage.h"

#include "DecodedImage.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// Only the decoder the file's suffix names.
void ReadBySuffix(QImageReader &reader, const QString &path)
{
    reader.setFileName(path);
    reader.setFormat(QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QImage ReadImage(const QString &path, const QRect &clip)
{
    const QImage decoded = DecodedImage(path);
    if (!decoded.isNull()) {
        if (!clip.isValid())
            return decoded;
        // The part, in place.
        const QRect part = clip.intersected(decoded.rect());
        return QImage(decoded.constScanLine(part.top()) + part.left() * 3, part.width(), part.height(),
            decoded.bytesPerLine(), decoded.format());
    }
    QImageReader reader;
    ReadBySuffix(reader, path);
    if (clip.isValid())
        reader.setClipRect(clip);
    return reader.read();
}

void LoadImageDecoder(const QString &path)
{
    if (!DecodedImage(path).isNull())
        return;
    QImageReader reader;
    ReadBySuffix(reader, path);
    reader.canRead(); // creates the decoder, loading its plugin
}
