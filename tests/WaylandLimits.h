// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a test cannot do when it runs on Wayland. There only the compositor
// activates windows (and Qt 6.4 cannot wait for it: QTest's wait for an active
// window returns as soon as the window is shown) and moves the pointer, and
// the clipboard belongs to a seat. The headless compositor the tests run under
// has no seat at all, so none of their windows ever becomes active.

#include <QGuiApplication>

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
