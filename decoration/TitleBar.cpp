// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TitleBar.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {

// Sizes at a scale of 1, in pixels.
constexpr int BarHeight = 30;
constexpr int GlyphSize = 10;
constexpr int IconSize = 16;
constexpr int PressedDiameter = 24;

// The desktop's own window and text colours, and mixes of the two: the bar follows light and dark styles alike.
struct Colours
{
    QColor bar;
    QColor ink;
    QColor border;
    QColor pressed;
};

// The length nearest to the one given that leaves an even remainder in the container: it then sits
// exactly in the middle, crisp on whole pixels at any scale of the output.
int CentringLength(int length, int container)
{
    return length + (container - length) % 2;
}

QColor Mix(const QColor &ink, const QColor &paper, float inkShare)
{
    const auto channel = [inkShare](float a, float b) { return a * inkShare + b * (1 - inkShare); };
    return QColor::fromRgbF(
        channel(ink.redF(), paper.redF()), channel(ink.greenF(), paper.greenF()), channel(ink.blueF(), paper.blueF()));
}

Colours ColoursFor(const TitleBar::Look &look)
{
    const QColor bar = look.palette.color(QPalette::Window);
    const QColor text = look.palette.color(QPalette::WindowText);
    return {bar, look.active ? text : Mix(text, bar, 0.6f), Mix(text, bar, 0.3f), Mix(text, bar, 0.15f)};
}

// Centred on the whole bar where it fits the room between the icon and the buttons, else cut short in that room.
void PaintTitle(QPainter &painter, const QString &title, const QRectF &room, qreal barCentre)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal width = metrics.horizontalAdvance(title);
    const QRectF centred(barCentre - width / 2, room.top(), width, room.height());
    if (room.contains(centred))
        painter.drawText(centred, Qt::AlignCenter, title);
    else
        painter.drawText(
            room, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(title, Qt::ElideRight, room.width()));
}

void PaintGlyph(QPainter &painter, TitleBar::Part button, const QRect &glyph, int line, const QColor &colour)
{
    if (button == TitleBar::Part::Minimize) {
        painter.fillRect(QRect(glyph.left(), glyph.top() + (glyph.height() - line) / 2, glyph.width(), line), colour);
        return;
    }
    // Corner to corner of the glyph's pixels, so that the cross is as wide as the dash.
    const QRectF box(glyph);
    painter.setPen(QPen(colour, line, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(box.topLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomLeft());
}

} // namespace

TitleBar::TitleBar(qreal scale)
    : m_scale(scale)
{ }

int TitleBar::border() const
{
    return std::max(1, qRound(m_scale));
}

int TitleBar::barHeight() const
{
    return qRound(BarHeight * m_scale);
}

QMargins TitleBar::margins() const
{
    return QMargins(border(), barHeight(), border(), border());
}

QRect TitleBar::buttonRect(QSize surface, int fromRight) const
{
    // Square buttons filling the bar's height inside the border, from the right edge leftwards.
    const int side = barHeight() - border();
    return QRect(surface.width() - border() - side * (fromRight + 1), border(), side, side);
}

QRect TitleBar::partRect(QSize surface, Part part) const
{
    switch (part) {
    case Part::Content:
        return QRect(QPoint(), surface).marginsRemoved(margins());
    case Part::Bar:
        return QRect(0, 0, surface.width(), barHeight());
    case Part::Icon:
        return QRect(border(), border(), barHeight() - border(), barHeight() - border());
    case Part::Minimize:
        return buttonRect(surface, 1);
    case Part::Close:
        return buttonRect(surface, 0);
    case Part::None:
        break;
    }
    return QRect();
}

TitleBar::Part TitleBar::partAt(QSize surface, QPointF point) const
{
    const QPoint pixel = point.toPoint();
    for (const Part part : {Part::Content, Part::Close, Part::Minimize, Part::Icon, Part::Bar})
        if (partRect(surface, part).contains(pixel))
            return part;
    // The thin border at the sides and bottom moves the window as the bar does.
    return QRect(QPoint(), surface).contains(pixel) ? Part::Bar : Part::None;
}

QRect TitleBar::glyphRect(QRect button) const
{
    const int size = CentringLength(qRound(GlyphSize * m_scale), button.width());
    return QRect(button.x() + (button.width() - size) / 2, button.y() + (button.height() - size) / 2, size, size);
}

QFont TitleBar::titleFont(const QFont &font) const
{
    QFont bold = font;
    bold.setBold(true);
    if (bold.pixelSize() > 0)
        bold.setPixelSize(std::max(1, qRound(bold.pixelSize() * m_scale)));
    else
        bold.setPointSizeF(bold.pointSizeF() * m_scale);
    return bold;
}

void TitleBar::paint(QPainter &painter, QSize surface, const Look &look) const
{
    const Colours colours = ColoursFor(look);
    painter.fillRect(QRect(QPoint(), surface), colours.border);
    painter.fillRect(
        partRect(surface, Part::Bar).marginsRemoved(QMargins(border(), border(), border(), 0)), colours.bar);

    const QRect icon = partRect(surface, Part::Icon);
    const int iconSize = qRound(IconSize * m_scale);
    look.icon.paint(&painter, QRect(icon.center() - QPoint(iconSize, iconSize) / 2, QSize(iconSize, iconSize)));

    const QRect minimize = partRect(surface, Part::Minimize);
    painter.setFont(titleFont(look.font));
    painter.setPen(colours.ink);
    PaintTitle(painter, look.title,
        QRectF(icon.right() + 1, icon.top(), minimize.left() - icon.right() - 1, icon.height()), surface.width() / 2.0);

    painter.setRenderHint(QPainter::Antialiasing);
    for (const Part button : {Part::Minimize, Part::Close}) {
        const QRect place = partRect(surface, button);
        if (look.pressed == button) {
            const qreal radius = PressedDiameter * m_scale / 2;
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.pressed);
            painter.drawEllipse(QRectF(place).center(), radius, radius);
        }
        const QRect glyph = glyphRect(place);
        PaintGlyph(painter, button, glyph, CentringLength(border(), glyph.height()), colours.ink);
    }
}
