// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The test as the platform's bridge: the offscreen platform has none, so the
// test switches accessibility on itself and hears every event the window
// raises, with what it said at the moment it was raised.

#include <QAccessible>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>

// The bridge that carries the tree to this build's screen readers: Qt's UI
// Automation provider on Windows, AT-SPI elsewhere. Where the two read it
// differently, the tree differs, and so does what the tests expect of it.
#ifdef Q_OS_WIN
inline constexpr bool OnUiAutomation = true;
#else
inline constexpr bool OnUiAutomation = false;
#endif

struct Heard
{
    QAccessible::Event type;
    QObject *object;
    int child;
    QVariant value;
    QString announced;
    QAccessibleInterface *focusTold;
};

inline QList<Heard> &HeardEvents()
{
    static QList<Heard> events;
    return events;
}

// Qt 6.8 announces by an event of its own; before it, by a notification shown.
inline QString Announced(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    QAccessibleInterface *shown = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && shown && shown->role() == QAccessible::Notification)
        return shown->text(QAccessible::Name);
    return {};
}

// The element a focus event tells the screen reader holds the keyboard, as
// this build's bridge reads it: Qt's UI Automation provider names the focused
// child of an element that has children, AT-SPI the element itself.
inline QAccessibleInterface *FocusTold(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus)
        return nullptr;
    QAccessibleInterface *told = event->accessibleInterface();
    if (OnUiAutomation && told && told->childCount() > 0 && told->focusChild())
        return told->focusChild();
    return told;
}

// Whether the element says it holds the keyboard, as this build's bridge
// reads it: Qt's UI Automation provider takes a top-level window's active
// state for it, AT-SPI the focused state of every element.
inline bool HoldsKeyboard(QAccessibleInterface *element)
{
    const bool topLevel = element->parent() && element->parent()->role() == QAccessible::Application;
    return OnUiAutomation && topLevel ? element->state().active : element->state().focused;
}

inline void ActAsTheBridge()
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QAccessible::installUpdateHandler([](QAccessibleEvent *event) {
        QVariant value;
        if (event->type() == QAccessible::ValueChanged)
            value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
        HeardEvents() << Heard{event->type(), event->object(), event->child(), value, Announced(event),
                               FocusTold(event)};
    });
}

// The values a screen reader heard the field take, in order.
inline QList<int> HeardValues(const QObject *field)
{
    QList<int> values;
    for (const Heard &event : HeardEvents())
        if (event.type == QAccessible::ValueChanged && event.object == field)
            values << event.value.toInt();
    return values;
}

inline QStringList Announcements()
{
    QStringList spoken;
    for (const Heard &event : HeardEvents())
        if (!event.announced.isEmpty())
            spoken << event.announced;
    return spoken;
}
