#include "WaylandDecorationPlugin.h"

#include "WaylandDecoration.h"

QtWaylandClient::QWaylandAbstractDecoration *WaylandDecorationPlugin::create(const QString &, const QStringList &)
{
    return new WaylandDecoration;
}
