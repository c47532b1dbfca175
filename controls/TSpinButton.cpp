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

    // A small solid triangle, row by row so that it sits on whole pixels, its
    // tip towards the direction of the step.
    const int rows = 4;
    const int centreX = width() / 2;
    const int top = (height() - rows) / 2;
    for (int row = 0; row < rows; ++row) {
        const int halfWidth = m_arrow == Qt::UpArrow ? row : rows - 1 - row;
        painter.fillRect(centreX - halfWidth, top + row, 2 * halfWidth + 1, 1, colours.buttonText());
    }
}
