// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldsAsLaidOut.h"

#include "TSpinEdit.h"

namespace {

// The window's focus chain is a ring in tab order, through every widget.
TSpinEdit *NextField(const TSpinEdit *field)
{
    QWidget *next = field->nextInFocusChain();
    while (!qobject_cast<TSpinEdit *>(next))
        next = next->nextInFocusChain();
    return static_cast<TSpinEdit *>(next);
}

} // namespace

FieldsAsLaidOut::FieldsAsLaidOut(const QWidget *form)
{
    for (TSpinEdit *field : form->findChildren<TSpinEdit *>())
        m_fields.insert(field, {field->value(), NextField(field)});
}
