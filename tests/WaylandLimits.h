#pragma once

// What a test cannot do when it runs on Wayland. There only the compositor
// activates windows, hands out the keyboard focus and moves the pointer, and
// the clipboard belongs to a seat; the headless compositor the tests run
// under has no seat at all, so none of their windows ever becomes active.

#include <QGuiApplication>

inline constexpr char NeedsAnActiveWindow[] =
    "needs the keyboard focus, which on Wayland only the compositor gives, and the test compositor has no seat";
inline constexpr char MovesThePointer[] = "moves the pointer, which a Wayland client cannot";
inline constexpr char UsesTheClipboard[] = "uses the clipboard, which on Wayland belongs to a seat, and the test compositor has none";

inline bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
