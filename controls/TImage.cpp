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

// The whole picture at the control's size, for the rare window that is not
// of its designed size.
QImage Stretched(const QString &path, const QSize &size)
{
    return DecodeForDisplay(path, QRect()).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    LoadImageDecoder(m_picture);
    m_decoding = std::async(std::launch::async, DecodeForDisplay, m_picture, m_decodingPart);
    update();
}

void TImage::setStretch(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    m_decodedPart = QRect();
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
    const QRect part = m_stretch ? rect() : visiblePart();
    if (part != m_decodedPart) {
        m_decoded = m_stretch ? Stretched(m_picture, size()) : DecodeForDisplay(m_picture, part);
        m_decodedPart = part;
    }
    QPainter painter(this);
    painter.drawImage(m_decodedPart.topLeft(), m_decoded);
}
