// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;

// The title bar and thin border drawn around the window where a Wayland
// compositor leaves that to the program: the icon (opening the window menu),
// the title, minimize and close. There is no maximize: the window has a fixed
// size. Everything is measured in surface pixels, so the toolkit's scale
// factor is applied here; the buffer's own scale is the painter's.
class TitleBar
{
public:
    enum class Part { None, Content, Bar, Icon, Minimize, Close };

    struct Look
    {
        QString title;
        QIcon icon;
        QFont font;
        QPalette palette;
        bool active = true;
        Part pressed = Part::None;
    };

    explicit TitleBar(qreal scale);

    QMargins margins() const;
    // Where a part lies on a surface of the given size; Bar is the whole strip above the content.
    QRect partRect(QSize surface, Part part) const;
    Part partAt(QSize surface, QPointF point) const;
    void paint(QPainter &painter, QSize surface, const Look &look) const;

private:
    int border() const;
    int barHeight() const;
    QRect buttonRect(QSize surface, int fromRight) const;
    QRect glyphRect(QRect button) const;
    QFont titleFont(const QFont &font) const;

    qreal m_scale;
};
