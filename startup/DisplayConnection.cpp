// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayConnection.h"

#include <QByteArray>
#include <QtGlobal>

void PrepareDisplayConnection()
{
    // On X11, a frame drawn through shared memory makes the next frame that
    // touches the same pixels wait for a round trip to the server first: a
    // keystroke took twice as long. Our frames are a few small patches,
    // cheaper sent as plain requests. Whoever sets the variable decides.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}
