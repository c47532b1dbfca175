// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedSizeHints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibrary>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The Motif window manager hints, as window managers read them: the functions
// to offer and the parts of the frame to draw.
struct MotifHints
{
    quint32 flags;
    quint32 functions;
    quint32 decorations;
    qint32 inputMode;
    quint32 status;
};

constexpr quint32 HasFunctions = 1u << 0;
constexpr quint32 HasDecorations = 1u << 1;
constexpr quint32 FunctionMove = 1u << 2;
constexpr quint32 FunctionMinimize = 1u << 3;
constexpr quint32 FunctionClose = 1u << 5;
constexpr quint32 DecorationBorder = 1u << 1;
constexpr quint32 DecorationTitle = 1u << 3;
constexpr quint32 DecorationMenu = 1u << 4;
constexpr quint32 DecorationMinimize = 1u << 5;

// What Qt's X11 platform makes of the window flags, less the resizing it
// always adds (the resize function and the resize handles): there is no flag
// to take it away.
MotifHints FixedSizeMotifHints(Qt::WindowFlags flags)
{
    MotifHints hints{HasFunctions | HasDecorations, FunctionMove, DecorationBorder | DecorationTitle, 0, 0};
    if (flags & Qt::WindowSystemMenuHint)
        hints.decorations |= DecorationMenu;
    if (flags & Qt::WindowMinimizeButtonHint) {
        hints.functions |= FunctionMinimize;
        hints.decorations |= DecorationMinimize;
    }
    if (flags & Qt::WindowCloseButtonHint)
        hints.functions |= FunctionClose;
    return hints;
}

// Written with the libxcb that Qt's X11 platform has loaded, through its
// symbols, so that the program links no library of its own for it.
void WriteMotifHints(xcb_connection_t *connection, xcb_window_t window, const MotifHints &hints)
{
    QLibrary xcb(QStringLiteral("xcb"), 1);
    const auto internAtom = reinterpret_cast<decltype(&xcb_intern_atom)>(xcb.resolve("xcb_intern_atom"));
    const auto internAtomReply =
        reinterpret_cast<decltype(&xcb_intern_atom_reply)>(xcb.resolve("xcb_intern_atom_reply"));
    const auto changeProperty = reinterpret_cast<decltype(&xcb_change_property)>(xcb.resolve("xcb_change_property"));
    const auto flush = reinterpret_cast<decltype(&xcb_flush)>(xcb.resolve("xcb_flush"));
    if (!internAtom || !internAtomReply || !changeProperty || !flush)
        return;
    static constexpr char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom =
        internAtomReply(connection, internAtom(connection, false, sizeof name - 1, name), nullptr);
    if (!atom)
        return;
    changeProperty(
        connection, XCB_PROP_MODE_REPLACE, window, atom->atom, atom->atom, 32, sizeof hints / sizeof(quint32), &hints);
    flush(connection);
    std::free(atom);
}

// Qt writes its own hints whenever it creates the native window, before the
// window manager sees it mapped; ours follow at once.
class MotifHintsWriter : public QObject
{
public:
    MotifHintsWriter(QWidget *window, xcb_connection_t *connection)
        : QObject(window)
        , m_connection(connection)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WinIdChange && window->internalWinId())
            WriteMotifHints(m_connection, static_cast<xcb_window_t>(window->internalWinId()),
                FixedSizeMotifHints(window->windowFlags()));
        return false;
    }

private:
    xcb_connection_t *const m_connection;
};

} // namespace

void HintFixedSize(QWidget *window)
{
    // Qt's offscreen platform answers to X11 too, with a connection of its own for OpenGL alone.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        new MotifHintsWriter(window, x11->connection());
}
