// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableText.h"

#include <QBuffer>
#include <QTextStream>

QString TableText(const QList<QStringList> &rows)
{
    QByteArray text;
    QBuffer buffer(&text);
    // Text mode writes the platform's own line ends: CR LF on Windows.
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream lines(&buffer);
    for (const QStringList &row : rows)
        lines << row.join(u'\t') << '\n';
    lines.flush();
    return QString::fromUtf8(text);
}
