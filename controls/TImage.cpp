// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TImage.h"

#include "DecodedImage.h"

#include <QPainter>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::setPicture(const QString &path)
{
    m_picture = path;
    m_pixels = DecodedImage(path);
    m_stretched = QImage();
    update();
}

void TImage::setStretch(bool stretch)
{
    if (stretch == m_stretch)
        return;
    m_stretch = stretch;
    m_stretched = QImage();
    update();
}

// Only what the parent shows is drawn, and only those pixels are read.
void TImage::paintEvent(QPaintEvent *)
{
    if (m_stretch && m_stretched.size() != size())
        m_stretched = m_pixels.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter(this).drawImage(0, 0, m_stretch ? m_stretched : m_pixels);
}
