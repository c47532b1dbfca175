// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TImage.h"

#include "ReadImage.h"

#include <QPainter>

namespace {

// Kept for every later repaint beneath other widgets: three bytes a pixel,
// as a picture has no transparency, rather than the decoder's four.
QImage DecodeForDisplay(const QString &path, const QRect &part)
{
    return ReadImage(path, part).convertToFormat(QImage::Format_RGB888);
}

} // namespace

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::setPicture(const QString &path)
{
    m_picture = path;
    m_decoded = QImage();
    m_decodedPart = QRect();
    m_decodingPart = visiblePart();
    m_decoding = std::async(std::launch::async, DecodeForDisplay, m_picture, m_decodingPart);
    update();
}

QRect TImage::visiblePart() const
{
    const QRect own = rect();
    if (!parentWidget())
        return own;
    return own.intersected(parentWidget()->rect().translated(-pos()));
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_decoding.valid()) {
        m_decoded = m_decoding.get();
        m_decodedPart = m_decodingPart;
    }
    // Moved or resized since: decode the part now shown.
    const QRect part = visiblePart();
    if (part != m_decodedPart) {
        m_decoded = DecodeForDisplay(m_picture, part);
        m_decodedPart = part;
    }
    QPainter painter(this);
    painter.drawImage(m_decodedPart.topLeft(), m_decoded);
}
