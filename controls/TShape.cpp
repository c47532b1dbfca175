#include "TShape.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TShape::TShape(QWidget *parent)
    : QWidget(parent)
{ }

int TShape::cornerDiameter() const
{
    return std::min(width(), height()) / 4;
}

bool TShape::isClearOfOutline(const QRect &patch) const
{
    // The outline runs along the edges and bends through the corner squares:
    // the cross between the corners holds nothing but white.
    const int corner = cornerDiameter() / 2 + 1;
    return rect().adjusted(1, corner, -1, -corner).contains(patch)
           || rect().adjusted(corner, 1, -corner, -1).contains(patch);
}

void TShape::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Cells rewritten on the panel repaint only patches inside the outline:
    // plain white there, without stroking the antialiased outline again.
    const QRegion &dirty = event->region();
    if (std::all_of(dirty.begin(), dirty.end(), [this](const QRect &patch) { return isClearOfOutline(patch); })) {
        for (const QRect &patch : dirty)
            painter.fillRect(patch, Qt::white);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    const qreal radius = cornerDiameter() / 2.0;
    // Half-pixel inset puts the one-pixel outline exactly on the outermost pixels.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
