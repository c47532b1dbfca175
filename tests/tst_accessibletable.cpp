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

// Opens the form, finds its ResultTable and asks the accessibility interfaces what they report
// about structure, texts, places and focus. Qt Test calls init() and cleanup() around every data
// row, so each row starts with a newly opened form and an empty list of heard events, and a value
// set in one row does not reach the next. The static checks go through the table's child list and
// its grid, which must agree on the same cells. The keyboard checks focus a field first, since F6
// enters the table from there and leaving it must lead back, and then compare the focused cell or
// the recorded events. Expected results branch on OnUiAutomation where the two platform interfaces
// differ.
class AccessibleTableTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { ActAsTheBridge(); }
    void init()
    {
        QVERIFY(open());
        // Cleared only after the form is open, so that events raised by the opening are not
        // counted as the test's own.
        HeardEvents().clear();
    }
    void cleanup()
    {
        close();
        // The records hold pointers to objects and elements of the form, so the list is emptied
        // after the close and none is carried into the next test.
        HeardEvents().clear();
    }

    void table_has_headers_and_cells_data();
    void table_has_headers_and_cells();
    void table_reads_headers_then_row_by_row();
    void table_keys_walk_the_cells_data();
    void table_keys_walk_the_cells();
    void f6_enters_the_table_and_escape_or_tab_return_data();
    void f6_enters_the_table_and_escape_or_tab_return();
    void screen_reader_moves_the_focus_onto_a_cell();
    void each_move_is_told_once_data();
    void each_move_is_told_once();
};

void AccessibleTableTest::table_has_headers_and_cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("columnHeader");
    // An empty string here means that the cell reports no row header at all, not a header without
    // text.
    QTest::addColumn<QString>("rowHeader");

    // UI Automation places only a cell in the grid, and gathers the table's row headers from the
    // row headers of each row's first cell: there the altitude is a cell heading its own row.
    QTest::newRow("altitude heads its row") << 0 << 0 << (OnUiAutomation ? QAccessible::Cell : QAccessible::RowHeader)
                                            << "00" << "ALT" << (OnUiAutomation ? "00" : "");
    // The direction at 2000m is 360 at first and the test sets it to 90 before reading the cell.
    // That is a quarter turn on, so the wind in row 07 goes from 173 to 263 degrees, while the
    // speed stays 0.
    QTest::newRow("wind as one, with units") << 3 << 1 << QAccessible::Cell << "263 degrees, 0 knots" << "WIND" << "07";
    QTest::newRow("temperature with its unit") << 4 << 2 << QAccessible::Cell << "-27 degrees Celsius" << "TEMP" << "26";
}

void AccessibleTableTest::table_has_headers_and_cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(form()->findChild<ResultTable *>());
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Results"));
    QVERIFY(table->state().focusable);
    QVERIFY(!table->state().invisible); // the widget has no size; a screen reader skips what is invisible
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 3);
    // With a widget that has no size, the rectangle has to come from the labels the table stands
    // for, so it must enclose one of them.
    QVERIFY(table->rect().contains(QAccessible::queryAccessibleInterface(label("Label27"))->rect()));

    // Set before the cell is asked for its text, so the wind row passes only if the cell follows
    // the form's present values.
    field("SpinEdit5")->setText(QStringLiteral("90"));
    QAccessibleInterface *cell = grid->cellAt(row, column);
    QTEST(cell->role(), "role");
    QTEST(cell->text(QAccessible::Name), "spoken");
    QTEST(cell->text(QAccessible::Value), "spoken");
    QVERIFY(cell->state().readOnly);
    QVERIFY(cell->state().focusable);
    // These comparisons are of pointers: the child list, the grid and the cell's own links must
    // hand out the same interface object, not merely an equal one.
    QCOMPARE(table->child(table->indexOfChild(cell)), cell);
    QCOMPARE(cell->parent(), table);
    QAccessibleTableCellInterface *position = cell->tableCellInterface();
    QCOMPARE(position->rowIndex(), row);
    QCOMPARE(position->columnIndex(), column);
    QCOMPARE(position->table(), table);
    // Must come before the calls to first() below: QCOMPARE leaves the function when it fails, so
    // first() is not reached on an empty list.
    QCOMPARE(position->columnHeaderCells().size(), 1);
    QTEST(position->columnHeaderCells().first()->text(QAccessible::Name), "columnHeader");
    QCOMPARE(position->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
    QVERIFY(!position->columnHeaderCells().first()->state().focusable);
    QFETCH(QString, rowHeader);
    QStringList rowHeaders;
    for (QAccessibleInterface *header : position->rowHeaderCells())
        rowHeaders << header->text(QAccessible::Name);
    // An empty expectation becomes an empty list, because a list holding one empty string would
    // have size 1 and not match.
    QCOMPARE(rowHeaders, rowHeader.isEmpty() ? QStringList() : QStringList{rowHeader});
    // Tests both directions: the cell at 4,2 must overlap the label of the temperature at 26, and
    // the cells of the other data rows must not.
    QVERIFY(cell->rect().intersects(QAccessible::queryAccessibleInterface(label(Cell("temperature", "26")))->rect())
            == (row == 4 && column == 2));
}

