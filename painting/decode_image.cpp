// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decodes an image when the program is built, for DecodedImage() to use.
// Usage: decode_image IMAGE OUTPUT
#include "DecodedImage.h"
#include "ReadImage.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGE OUTPUT\n", argv[0]);
        return 2;
    }
    // The image plugins, without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QImage image = ReadImage(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (image.isNull() || !output.open(QIODevice::WriteOnly) || output.write(DecodedImageData(image)) < 0) {
        std::fprintf(stderr, "%s: cannot decode %s into %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    return 0;
}
