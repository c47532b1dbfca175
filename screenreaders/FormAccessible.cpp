// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormAccessible.h"

#include "ReaderFocus.h"
#include "ResultTable.h"
#include "ShownOnly.h"
#include "TSpinEdit.h"

// Presents the form to assistive technology as a window whose children are the widgets listed by
// items(). Counting, indexing and hit testing all go through that list, so their answers agree,
// and it is rebuilt on each call, so it follows widgets added or removed.
FormAccessible::FormAccessible(QWidget *form)
    : QAccessibleWidget(form, QAccessible::Window)
{ }

void *FormAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return ShownOnlyActions(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State FormAccessible::state() const
{
    // The inherited state comes first, as the two helpers then adjust it.
    QAccessible::State state = QAccessibleWidget::state();
    MarkShownOnly(state);
    WindowFocusState(state, widget());
    return state;
}

int FormAccessible::childCount() const
{
    return int(items().size());
}

QAccessibleInterface *FormAccessible::child(int index) const
{
    const QList<QWidget *> shown = items();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const QObject *object = child ? child->object() : nullptr;
    // A null child, or one whose object is not a widget, becomes a null pointer here; the list
    // holds none, so the result is -1.
    return int(items().indexOf(qobject_cast<QWidget *>(const_cast<QObject *>(object))));
}

QAccessibleInterface *FormAccessible::childAt(int x, int y) const
{
    for (QWidget *item : items()) {
        QAccessibleInterface *candidate = QAccessible::queryAccessibleInterface(item);
        // Both the point and rect() are in screen coordinates.
        if (candidate && candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

// The fields in the order Tab visits them, then the table.
QList<QWidget *> FormAccessible::items() const
{
    QList<QWidget *> shown;
    // findChildren keeps the order of the form's child list, so that order decides the index of
    // each field.
    for (TSpinEdit *field : widget()->findChildren<TSpinEdit *>(Qt::FindDirectChildrenOnly))
        shown << field;
    for (ResultTable *table : widget()->findChildren<ResultTable *>(Qt::FindDirectChildrenOnly))
        shown << table;
    return shown;
}
