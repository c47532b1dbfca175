#include "TShape.h"

#include <QPaintEvent>
#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent) {}

int TShape::cornerDiameter() const
{
    return std::min(width(), height()) / 4;
}

void TShape::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // A cell rewritten on the panel repaints only a patch well inside the outline:
    // plain white there, without stroking the antialiased outline again.
    const int corner = cornerDiameter() / 2 + 1;
    if (rect().adjusted(corner, corner, -corner, -corner).contains(event->rect())) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    const qreal radius = cornerDiameter() / 2.0;
    // Half-pixel inset puts the one-pixel outline exactly on the outermost pixels.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
