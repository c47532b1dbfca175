// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>

class QWidget;
class TSpinEdit;

// What the form's layout says of its fields beyond each one's own range: the
// value each starts with, which leaving it empty writes back, and the tab
// order, which Enter follows from the last field round to the first. Read
// once, when the form has been set up, so that the layout says it only once.
class FieldsAsLaidOut
{
public:
    explicit FieldsAsLaidOut(const QWidget *form);

    int startingValue(const TSpinEdit *field) const { return m_fields.value(field).startingValue; }
    TSpinEdit *nextInTabOrder(const TSpinEdit *field) const { return m_fields.value(field).next; }

private:
    struct LaidOut
    {
        int startingValue = 0;
        TSpinEdit *next = nullptr;
    };

    QHash<const TSpinEdit *, LaidOut> m_fields;
};
