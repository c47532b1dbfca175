// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CentringFilter.h"

#include "TImage.h"
#include "TLabel.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Half of what the window has beyond the design; smaller than designed, the
// layout keeps to the top-left corner, where the first field is.
QPoint CentringOffset(const QSize &window, const QSize &designed)
{
    return {
        std::max(0, (window.width() - designed.width()) / 2), std::max(0, (window.height() - designed.height()) / 2)};
}

// The picture where the design puts it, moved with the layout, grown about
// the layout's centre as much as it takes to reach both of the window's
// sizes, and then kept within reach of every edge.
QRect Covering(QRect picture, const QPoint &layoutCentre, const QSize &window)
{
    const double scale =
        std::max({1.0, double(window.width()) / picture.width(), double(window.height()) / picture.height()});
    if (scale > 1.0) {
        const QPoint fromCentre = picture.topLeft() - layoutCentre;
        picture = QRect(
            layoutCentre + QPoint(int(std::floor(fromCentre.x() * scale)), int(std::floor(fromCentre.y() * scale))),
            QSize(int(std::ceil(picture.width() * scale)), int(std::ceil(picture.height() * scale))));
    }
    const int x = std::clamp(picture.x(), window.width() - picture.width(), 0);
    const int y = std::clamp(picture.y(), window.height() - picture.height(), 0);
    return {QPoint(x, y), picture.size()};
}

// A label is placed by its box, which it fits to its text then and at every
// later change of text; anything else by its rectangle.
QRect DesignedBox(const QWidget *item)
{
    const auto *label = qobject_cast<const TLabel *>(item);
    return label ? label->box() : item->geometry();
}

void Place(QWidget *item, const QRect &box)
{
    if (auto *label = qobject_cast<TLabel *>(item))
        label->setGeometry(box);
    else
        item->setGeometry(box);
}

} // namespace

CentringFilter::CentringFilter(QWidget *form, TImage *background)
    : QObject(form)
    , m_form(form)
    , m_designedSize(form->size())
    , m_background(background)
    , m_designedBackground(background->geometry())
{
    for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != background && !child->isWindow())
            m_items.append({child, DesignedBox(child)});
    }
    form->installEventFilter(this);
}

bool CentringFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && event->type() == QEvent::Resize)
        fit();
    return false;
}

void CentringFilter::fit()
{
    const QSize window = m_form->size();
    const QPoint offset = CentringOffset(window, m_designedSize);
    // Most resizes are the window's first, to the size it was designed for.
    if (offset != m_offset) {
        for (const DesignedItem &item : m_items)
            Place(item.widget, item.box.translated(offset));
        m_offset = offset;
    }
    const QPoint layoutCentre = offset + QRect(QPoint(), m_designedSize).center();
    const QRect picture = Covering(m_designedBackground.translated(offset), layoutCentre, window);
    m_background->setStretch(picture.size() != m_designedBackground.size());
    m_background->setGeometry(picture);
}
