// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a test cannot do when it runs on Wayland. There only the compositor
// activates windows (and Qt 6.4 cannot wait for it: QTest's wait for an active
// window returns as soon as the window is shown) and moves the pointer, and
// the clipboard belongs to a seat. The headless compositor the tests run under
// has no seat at all, so none of their windows ever becomes active. And what
// a test must wait for there before it closes a window.

#include <QEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

inline constexpr char NeedsAnActiveWindow[] = "needs the keyboard focus of an active window; on Wayland only the "
                                              "compositor activates one, and the test compositor has no seat";
inline constexpr char MovesThePointer[] = "moves the pointer, which a Wayland client cannot";
inline constexpr char ForcesASize[] = "forces a size past the fixed one, which Qt's Wayland client never takes: it "
                                      "keeps the window within its minimum and maximum size";
inline constexpr char UsesTheClipboard[] =
    "uses the clipboard, which on Wayland belongs to a seat, and the test compositor has none";

inline bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Waits until the compositor has answered the window's last frame; call it
// before a shown window closes or is deleted. Qt 6.4's Wayland client frees
// that answer on its event thread without a lock, so a window that closes just
// as it arrives frees it twice, and libwayland aborts the program. Qt holds an
// update request back while an answer is due; the request is swallowed here,
// so that it paints nothing new that would need another answer.
inline bool WaitForLastFrameAnswered(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!OnWayland() || !handle || !handle->isVisible())
        return true;

    class UpdateRequestSwallower : public QObject
    {
    public:
        bool delivered = false;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::UpdateRequest)
                return false;
            delivered = true;
            return true;
        }
    } swallower;
    handle->installEventFilter(&swallower);
    handle->requestUpdate();
    const bool answered = QTest::qWaitFor([&swallower] { return swallower.delivered; });
    handle->removeEventFilter(&swallower);
    return answered;
}
