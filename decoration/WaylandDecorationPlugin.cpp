// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaylandDecorationPlugin.h"

#include "WaylandDecoration.h"

// Returns a new decoration whatever the key or parameters, and keeps no pointer to it.
QtWaylandClient::QWaylandAbstractDecoration *WaylandDecorationPlugin::create(const QString &, const QStringList &)
{
    return new WaylandDecoration;
}
