// SPDX-FileCopyrightText: 2027 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QStyle;

// The style a field draws its text with, the same under every desktop: Qt's
// common base of all styles. The field paints its own face, outline and
// buttons and places its text with margins of its own, so a desktop's style
// would only add what the layout does not have (Windows 11's adds a margin,
// a rounded panel and a tint under the pointer). One for all fields, living
// as long as the application.
QStyle *FieldStyle();
