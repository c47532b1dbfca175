// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DecodedImage.h"

#include <QResource>
#include <QtEndian>

#include <cstring>

namespace {

// Little-endian, whichever machines build and run the program.
struct Header
{
    quint32_le width;
    quint32_le height;
    quint32_le bytesPerLine;
};

} // namespace

QImage DecodedImage(const QString &path)
{
    const QResource resource(path);
    // In a compressed resource data() would return the packed bytes, so only a stored one can be
    // used in place.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() < qint64(sizeof(Header)))
        return QImage();
    Header header;
    std::memcpy(&header, resource.data(), sizeof header);
    // Computed in 64 bits so that large header values cannot wrap. A 3 by 2 image has 9-byte lines
    // padded to 12, so the resource must hold 12 + 12 * 2 = 36 bytes.
    if (resource.size() != qint64(sizeof header + qint64(header.bytesPerLine) * header.height))
        return QImage();
    // The image borrows these bytes, which stay valid because compiled-in resources last as long
    // as the program.
    return QImage(resource.data() + sizeof header, int(header.width), int(header.height), header.bytesPerLine,
        QImage::Format_RGB888);
}

QByteArray DecodedImageData(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB888);
    const Header header{quint32_le(pixels.width()), quint32_le(pixels.height()), quint32_le(pixels.bytesPerLine())};
    QByteArray data(reinterpret_cast<const char *>(&header), sizeof header);
    // Line padding is included, matching the bytesPerLine in the header.
    data.append(reinterpret_cast<const char *>(pixels.constBits()), pixels.sizeInBytes());
    return data;
}
