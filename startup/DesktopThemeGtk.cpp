// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopTheme.h"

// Qt has no public way to hold back and later load its platform theme: this
// file alone reaches into its private interface for it, because it takes
// 165 M instructions (Debian 12) to 226 M (Debian 13) out of the first frame
// on a GTK-based desktop, three times the frame itself (docs/performance.md).

#include <QByteArrayList>
#include <QGuiApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemefactory_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <utility>

namespace {

bool deferred = false;

// The desktops that Qt gives its GTK theme.
bool GtkBasedDesktop()
{
    static const QByteArrayList gtkBased = {"GNOME", "X-CINNAMON", "UNITY", "MATE", "XFCE", "LXDE"};
    const QByteArrayList names = qgetenv("XDG_CURRENT_DESKTOP").split(':');
    return std::any_of(names.begin(), names.end(), [](const QByteArray &name) { return gtkBased.contains(name); });
}

} // namespace

void DeferDesktopTheme()
{
    // Whoever names a theme gets it from the start, as Qt gives it.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME") || !GtkBasedDesktop())
        return;
    deferred = true;
    QGuiApplication::setDesktopSettingsAware(false);
}

void LoadDesktopTheme()
{
    if (!std::exchange(deferred, false))
        return;
    QGuiApplication::setDesktopSettingsAware(true);
    // The theme Qt would have started with: the first of the desktop's that loads.
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    for (const QString &name : integration->themeNames()) {
        QPlatformTheme *theme = QPlatformThemeFactory::create(name);
        if (!theme)
            theme = integration->createPlatformTheme(name);
        if (theme) {
            delete std::exchange(QGuiApplicationPrivate::platform_theme, theme);
            // Palette, fonts and settings, to the application and every widget, as when a desktop changes theme.
            QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
            return;
        }
    }
}
