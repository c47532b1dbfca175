// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormAccessible.h"

#include "ReaderFocus.h"
#include "ResultTable.h"
#include "ShownOnly.h"
#include "TSpinEdit.h"
#include "Unit1.h"

#include "AccessibleFactory.h"

#include <QAccessibleWidget>

namespace {

// Presents the form to screen readers as a window whose children are only its spin fields and its
// result table. The child count and the lookups by index, by interface and by point all go through
// items(), which searches the form's direct children anew at each call, so their numbering agrees
// while those children stay the same. State and actions add shared helpers to what
// QAccessibleWidget gives.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(TForm1 *form)
        : QAccessibleWidget(form, QAccessible::Window)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return ShownOnlyActions(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        MarkShownOnly(state);
        WindowFocusState(state, widget());
        return state;
    }

    int childCount() const override { return int(items().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = items();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QObject *object = child ? child->object() : nullptr;
        // A null child, or an interface without a widget behind it, becomes a null pointer here;
        // the list holds none, so the answer is -1.
        return int(items().indexOf(qobject_cast<QWidget *>(const_cast<QObject *>(object))));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QWidget *item : items()) {
            // The interface's rectangle is tested, not the widget's: the table's widget has no
            // size, but its interface reports the area of its labels.
            QAccessibleInterface *candidate = QAccessible::queryAccessibleInterface(item);
            if (candidate && candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }

private:
    // The fields in the order Tab visits them, then the table.
    QList<QWidget *> items() const
    {
        QList<QWidget *> shown;
        for (TSpinEdit *field : widget()->findChildren<TSpinEdit *>(Qt::FindDirectChildrenOnly))
            shown << field;
        for (ResultTable *table : widget()->findChildren<ResultTable *>(Qt::FindDirectChildrenOnly))
            shown << table;
        return shown;
    }
};

} // namespace

void InstallFormAccessible()
{
    InstallAccessibleFactory<TForm1, FormAccessible>();
}
