// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// The window paints and sends its frame right after an exposure reaches it;
// a queued call runs after that.
class FirstExposure : public QObject
{
public:
    FirstExposure(QWindow *window, std::function<void()> task)
        : QObject(window)
        , m_task(std::move(task))
    {
        if (window->isExposed())
            runQueued();
        else
            window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            runQueued();
        }
        return false;
    }

private:
    void runQueued()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_task();
                deleteLater();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> m_task;
};

} // namespace

void AfterFirstFrame(QWidget *window, std::function<void()> task)
{
    window->winId(); // the native window, whose exposure is watched
    // A window started minimized paints nothing until restored, while its
    // task bar entry shows at once: then now.
    if (window->isMinimized())
        QMetaObject::invokeMethod(window, std::move(task), Qt::QueuedConnection);
    else
        new FirstExposure(window->windowHandle(), std::move(task));
}
