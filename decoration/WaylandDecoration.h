// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TitleBar.h"

#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>

// Qt's Wayland client calls on this to draw the title bar and to pass it the
// pointer where it falls outside the window's content.
class WaylandDecoration : public QtWaylandClient::QWaylandAbstractDecoration
{
public:
    QMargins margins(MarginsType type) const override;
    bool handleMouse(QtWaylandClient::QWaylandInputDevice *device, const QPointF &local, const QPointF &global,
        Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) override;
    bool handleTouch(QtWaylandClient::QWaylandInputDevice *device, const QPointF &local, const QPointF &global,
        QEventPoint::State state, Qt::KeyboardModifiers modifiers) override;

protected:
    void paint(QPaintDevice *device) override;

private:
    TitleBar titleBar() const;
    void press(QtWaylandClient::QWaylandInputDevice *device, TitleBar::Part part, Qt::MouseButtons buttons);
    void release(TitleBar::Part part);
    void setPressed(TitleBar::Part part);

    // The surface as last painted: the parts are where the user saw them.
    QSize m_surface;
    TitleBar::Part m_pressed = TitleBar::Part::None;
};
