// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The output as a screen reader meets it: a table of headers and cells that
// lie where their labels do, read row by row, which F6 enters from a field,
// the arrow keys walk and Escape, Tab or F6 again leave.

#include "AccessibleBridge.h"
#include "FormFixture.h"
#include "ResultTable.h"
#include "WaylandLimits.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <utility>

class AccessibleTableTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ActAsTheBridge(); }
    void init()
    {
        QVERIFY(open());
        HeardEvents().clear();
    }
    void cleanup()
    {
        close();
        HeardEvents().clear();
    }

    void table_has_headers_and_cells_data();
    void table_has_headers_and_cells();
    void f6_enters_the_table_and_escape_or_tab_return_data();
    void f6_enters_the_table_and_escape_or_tab_return();
    void screen_reader_moves_the_focus_onto_a_cell();
};

void AccessibleTableTest::table_has_headers_and_cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("columnHeader");
    QTest::addColumn<QString>("rowHeader");

    QTest::newRow("altitude heads its row") << 0 << 0 << QAccessible::RowHeader << "00" << "ALT" << "";
    QTest::newRow("wind as one, with units") << 3 << 1 << QAccessible::Cell << "263 degrees, 0 knots" << "WIND" << "07";
    QTest::newRow("temperature with its unit") << 4 << 2 << QAccessible::Cell << "-27 degrees Celsius" << "TEMP" << "26";
}

void AccessibleTableTest::table_has_headers_and_cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(form()->findChild<ResultTable *>());
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 3);
    QVERIFY(table->rect().contains(QAccessible::queryAccessibleInterface(label("Label27"))->rect()));

    field("SpinEdit5")->setText(QStringLiteral("90"));
    QAccessibleInterface *cell = grid->cellAt(row, column);
    QTEST(cell->role(), "role");
    QTEST(cell->text(QAccessible::Name), "spoken");
    QCOMPARE(table->child(table->indexOfChild(cell)), cell);
    QCOMPARE(cell->parent(), table);
    QAccessibleTableCellInterface *position = cell->tableCellInterface();
    QCOMPARE(position->rowIndex(), row);
    QCOMPARE(position->columnIndex(), column);
    QCOMPARE(position->table(), table);
    QCOMPARE(position->columnHeaderCells().size(), 1);
    QTEST(position->columnHeaderCells().first()->text(QAccessible::Name), "columnHeader");
    QCOMPARE(position->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
    QFETCH(QString, rowHeader);
    QStringList rowHeaders;
    for (QAccessibleInterface *header : position->rowHeaderCells())
        rowHeaders << header->text(QAccessible::Name);
    QCOMPARE(rowHeaders, rowHeader.isEmpty() ? QStringList() : QStringList{rowHeader});
    QVERIFY(cell->rect().intersects(QAccessible::queryAccessibleInterface(label(Cell("temperature", "26")))->rect())
            == (row == 4 && column == 2));
}

void AccessibleTableTest::f6_enters_the_table_and_escape_or_tab_return_data()
{
    QTest::addColumn<QKeyCombination>("back");
    QTest::newRow("escape") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("f6 again") << QKeyCombination(Qt::Key_F6);
    QTest::newRow("tab") << QKeyCombination(Qt::Key_Tab);
    QTest::newRow("shift+tab") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab);
}

void AccessibleTableTest::f6_enters_the_table_and_escape_or_tab_return()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(QKeyCombination, back);
    auto *table = form()->findChild<ResultTable *>();
    TSpinEdit *direction = field("SpinEdit5");
    direction->setFocus();
    QTest::keyClick(direction, Qt::Key_F6);
    QVERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Right); // stops at the last column
    QAccessibleInterface *tableInterface = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface *current = tableInterface->tableInterface()->cellAt(1, 2);
    QCOMPARE(tableInterface->focusChild(), current);
    QVERIFY(current->state().focused);
    const auto lastFocus = std::find_if(HeardEvents().rbegin(), HeardEvents().rend(),
                                        [](const Heard &event) { return event.type == QAccessible::Focus; });
    QCOMPARE(lastFocus->object, table);
    QCOMPARE(tableInterface->child(lastFocus->child), current);

    QTest::keyClick(table, back.key(), back.keyboardModifiers());
    QCOMPARE(QApplication::focusWidget(), direction);
    // The ring of fields is as it was.
    QTest::keyClick(direction, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field("SpinEdit6"));
}

void AccessibleTableTest::screen_reader_moves_the_focus_onto_a_cell()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    field("SpinEdit2")->setFocus();
    auto *table = form()->findChild<ResultTable *>();
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(4, 1);
    QVERIFY(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    cell->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(table->hasFocus());
    QCOMPARE(table->currentRow(), 4);
    QCOMPARE(table->currentColumn(), 1);
    QTest::keyClick(table, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), field("SpinEdit2"));
}

QTEST_MAIN(AccessibleTableTest)
#include "tst_accessibletable.moc"
