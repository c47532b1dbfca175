#include "TImage.h"

#include "ReadImage.h"

#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImage::setPicture(const QString &path)
{
    m_picture = path;
    m_decoded = QImage();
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
    if (m_decoded.isNull() && !m_picture.isEmpty()) {
        const QRect part = visiblePart();
        m_decoded = ReadImage(m_picture, part);
        m_decodedOrigin = part.topLeft();
    }
    QPainter painter(this);
    painter.drawImage(m_decodedOrigin, m_decoded);
}
