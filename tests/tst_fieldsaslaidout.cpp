// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a form's layout says of its fields: each one's starting value, kept
// whatever the field shows later, and the next field in the tab order the
// layout sets, not in the order the fields were made, skipping whatever else
// takes the focus, from the last round to the first.

#include "FieldsAsLaidOut.h"
#include "TSpinEdit.h"

#include <QLabel>
#include <QTest>

namespace {

TSpinEdit *Field(QWidget *form, const char *name, int value)
{
    auto *field = new TSpinEdit(form);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinValue(-10);
    field->setMaxValue(10);
    field->setValue(value);
    return field;
}

// Three fields, made in one order and tabbed through in another, with a
// label and a plain line edit among them.
struct SmallForm
{
    QWidget form;
    TSpinEdit *first = Field(&form, "made first", 5);
    QLabel *label = new QLabel(QStringLiteral("caption"), &form);
    TSpinEdit *second = Field(&form, "made second", -3);
    QLineEdit *plain = new QLineEdit(&form);
    TSpinEdit *third = Field(&form, "made third", 7);

    SmallForm()
    {
        QWidget::setTabOrder(first, third);
        QWidget::setTabOrder(third, plain);
        QWidget::setTabOrder(plain, second);
    }
};

} // namespace

class FieldsAsLaidOutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void each_field_keeps_its_start_and_its_place_in_the_tab_order_data();
    void each_field_keeps_its_start_and_its_place_in_the_tab_order();
};

void FieldsAsLaidOutTest::each_field_keeps_its_start_and_its_place_in_the_tab_order_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("startingValue");
    QTest::addColumn<QString>("next");

    QTest::newRow("the first in tab order: next is the one made third") << "made first" << 5 << "made third";
    QTest::newRow("past a line edit that is no field") << "made third" << 7 << "made second";
    QTest::newRow("the last in tab order: round to the first") << "made second" << -3 << "made first";
}

void FieldsAsLaidOutTest::each_field_keeps_its_start_and_its_place_in_the_tab_order()
{
    QFETCH(QString, field);
    QFETCH(int, startingValue);
    QFETCH(QString, next);
    SmallForm small;
    const FieldsAsLaidOut laidOut(&small.form);
    // What the fields show afterwards is no longer the layout's.
    small.first->setValue(9);
    small.second->clear();
    small.third->setText(QStringLiteral("-"));

    const auto *asked = small.form.findChild<TSpinEdit *>(field);
    QCOMPARE(laidOut.startingValue(asked), startingValue);
    QVERIFY(laidOut.nextInTabOrder(asked));
    QCOMPARE(laidOut.nextInTabOrder(asked)->objectName(), next);
}

QTEST_MAIN(FieldsAsLaidOutTest)
#include "tst_fieldsaslaidout.moc"
