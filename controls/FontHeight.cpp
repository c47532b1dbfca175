// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FontHeight.h"

#include <QWidget>

// Changes a widget's pixel size through a copy of its font, keeping family and style.
void SetFontHeight(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// Gives -1 while the font is sized in points.
int FontHeight(const QWidget *widget)
{
    return widget->font().pixelSize();
}
