#include "TShape.h"

#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent) {}

int TShape::cornerDiameter() const
{
    return std::min(width(), height()) / 4;
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    const qreal radius = cornerDiameter() / 2.0;
    // Half-pixel inset puts the one-pixel outline exactly on the outermost pixels.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
