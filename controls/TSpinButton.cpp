#include "TSpinButton.h"

#include <QPainter>

TSpinButton::TSpinButton(Qt::ArrowType arrow, QWidget *field)
    : QAbstractButton(field)
    , m_arrow(arrow)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAutoRepeat(true);
    setAutoRepeatDelay(RepeatDelayMs);
    setAutoRepeatInterval(RepeatIntervalMs);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSpinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), isDown() ? colours.mid() : colours.button());

    // A small solid triangle, its tip towards the direction of the step.
    const QPointF centre = QRectF(rect()).center();
    const qreal halfWidth = 3.5;
    const qreal halfHeight = 2;
    const qreal tip = m_arrow == Qt::UpArrow ? -halfHeight : halfHeight;
    const QPointF triangle[] = {{centre.x() - halfWidth, centre.y() - tip},
                                {centre.x() + halfWidth, centre.y() - tip},
                                {centre.x(), centre.y() + tip}};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.buttonText());
    painter.drawPolygon(triangle, 3);
}
