// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AfterFirstFrame.h"
#include "ChooseTitleBar.h"
#include "DesktopTheme.h"
#include "DisplayConnection.h"
#include "FirstFrameFonts.h"
#include "LaunchState.h"
#include "ReadImage.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    PrepareDisplayConnection();
    DeferDesktopTheme();
    QApplication application(argc, argv);
    UseLayoutFontsOnly();
    ChooseTitleBar();
    // Lets Wayland compositors and docks match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVALE_APP_ID));

    TForm1 Form1;
    // A launcher that asks for a minimized or maximized start gets it.
    Form1.setWindowState(LaunchWindowState());
    Form1.show();
    // No one sees the task bar's icon, the desktop's theme or any font but the layout's in the
    // first frame: they need not delay it.
    AfterFirstFrame(&Form1, [] {
        UseAllFonts();
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ReadImage(QStringLiteral(":/resources/quorvale.png")))));
        LoadDesktopTheme();
    });
    return application.exec();
}
