// SPDX-FileCopyrightText: 2027 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldStyle.h"

#include <QApplication>
#include <QCommonStyle>
#include <QPointer>

QStyle *FieldStyle()
{
    // Becomes null when qApp deletes the style, so a later application gets a new one, not a
    // dangling pointer.
    static QPointer<QCommonStyle> style;
    if (!style) {
        style = new QCommonStyle;
        style->setParent(qApp);
    }
    return style;
}
