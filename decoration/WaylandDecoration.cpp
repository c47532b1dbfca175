// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandDecoration.h"

#include <QGuiApplication>
#include <QPainter>
#include <QWindow>

#include <QtGui/private/qhighdpiscaling_p.h>

using QtWaylandClient::QWaylandInputDevice;

TitleBar WaylandDecoration::titleBar() const
{
    // Surface pixels carry the toolkit's own scale factor (QT_SCALE_FACTOR); the compositor's is the buffer's.
    return TitleBar(QHighDpiScaling::factor(window()));
}

QMargins WaylandDecoration::margins(MarginsType type) const
{
    // No shadows: the margins are border and bar, all of them part of the window.
    return type == ShadowsOnly ? QMargins() : titleBar().margins();
}

void WaylandDecoration::paint(QPaintDevice *device)
{
    const qreal ratio = device->devicePixelRatioF();
    m_surface = QSize(qRound(device->width() / ratio), qRound(device->height() / ratio));
    TitleBar::Look look;
    look.title = window()->title();
    look.icon = window()->icon();
    look.font = QGuiApplication::font();
    look.palette = QGuiApplication::palette();
    look.active = window()->isActive();
    look.pressed = m_pressed;
    QPainter painter(device);
    titleBar().paint(painter, m_surface, look);
}

bool WaylandDecoration::handleMouse(
    QWaylandInputDevice *device, const QPointF &local, const QPointF &, Qt::MouseButtons buttons, Qt::KeyboardModifiers)
{
    const TitleBar::Part part = titleBar().partAt(m_surface, local);
    if (isLeftClicked(buttons))
        press(device, part, buttons);
    else if (isLeftReleased(buttons))
        release(part);
    else if (isRightClicked(buttons) && (part == TitleBar::Part::Bar || part == TitleBar::Part::Icon))
        showWindowMenu(device);
    setMouseButtons(buttons);
    return part != TitleBar::Part::Content;
}

bool WaylandDecoration::handleTouch(
    QWaylandInputDevice *device, const QPointF &local, const QPointF &, QEventPoint::State state, Qt::KeyboardModifiers)
{
    const TitleBar::Part part = titleBar().partAt(m_surface, local);
    if (state == QEventPoint::Pressed)
        press(device, part, Qt::LeftButton);
    else if (state == QEventPoint::Released)
        release(part);
    return part != TitleBar::Part::Content;
}

void WaylandDecoration::press(QWaylandInputDevice *device, TitleBar::Part part, Qt::MouseButtons buttons)
{
    switch (part) {
    case TitleBar::Part::Minimize:
    case TitleBar::Part::Close:
        setPressed(part); // acts on release over the same button, as buttons do
        break;
    case TitleBar::Part::Icon:
        showWindowMenu(device);
        break;
    case TitleBar::Part::Bar:
        startMove(device, buttons);
        break;
    case TitleBar::Part::Content:
    case TitleBar::Part::None:
        break;
    }
}

void WaylandDecoration::release(TitleBar::Part part)
{
    const TitleBar::Part pressed = m_pressed;
    setPressed(TitleBar::Part::None);
    if (part != pressed)
        return;
    if (part == TitleBar::Part::Minimize)
        window()->showMinimized();
    else if (part == TitleBar::Part::Close)
        // Once this event is done with: closing destroys the window's Wayland side, this bar included. The
        // call is queued here, as the bar is a plain object; the window would hand it on to its widget.
        QMetaObject::invokeMethod(
            this, [this] { window()->close(); }, Qt::QueuedConnection);
}

void WaylandDecoration::setPressed(TitleBar::Part part)
{
    if (part == m_pressed)
        return;
    m_pressed = part;
    update();
    // The bar is repainted only along with the window's next frame.
    window()->requestUpdate();
}