// As a screen reader walks it without the keyboard: the headers, then the
// cells row by row, each where its labels lie, and nothing beyond.
void AccessibleTableTest::table_reads_headers_then_row_by_row()
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(form()->findChild<ResultTable *>());
    QStringList spoken;
    // Three column headers come first, then five rows of three cells, 18 children in all. The cell
    // at row 3, column 1 is therefore child 3 + 3 * 3 + 1 = 13.
    for (int index = 0; index < table->childCount(); ++index) {
        QAccessibleInterface *cell = table->child(index);
        QVERIFY(cell);
        QCOMPARE(table->indexOfChild(cell), index);
        QVERIFY(table->rect().contains(cell->rect()));
        const QPoint middle = cell->rect().center();
        // Looking up the middle of each cell must find that same cell, which would fail if a
        // neighbour's rectangle covered it.
        QCOMPARE(table->childAt(middle.x(), middle.y()), cell);
        spoken << cell->text(QAccessible::Name);
    }
    const QString wind = QStringLiteral("173 degrees, 0 knots");
    QCOMPARE(spoken, QStringList({"ALT", "WIND", "TEMP", "00", wind, "25 degrees Celsius", "01", wind,
                         "23 degrees Celsius", "02", wind, "21 degrees Celsius", "07", wind, "12 degrees Celsius",
                         "26", wind, "-27 degrees Celsius"}));
    QCOMPARE(table->child(-1), nullptr);
    QCOMPARE(table->child(table->childCount()), nullptr);

    QAccessibleTableInterface *grid = table->tableInterface();
    QStringList columns;
    for (int column = 0; column < grid->columnCount(); ++column)
        columns << grid->columnDescription(column);
    QCOMPARE(columns, QStringList({"ALT", "WIND", "TEMP"}));
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows << grid->rowDescription(row);
    QCOMPARE(rows, QStringList({"00", "01", "02", "07", "26"}));
    // Each pair breaks one limit only, one step below or above the 5 rows and 3 columns, so a
    // wrong bound shows up by itself.
    for (const auto &[row, column] : {std::pair(-1, 0), {5, 0}, {0, -1}, {0, 3}})
        QCOMPARE(grid->cellAt(row, column), nullptr);

    // The row headers as UI Automation's table pattern gathers them, from each row's first cell;
    // AT-SPI finds none there, and names a row's header from its other cells.
    QStringList rowHeaders;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (QAccessibleInterface *header : grid->cellAt(row, 0)->tableCellInterface()->rowHeaderCells())
            rowHeaders << header->text(QAccessible::Name);
    }
    QCOMPARE(rowHeaders, OnUiAutomation ? rows : QStringList());
}

void AccessibleTableTest::table_keys_walk_the_cells_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Records the strokes instead of sending them, because Qt Test runs the data function before
    // init() has opened a form. A bare key and a modifier joined to a key both convert to
    // QKeyCombination, so the rows can mix them.
    const auto keys = [](std::initializer_list<QKeyCombination> combinations) {
        QTestEventList events;
        for (const QKeyCombination combination : combinations)
            events.addKeyClick(combination.key(), combination.keyboardModifiers());
        return events;
    };
    // Entered from a field, the table starts on the first row's wind.
    QTest::newRow("Up on the first row stays") << keys({Qt::Key_Up}) << 0 << 1;
    QTest::newRow("Down, Down, Up") << keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) << 1 << 1;
    // Five strokes for four steps: rows 1, 2, 3, 4, and the fifth leaves the focus on 4 instead of
    // wrapping round to 0.
    QTest::newRow("Down past the last row stays on it")
        << keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) << 4 << 1;
    QTest::newRow("Left past the altitude stays on it") << keys({Qt::Key_Left, Qt::Key_Left}) << 0 << 0;
    QTest::newRow("Home goes to the row's altitude") << keys({Qt::Key_Down, Qt::Key_Home}) << 1 << 0;
    QTest::newRow("End goes to the row's temperature") << keys({Qt::Key_Down, Qt::Key_End}) << 1 << 2;
    // Starts from 2,1 so that both the row and the column have to change; plain Home would end at
    // 2,0.
    QTest::newRow("Ctrl+Home goes to the first altitude")
        << keys({Qt::Key_Down, Qt::Key_Down, Qt::ControlModifier | Qt::Key_Home}) << 0 << 0;
    QTest::newRow("Ctrl+End goes to the last temperature") << keys({Qt::ControlModifier | Qt::Key_End}) << 4 << 2;
}

