// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChooseTitleBar.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

void ChooseTitleBar()
{
    // Only Wayland asks for a decoration plugin; elsewhere looking for one
    // would be start-up work for nothing.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Qt's own Wayland title bar always offers maximize, which a window of a
    // fixed size must not. Ours (the plugin's key) is used unless the user
    // chose one; compositors that draw decorations themselves get none at all.
    if (!qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
        qputenv("QT_WAYLAND_DECORATION", QByteArrayLiteral("quorvale"));
    // Where the plugin lies: in the build, and once installed. Folders that
    // are missing are passed over.
    const QString programFolder = QCoreApplication::applicationDirPath();
    QCoreApplication::addLibraryPath(programFolder + QStringLiteral("/plugins"));
    QCoreApplication::addLibraryPath(programFolder + QStringLiteral("/" QUORVALE_PLUGINS_FROM_PROGRAM));
}
