// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Listens for the X server's bell as a desktop does, through XKB's bell
// notifications, and prints "listening" once it does, then one line "bell"
// for each ring. Runs until ended.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    Display *display = XkbOpenDisplay(nullptr, &event, &error, &major, &minor, nullptr);
    if (!display || !XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "needs an X display with XKB\n");
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::printf("listening\n");
    std::fflush(stdout);
    for (;;) {
        XEvent received;
        XNextEvent(display, &received);
        if (received.type == event && reinterpret_cast<XkbAnyEvent &>(received).xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}
