// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded by desktop_theme.sh: writes to standard error, one line each, the
// palette and font that the application and its windows hold at the moments
// that matter: the first frame, each theme change, each window shown. With
// HOLD_FIRST_FRAME_UNTIL naming a file, the program stays at its first frame,
// painted and on the X server, until that file exists, so that the frame can
// be looked at.
#include <QApplication>
#include <QFile>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

namespace {

// "MOMENT WHO: window #efefef windowtext #000000 ... font "Sans Serif" 9pt"
void Report(const char *moment, const char *who, const QPalette &palette, const QFont &font)
{
    // As drawn while active: a window just shown is not active yet.
    const auto colour = [&palette](QPalette::ColorRole role) {
        return palette.color(QPalette::Active, role).name().toLatin1();
    };
    const QString size = font.pointSizeF() > 0 ? QStringLiteral("%1pt").arg(font.pointSizeF())
                                               : QStringLiteral("%1px").arg(font.pixelSize());
    std::fprintf(stderr, "%s %s: window %s windowtext %s base %s highlight %s highlightedtext %s font \"%s\" %s\n",
                 moment, who, colour(QPalette::Window).constData(), colour(QPalette::WindowText).constData(),
                 colour(QPalette::Base).constData(), colour(QPalette::Highlight).constData(),
                 colour(QPalette::HighlightedText).constData(), qPrintable(font.family()), qPrintable(size));
}

void ReportWidget(const char *moment, const QWidget *widget)
{
    Report(moment, widget->metaObject()->className(), widget->palette(), widget->font());
}

// The application's palette and font, which every window inherits where it sets none of its own.
void ReportWindowAndApplication(const char *moment, const QWindow *window)
{
    Report(moment, "application", QGuiApplication::palette(), QGuiApplication::font());
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            ReportWidget(moment, widget);
    }
}

// Until the requests sent so far, the frame among them, have been carried out by the X server.
void SyncWithXServer()
{
    xcb_connection_t *connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void HoldFirstFrame()
{
    const QString until = qEnvironmentVariable("HOLD_FIRST_FRAME_UNTIL");
    while (!until.isEmpty() && !QFile::exists(until))
        QThread::msleep(20);
}

class Watch : public QObject
{
public:
    using QObject::QObject;

protected:
    // As an application's filter, this sees each event before the program's own filters do.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType() && !m_firstExposure) {
            // The window paints and sends its frame at once; a queued call runs after that, and
            // before the calls the program queued on this exposure (its own filters see it later).
            m_firstExposure = true;
            QMetaObject::invokeMethod(
                this,
                [window = static_cast<QWindow *>(watched)] {
                    SyncWithXServer();
                    ReportWindowAndApplication("first-frame", window);
                    HoldFirstFrame();
                },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::ThemeChange && watched->isWindowType()) {
            // Reported once the change has reached every widget.
            QMetaObject::invokeMethod(
                this,
                [window = static_cast<QWindow *>(watched)] { ReportWindowAndApplication("theme-changed", window); },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::Show && watched->isWidgetType()
                   && static_cast<QWidget *>(watched)->isWindow()) {
            ReportWidget("shown", static_cast<QWidget *>(watched));
        }
        return false;
    }

private:
    bool m_firstExposure = false;
};

void WatchApplication()
{
    qApp->installEventFilter(new Watch(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchApplication)
