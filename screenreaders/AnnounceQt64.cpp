// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announce.h"

#include <QAccessibleObject>
#include <QTimer>
#include <QWidget>

namespace {

// Long enough for a screen reader to read a notice, however far behind it is.
constexpr int NoticeLifetimeMs = 60'000;

// Before Qt 6.8 there is no announcement event; a notification that shows
// itself is what screen readers speak. It has no pixels: only its accessible
// side exists.
class Notice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QString message;
};

class NoticeAccessible : public QAccessibleObject
{
public:
    explicit NoticeAccessible(Notice *notice)
        : QAccessibleObject(notice)
    { }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return parent() ? parent()->rect() : QRect(); }
    QString text(QAccessible::Text type) const override
    {
        return type == QAccessible::Name ? static_cast<const Notice *>(object())->message : QString();
    }
};

QAccessibleInterface *CreateNoticeAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Notice"))
        return new NoticeAccessible(static_cast<Notice *>(object));
    return nullptr;
}

} // namespace

void Announce(QWidget *window, const QString &message)
{
    if (!QAccessible::isActive())
        return;
    static const bool installed = (QAccessible::installFactory(CreateNoticeAccessible), true);
    Q_UNUSED(installed);
    // A notice of its own for each message: the screen reader reads the text
    // when it comes to the event, by which time a shared notice may say the next.
    auto *notice = new Notice(window);
    notice->message = message;
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    QTimer::singleShot(NoticeLifetimeMs, notice, &QObject::deleteLater);
}

#include "AnnounceQt64.moc"
