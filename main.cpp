// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChooseTitleBar.h"
#include "DisplayConnection.h"
#include "LaunchState.h"
#include "ReadImage.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    PrepareDisplayConnection();
    QApplication application(argc, argv);
    ChooseTitleBar();
    application.setWindowIcon(QIcon(QPixmap::fromImage(ReadImage(QStringLiteral(":/resources/quorvale.png")))));
    // Lets Wayland compositors and docks match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVALE_APP_ID));

    TForm1 Form1;
    // A launcher that asks for a minimized or maximized start gets it.
    Form1.setWindowState(LaunchWindowState());
    Form1.show();
    return application.exec();
}
