// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>

// Offers the title bar to Qt's Wayland client under the key "quorvale".
class WaylandDecorationPlugin : public QtWaylandClient::QWaylandDecorationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "WaylandDecorationPlugin.json")

public:
    QtWaylandClient::QWaylandAbstractDecoration *create(const QString &key, const QStringList &parameters) override;
};
