// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DecodedImage.h"

#include <QResource>

#include <cstring>

namespace {

// Built and read on the same machine: in its own byte order.
struct Header
{
    quint32 width;
    quint32 height;
    quint32 bytesPerLine;
};

} // namespace

QImage DecodedImage(const QString &path)
{
    const QResource resource(path + QStringLiteral(".rgb"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < qint64(sizeof(Header)))
        return QImage();
    Header header;
    std::memcpy(&header, resource.data(), sizeof header);
    if (resource.size() != qint64(sizeof header + qint64(header.bytesPerLine) * header.height))
        return QImage();
    return QImage(resource.data() + sizeof header, int(header.width), int(header.height), header.bytesPerLine,
        QImage::Format_RGB888);
}

QByteArray DecodedImageData(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB888);
    const Header header{quint32(pixels.width()), quint32(pixels.height()), quint32(pixels.bytesPerLine())};
    QByteArray data(reinterpret_cast<const char *>(&header), sizeof header);
    data.append(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes());
    return data;
}
