// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FontHeight.h"

#include <QGlyphRun>
#include <QWidget>

class QPainter;

// A line of text painted over whatever lies beneath it. The rectangle it is
// placed at is its box: an auto-sized label takes its text's size and keeps
// the box's left edge, or its right edge when right-justified; a fixed label
// keeps the box and clips, unless it grows to fit, which widens it to the
// right for a text wider than the box, so no digit is ever lost.
class TLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool growToFit READ growToFit WRITE setGrowToFit)
    Q_PROPERTY(bool fillsBackground READ fillsBackground WRITE setFillsBackground)
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TLabel(QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    // Only left and right justification count; text always sits at the top.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    bool growToFit() const { return m_growToFit; }
    void setGrowToFit(bool growToFit);

    // Paints its box in the window colour under the text, so that nothing
    // beneath is repainted when the text changes. Only for labels that sit
    // on a plain background of that colour.
    bool fillsBackground() const { return testAttribute(Qt::WA_OpaquePaintEvent); }
    void setFillsBackground(bool fills) { setAttribute(Qt::WA_OpaquePaintEvent, fills); }

    // Places the box; deliberately hides QWidget's so the layout's rectangle is remembered.
    void setGeometry(const QRect &box);
    QRect box() const { return m_box; }

    int fontHeight() const { return FontHeight(this); }
    void setFontHeight(int pixels) { SetFontHeight(this, pixels); }

Q_SIGNALS:
    void mouseEnter();
    void mouseLeave();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layOutText();
    void ensureGlyphs();
    void fitToText();
    QPointF offGrid(const QPainter &painter, bool fromRight) const;

    QString m_text;
    QGlyphRun m_glyphs;
    qreal m_textWidth = 0;
    bool m_glyphsStale = false;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_autoSize = false;
    bool m_growToFit = false;
    QRect m_box;
};
