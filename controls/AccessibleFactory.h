// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLatin1String>

template<typename Widget, typename Interface>
QAccessibleInterface *CreateAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(Widget::staticMetaObject.className()) && object->isWidgetType())
        return new Interface(static_cast<Widget *>(object));
    return nullptr;
}

// Has screen readers meet every widget of the class through the given
// interface; the first call installs it, later calls cost nothing.
template<typename Widget, typename Interface> void InstallAccessibleFactory()
{
    static const bool installed = (QAccessible::installFactory(CreateAccessible<Widget, Interface>), true);
    Q_UNUSED(installed);
}