void AccessibleTableTest::table_keys_walk_the_cells()
{
    // Qt gives a widget the keyboard focus only while its window is active, and the checks below
    // depend on that focus.
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(QTestEventList, keys);
    QFETCH(int, row);
    QFETCH(int, column);
    auto *table = form()->findChild<ResultTable *>();
    field("SpinEdit3")->setFocus();
    QTest::keyClick(field("SpinEdit3"), Qt::Key_F6);
    // Checked before the strokes are replayed, since simulate() sends them to the table whether or
    // not F6 brought the focus there.
    QVERIFY(table->hasFocus());
    keys.simulate(table);
    QAccessibleInterface *tableInterface = QAccessible::queryAccessibleInterface(table);
    QCOMPARE(tableInterface->focusChild(), tableInterface->tableInterface()->cellAt(row, column));
}

void AccessibleTableTest::f6_enters_the_table_and_escape_or_tab_return_data()
{
    QTest::addColumn<QKeyCombination>("back");
    QTest::newRow("escape") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("f6 again") << QKeyCombination(Qt::Key_F6);
    QTest::newRow("tab") << QKeyCombination(Qt::Key_Tab);
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, so the stroke is sent
    // in that form.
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
    // From 0,1 this goes to 1,1, and the two strokes after it to 1,2, where the second one has no
    // further column to go to.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Right); // stops at the last column
    QAccessibleInterface *tableInterface = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface *current = tableInterface->tableInterface()->cellAt(1, 2);
    QCOMPARE(tableInterface->focusChild(), current);
    QVERIFY(current->state().focused);
    // Searched from the back because entering and each move raise focus events of their own, and
    // only the latest must name the present cell.
    const auto lastFocus = std::find_if(HeardEvents().rbegin(), HeardEvents().rend(),
                                        [](const Heard &event) { return event.type == QAccessible::Focus; });
    QCOMPARE(lastFocus->object, table);
    // The event names the table and a child number, which child() must turn back into the cell:
    // for 1,2 that is 3 + 3 * 1 + 2 = 8.
    QCOMPARE(tableInterface->child(lastFocus->child), current);

    QTest::keyClick(table, back.key(), back.keyboardModifiers());
    // Tab too returns to the field the table was entered from, not to the one after it; only the
    // next Tab, sent to the field, moves on.
    QCOMPARE(QApplication::focusWidget(), direction);
    // The ring of fields is as it was.
    QTest::keyClick(direction, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field("SpinEdit6"));
}

void AccessibleTableTest::screen_reader_moves_the_focus_onto_a_cell()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    if (OnUiAutomation)
        QSKIP("UI Automation would make the focus action something to press: a cell offers none (tst_accessibility)");
    // Gives Escape a field to return to: the action below must remember it just as F6 does, though
    // no key enters the table here.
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

// A cell by its place, anything else by its name.
static QString Described(QAccessibleInterface *element)
{
    // The place tells apart cells whose texts are equal: at the starting values the winds of all
    // five rows read the same.
    if (QAccessibleTableCellInterface *cell = element->tableCellInterface())
        return QStringLiteral("cell %1,%2").arg(cell->rowIndex()).arg(cell->columnIndex());
    return element->text(QAccessible::Name);
}

void AccessibleTableTest::each_move_is_told_once_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("told");

    // Entered, the table starts on the first row's wind. AT-SPI hears of the table's own focus
    // first: Orca says which table it is in.
    QTest::newRow("F6 into the table")
        << QList<int>{} << QList<int>{Qt::Key_F6}
        << (OnUiAutomation ? QStringList{"cell 0,1"} : QStringList{"Results", "cell 0,1"});
    // F6 is pressed beforehand and not recorded, so the walk starts at 0,1: Right gives 0,2, Down
    // 1,2 and Home 1,0.
    QTest::newRow("Right, Down, Home in the table") << QList<int>{Qt::Key_F6}
                                                    << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Home}
                                                    << QStringList{"cell 0,2", "cell 1,2", "cell 1,0"};
    QTest::newRow("Escape back to the field")
        << QList<int>{Qt::Key_F6, Qt::Key_Down} << QList<int>{Qt::Key_Escape} << QStringList{"Direction (to) at 10m"};
    QTest::newRow("Tab to the next field") << QList<int>{} << QList<int>{Qt::Key_Tab}
                                           << QStringList{"Direction (to) at 2000m"};
}

// Each move tells the screen reader once which element now holds the keyboard.
void AccessibleTableTest::each_move_is_told_once()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, keys);
    field("SpinEdit4")->setFocus();
    const auto press = [](const QList<int> &pressed) {
        for (const int key : pressed) {
            // The focused widget is looked up anew for each key, so that after F6 the following
            // keys go to the table and not to the field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            // What is told after the key, as the event loop would deliver it next.
            QCoreApplication::sendPostedEvents();
        }
    };
    press(before);
    // Drops what focusing the field and the preceding keys told, leaving only the events of the
    // keys under test.
    HeardEvents().clear();
    press(keys);
    QStringList told;
    for (const Heard &event : HeardEvents()) {
        // Events that tell of no focus leave this pointer null and are passed over.
        if (event.focusTold)
            told << Described(event.focusTold);
    }
    // The whole list is compared in order, so a move told twice fails just as one not told does.
    QTEST(told, "told");
}

QTEST_MAIN(AccessibleTableTest)
#include "tst_accessibletable.moc"
