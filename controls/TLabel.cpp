// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TLabel.h"

#include "AccessibleFactory.h"
#include "DevicePixels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QRawFont>

#include <cmath>

namespace {

// Screen readers hear a label as static text whose name is what it shows.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(TLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TLabel *>(widget())->text();
        return QAccessibleWidget::text(type);
    }
};

} // namespace

TLabel::TLabel(QWidget *parent)
    : QWidget(parent)
{
    InstallAccessibleFactory<TLabel, LabelAccessible>();
}

void TLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_glyphsStale = true;
    fitToText();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TLabel::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    fitToText();
    update();
}

void TLabel::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitToText();
}

void TLabel::setGrowToFit(bool growToFit)
{
    m_growToFit = growToFit;
    fitToText();
}

void TLabel::setGeometry(const QRect &box)
{
    m_box = box;
    fitToText();
}

// Plain glyphs one after the other, kerned: our texts are numbers and
// short captions, which need no shaping, and shaping every text again on
// every keystroke was most of what a keystroke cost. (Laid out by the
// toolkit's text layout once per change instead, a keystroke took half as
// many instructions again.)
void TLabel::layOutText()
{
    if (m_text.isEmpty()) { // nothing to draw; the layout sets the font before the text
        m_glyphs.clear();
        m_textWidth = 0;
        return;
    }
    const QRawFont rawFont = QRawFont::fromFont(font());
    const QList<quint32> indexes = rawFont.glyphIndexesForString(m_text);
    // The engine's own advances, hinted where it hints the glyphs: placed by
    // unhinted ones instead, glyphs hinted wider than their design (as under
    // full hinting on Windows) crowd each other and spill out of the box.
    const QList<QPointF> advances = rawFont.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    QList<QPointF> positions;
    positions.reserve(advances.size());
    QPointF pen(0, rawFont.ascent());
    for (const QPointF &advance : advances) {
        positions << pen;
        pen += advance;
    }
    m_glyphs.setRawFont(rawFont);
    m_glyphs.setGlyphIndexes(indexes);
    m_glyphs.setPositions(positions);
    m_textWidth = pen.x();
}

// Only when needed: a fixed label (such as the corner tag, emptied at start)
// need not load its font before it first shows any text.
void TLabel::ensureGlyphs()
{
    if (!m_glyphsStale)
        return;
    layOutText();
    m_glyphsStale = false;
}

void TLabel::fitToText()
{
    QRect placed = m_box;
    if (m_autoSize || m_growToFit) {
        ensureGlyphs();
        if (m_autoSize) {
            // Never narrower than the text: a box rounded down cuts the last
            // stroke once a fractional scale rounds the box's edges too.
            placed.setSize({int(std::ceil(m_textWidth)), std::max(m_box.height(), fontMetrics().height())});
            if (m_alignment & Qt::AlignRight)
                placed.moveRight(m_box.right());
        } else if (qRound(m_textWidth) > m_box.width()) {
            // Less than half a pixel over lies within the glyphs' side bearings;
            // growing for it would move the box to and fro as the numbers change.
            placed.setWidth(qRound(m_textWidth));
        }
    }
    QWidget::setGeometry(placed);
}

void TLabel::enterEvent(QEnterEvent *event)
{
    Q_EMIT mouseEnter();
    QWidget::enterEvent(event);
}

void TLabel::leaveEvent(QEvent *event)
{
    Q_EMIT mouseLeave();
    QWidget::leaveEvent(event);
}

void TLabel::paintEvent(QPaintEvent *)
{
    ensureGlyphs();
    QPainter painter(this);
    if (fillsBackground())
        painter.fillRect(rect(), palette().window());
    // A grown fixed label starts its text at the box's left edge, whatever the justification.
    const bool rightJustified = (m_alignment & Qt::AlignRight) && width() <= m_box.width();
    painter.drawGlyphRun(
        QPointF(rightJustified ? width() - m_textWidth : 0, 0) + offGrid(painter, rightJustified), m_glyphs);
}

// At a fractional scale the box's edges fall between device pixels, and the
// box is given the pixels its rounded edges enclose: text placed at the exact
// edge would lose its outermost half pixel. Moving the text onto the first
// pixel of the box (or the last, when right-justified) keeps every stroke.
QPointF TLabel::offGrid(const QPainter &painter, bool fromRight) const
{
    const QRect device = DeviceRect(painter, rect());
    const QPointF exact = painter.deviceTransform().map(QPointF(fromRight ? width() : 0, 0));
    const QPointF onGrid(fromRight ? device.right() + 1 : device.left(), device.top());
    return (onGrid - exact) / DeviceScale(painter);
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_glyphsStale = true;
        fitToText();
    }
    QWidget::changeEvent(event);
}
