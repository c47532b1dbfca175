// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AccessibleFactory.h"

#include <QAccessibleWidget>

// The window as screen readers meet it: a titled frame holding the eight
// fields and the table. The captions name the fields, the table holds the
// cells, and the corner tag is decoration, so none is an item of its own.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    QList<QWidget *> items() const;
};

// Has screen readers meet every window of the class so.
template<typename Window> void InstallFormAccessible()
{
    InstallAccessibleFactory<Window, FormAccessible>();
}
