// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports how long it took until its window was mapped
// and painted, and how much memory it holds then. "Painted" is the last screen
// damage inside the window before a quiet spell: a cursor blink comes later
// than that, and a toolkit that paints in pieces is counted to its last piece.
// Usage: startup_probe WINDOW-NAME PROGRAM [ARGUMENT...]
// Prints: milliseconds-until-mapped milliseconds-until-painted resident-kilobytes
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto QuietSpell = std::chrono::milliseconds(300);
constexpr auto GiveUpAfter = std::chrono::seconds(20);

struct Area
{
    int x = 0, y = 0, width = 0, height = 0;

    bool overlaps(const XRectangle &r) const
    {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

pid_t Launch(char *argv[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

bool HasName(Display *display, Window window, const char *name)
{
    char *fetched = nullptr;
    const bool same = XFetchName(display, window, &fetched) && fetched && std::strcmp(fetched, name) == 0;
    XFree(fetched);
    return same;
}

Area AreaOf(Display *display, Window window)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return {attributes.x, attributes.y, attributes.width, attributes.height};
}

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(6));
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW-NAME PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const char *windowName = argv[1];
    Display *display = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "needs an X display with the DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    // Top-level windows are the root's children; damage on the root covers everything drawn on screen.
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    // The program must not inherit our connection.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);

    const Clock::time_point start = Clock::now();
    const pid_t pid = Launch(argv + 2);
    Area window;
    bool mapped = false;
    Clock::time_point mappedAt;
    Clock::time_point lastPaint;

    for (;;) {
        const Clock::time_point now = Clock::now();
        if (lastPaint != Clock::time_point() && now - lastPaint >= QuietSpell)
            break;
        if (now - start >= GiveUpAfter) {
            std::fprintf(stderr, "no painted window named \"%s\" within %lld s\n", windowName,
                static_cast<long long>(GiveUpAfter.count()));
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return 1;
        }
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 20);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !mapped && HasName(display, event.xmap.window, windowName)) {
            mapped = true;
            mappedAt = Clock::now();
            window = AreaOf(display, event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify && mapped) {
            if (window.overlaps(reinterpret_cast<XDamageNotifyEvent &>(event).area))
                lastPaint = Clock::now();
        }
    }

    const long resident = ResidentKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    using Milliseconds = std::chrono::duration<double, std::milli>;
    std::printf(
        "%.1f %.1f %ld\n", Milliseconds(mappedAt - start).count(), Milliseconds(lastPaint - start).count(), resident);
    XCloseDisplay(display);
    return 0;
}
