// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutBox.h"

#include <QApplication>
#include <QMessageBox>

void ShowAboutBox(QWidget *window)
{
    const QString version = QStringLiteral(QUORVALE_VERSION);
    const QString text =
        QStringLiteral("Quorvale %1\n\n"
                       "Copyright 2026 Quorvale developers\n\n"
                       "Quorvale is free software: you may pass it on and change it under the terms of the GNU "
                       "General Public License, version 3 or (at your option) any later version. It comes "
                       "with no warranty.\n\n"
                       "Its source comes with each release as quorvale-%1.tar.xz.")
            .arg(version);
    auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("About Quorvale"), text, QMessageBox::Ok, window);
    box->setTextFormat(Qt::PlainText);
    box->setIconPixmap(QApplication::windowIcon().pixmap(48));
    // A screen reader announces a dialog by its name and reads its description.
    box->setAccessibleName(box->windowTitle());
    box->setAccessibleDescription(text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The window takes the keyboard back, with the field and selection it had, also where no
    // window manager hands it back (a bare X server, the offscreen platform).
    QObject::connect(box, &QDialog::finished, window, &QWidget::activateWindow);
    // Window-modal and without an event loop of its own.
    box->open();
}
