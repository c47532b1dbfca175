// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;
class TImage;

// The form is laid out for one fixed size, which window managers are asked
// to keep. Some give the window another size regardless (maximized, full
// screen, tiled). This filter of the form's events then places the layout,
// as designed, in the middle and grows the background picture to cover the
// whole window. Back at its designed size, everything is where the form put
// it.
class CentringFilter : public QObject
{
public:
    // Takes the form's size and its children's places as the form has them now.
    CentringFilter(QWidget *form, TImage *background);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    struct DesignedItem
    {
        QWidget *widget;
        QRect box;
    };

    QWidget *const m_form;
    const QSize m_designedSize;
    TImage *const m_background;
    const QRect m_designedBackground;
    QList<DesignedItem> m_items;
    QPoint m_offset;
};
