// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader meets: a titled frame, eight spin buttons with their
// units and ranges, the output as a table with headers that the keyboard can
// enter and leave, and results announced once the typing pauses.

#include "FormFixture.h"
#include "ResultAnnouncer.h"
#include "ResultTable.h"
#include "WaylandLimits.h"

#include <QAccessible>
#include <QAction>
#include <QTest>

#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QtGui/private/qguiapplication_p.h>

#include <functional>
#include <utility>

namespace {

// The events the window raises, with what they said at the moment they were raised.
struct Heard
{
    QAccessible::Event type;
    QObject *object;
    // For an event about part of an object, the index of that child: a focus event on the table
    // tells its cell this way.
    int child;
    // Set only for ValueChanged; for other events it stays an invalid QVariant.
    QVariant value;
    // Empty when the event announced nothing, which is how Announcements() tells them apart.
    QString announced;
};

// The update handler is a plain function with no object to write to, so it and the tests share
// this one list. init() and cleanup() empty it, or one test would read another's events.
QList<Heard> &HeardEvents()
{
    static QList<Heard> events;
    return events;
}

// Qt 6.8 announces by an event of its own; before it, by a notification shown.
QString Announced(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    // Reached by events that are not an Announcement. Only an object shown in the role of a
    // notification counts, so ordinary widgets becoming visible are not taken for speech.
    QAccessibleInterface *shown = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && shown && shown->role() == QAccessible::Notification)
        return shown->text(QAccessible::Name);
    return {};
}

// Copies what is needed out of the event during the call, since the event does not outlive it.
void Record(QAccessibleEvent *event)
{
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    HeardEvents() << Heard{event->type(), event->object(), event->child(), value, Announced(event)};
}

// What was spoken since the list was last cleared, in the order it was raised. Tests compare the
// whole list, so an extra announcement fails them too.
QStringList Announcements()
{
    QStringList spoken;
    for (const Heard &event : HeardEvents())
        if (!event.announced.isEmpty())
            spoken << event.announced;
    return spoken;
}

// The pause after typing, ended when the test says so.
class ManualPause : public TypingPause
{
public:
    // Keeps just the latest action, so several keystrokes before elapse() lead to one run.
    void restart(const std::function<void()> &action) override { m_action = action; }
    void elapse()
    {
        // Empties the member before running the action: the action may then call restart() without
        // losing the new one, and a second elapse() with nothing pending does nothing.
        if (const std::function<void()> action = std::exchange(m_action, {}))
            action();
    }

private:
    std::function<void()> m_action;
};

} // namespace

class AccessibilityTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void window_is_a_frame_of_fields_and_table();
    void field_is_a_spin_button_data();
    void field_is_a_spin_button();
    void field_text_reads_whole();
    void step_speaks_the_new_value();
    void table_has_headers_and_cells_data();
    void table_has_headers_and_cells();
    void f6_enters_the_table_and_escape_or_tab_return_data();
    void f6_enters_the_table_and_escape_or_tab_return();
    void screen_reader_moves_the_focus_onto_a_cell();
    void results_are_announced_once_the_typing_pauses();
    void copy_is_announced();

private:
    // Not owned here. init() hands the object to the form's announcer and keeps this pointer to
    // end the pause by hand; each test gets a new one.
    ManualPause *m_pause = nullptr;
};

void AccessibilityTest::initTestCase()
{
    // Offscreen has no bridge; acting as one, the test receives every event.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    // Once installed, the handler is given the events in place of the platform's bridge. It stays
    // for all tests in this class.
    QAccessible::installUpdateHandler(Record);
}

void AccessibilityTest::init()
{
    QVERIFY(open());
    auto pause = std::make_unique<ManualPause>();
    // The plain pointer must be taken before the move below, which leaves the unique_ptr empty.
    m_pause = pause.get();
    form()->findChild<ResultAnnouncer *>()->setPause(std::move(pause));
    // Last on purpose: events raised by opening the window would otherwise be counted as the
    // test's own.
    HeardEvents().clear();
}

void AccessibilityTest::cleanup()
{
    close();
    HeardEvents().clear();
}

void AccessibilityTest::window_is_a_frame_of_fields_and_table()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quorvale"));

    // The captions name the fields, the cells are the table's, and the corner tag is decoration.
    QList<QAccessible::Role> roles;
    for (int index = 0; index < window->childCount(); ++index) {
        QAccessibleInterface *child = window->child(index);
        // The tree must agree in both directions: the child knows its parent, and the parent finds
        // the child at the index it was fetched from.
        QCOMPARE(window->indexOfChild(child), index);
        QCOMPARE(child->parent()->object(), form());
        roles << child->role();
    }
    // Compares the full list, so this fixes the number and order of the children as well: eight
    // spin boxes first, then the table. A caption or cell showing up as a child of the window
    // would fail it.
    QCOMPARE(roles, QList<QAccessible::Role>(8, QAccessible::SpinBox) << QAccessible::Table);
}

void AccessibilityTest::field_is_a_spin_button_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    QTest::newRow("speed at 10m") << "SpinEdit1" << "Speed at 10m" << "m/s" << 0 << 0 << 99;
    QTest::newRow("speed at 8000m") << "SpinEdit3" << "Speed at 8000m" << "m/s" << 0 << 0 << 99;
    // The value is what a freshly opened form shows, as the test reads the field without editing
    // it. A changed default must be changed here too.
    QTest::newRow("direction at 2000m") << "SpinEdit5" << "Direction (to) at 2000m" << "degrees" << 360 << 1 << 360;
    QTest::newRow("temperature") << "SpinEdit7" << "Temperature" << "degrees Celsius" << 25 << -99 << 99;
    QTest::newRow("magnetic north") << "SpinEdit8" << "Magnetic North" << "degrees" << 353 << 1 << 360;
}

void AccessibilityTest::field_is_a_spin_button()
{
    QFETCH(QString, fieldName);
    QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(field(fieldName));
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    QTEST(spin->text(QAccessible::Name), "name");
    QTEST(spin->text(QAccessible::Description), "unit");
    QCOMPARE(spin->childCount(), 0); // no "Increase" and "Decrease" of their own
    QAccessibleValueInterface *value = spin->valueInterface();
    QVERIFY(value);
    // QTEST compares with the data column of that name, so the expected value need not be fetched
    // first.
    QTEST(value->currentValue().toInt(), "value");
    QTEST(value->minimumValue().toInt(), "minimum");
    QTEST(value->maximumValue().toInt(), "maximum");
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    // The value is offered in two ways, as a number above and as text here; both must give the
    // same.
    QTEST(spin->text(QAccessible::Value).toInt(), "value");
}

// One run of attributes over the whole text: runs that ended where they
// began lost the last digit of what was spoken ("36" for 360). And no
// "selected" on entering, "unselected" on leaving.
void AccessibilityTest::field_text_reads_whole()
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(field("SpinEdit4"))->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("360"));
    int start = -1;
    int end = -1;
    // Offset 2 is the last of the three characters in "360". The run around it must go from 0 to
    // 3, where the end is one past the last character.
    text->attributes(2, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 3);

    // The whole text selected, as entering leaves it, is not told; a part is.
    field("SpinEdit4")->selectAll();
    QCOMPARE(text->selectionCount(), 0);
    // setSelection() takes a start and a length, while the accessible interface reports a start
    // and an end: 1 with length 2 becomes 1 to 3.
    field("SpinEdit4")->setSelection(1, 2);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 3);
}

void AccessibilityTest::step_speaks_the_new_value()
{
    TSpinEdit *speed = field("SpinEdit1");
    speed->setFocus();
    QTest::keyClick(speed, Qt::Key_Up);
    QTest::keyClick(speed, Qt::Key_Up);
    QTest::keyClick(speed, Qt::Key_Down);
    QList<int> values;
    // Other objects may raise value changes as well, so only the field's own are gathered. From 0,
    // two steps up and one down must be heard as 1, 2, 1: one event for each step, none missing or
    // doubled.
    for (const Heard &event : HeardEvents())
        if (event.type == QAccessible::ValueChanged && event.object == speed)
            values << event.value.toInt();
    QCOMPARE(values, QList<int>({1, 2, 1}));
}

void AccessibilityTest::table_has_headers_and_cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("columnHeader");
    QTest::addColumn<QString>("rowHeader");

    // The first column holds the row headers themselves, so its cell has a column header but no
    // row header; the empty string stands for that.
    QTest::newRow("altitude heads its row") << 0 << 0 << QAccessible::RowHeader << "00" << "ALT" << "";
    // The cell is read after the test has set a direction of 90, so its text depends on that edit.
    // A speed of 0 still gets its unit.
    QTest::newRow("wind as one, with units") << 3 << 1 << QAccessible::Cell << "263 degrees, 0 knots" << "WIND" << "07";
    QTest::newRow("temperature with its unit") << 4 << 2 << QAccessible::Cell << "-27 degrees Celsius" << "TEMP" << "26";
}

void AccessibilityTest::table_has_headers_and_cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(form()->findChild<ResultTable *>());
    QAccessibleTableInterface *grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 3);
    QVERIFY(table->rect().contains(QAccessible::queryAccessibleInterface(label("Label27"))->rect()));

    // Edited after the table interface was fetched, so the cells must tell the present result and
    // not what they held earlier.
    field("SpinEdit5")->setText(QStringLiteral("90"));
    QAccessibleInterface *cell = grid->cellAt(row, column);
    QTEST(cell->role(), "role");
    QTEST(cell->text(QAccessible::Name), "spoken");
    // Goes from cell to index and back to the same cell. The index is asked for instead of worked
    // out from row and column, because it also depends on how the table counts its headers among
    // its children.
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
    // Gathers the names in a list, so that no header at all can be told from a header with an
    // empty name.
    for (QAccessibleInterface *header : position->rowHeaderCells())
        rowHeaders << header->text(QAccessible::Name);
    QCOMPARE(rowHeaders, rowHeader.isEmpty() ? QStringList() : QStringList{rowHeader});
    // Holds in both directions: the cell in row 4, column 2 lies over the label that shows that
    // temperature, and the other cells tested do not touch it. A cell placed over the wrong label
    // fails even when its text is right.
    QVERIFY(cell->rect().intersects(QAccessible::queryAccessibleInterface(label(Cell("temperature", "26")))->rect())
            == (row == 4 && column == 2));
}

void AccessibilityTest::f6_enters_the_table_and_escape_or_tab_return_data()
{
    QTest::addColumn<QKeyCombination>("back");
    QTest::newRow("escape") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("f6 again") << QKeyCombination(Qt::Key_F6);
    QTest::newRow("tab") << QKeyCombination(Qt::Key_Tab);
    // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier, so the pair is given in that
    // form.
    QTest::newRow("shift+tab") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab);
}

void AccessibilityTest::f6_enters_the_table_and_escape_or_tab_return()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(QKeyCombination, back);
    auto *table = form()->findChild<ResultTable *>();
    TSpinEdit *direction = field("SpinEdit5");
    direction->setFocus();
    QTest::keyClick(direction, Qt::Key_F6);
    QVERIFY(table->hasFocus());
    // One press down and two to the right must end in row 1, column 2, the last of the three
    // columns.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key_Right); // stops at the last column
    QAccessibleInterface *tableInterface = QAccessible::queryAccessibleInterface(table);
    QAccessibleInterface *current = tableInterface->tableInterface()->cellAt(1, 2);
    QCOMPARE(tableInterface->focusChild(), current);
    QVERIFY(current->state().focused);
    // Searches from the end, because entering the table and moving within it raise focus events
    // too and only the latest tells where the focus is now.
    const auto lastFocus = std::find_if(HeardEvents().rbegin(), HeardEvents().rend(),
                                        [](const Heard &event) { return event.type == QAccessible::Focus; });
    QCOMPARE(lastFocus->object, table);
    // The event names the table as its object and the cell by index. Resolving that index must
    // give the current cell, or a reader would speak another one.
    QCOMPARE(tableInterface->child(lastFocus->child), current);

    QTest::keyClick(table, back.key(), back.keyboardModifiers());
    QCOMPARE(QApplication::focusWidget(), direction);
    // The ring of fields is as it was.
    QTest::keyClick(direction, Qt::Key_Tab);
    // After coming back, Tab goes from SpinEdit5 to SpinEdit6, so the visit left the tab order
    // alone and the table is no stop between them.
    QCOMPARE(QApplication::focusWidget(), field("SpinEdit6"));
}

void AccessibilityTest::screen_reader_moves_the_focus_onto_a_cell()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    field("SpinEdit2")->setFocus();
    auto *table = form()->findChild<ResultTable *>();
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(4, 1);
    // The action is how a reader moves the focus without keys, so the cell must list it before it
    // is asked to perform it.
    QVERIFY(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    cell->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(table->hasFocus());
    QCOMPARE(table->currentRow(), 4);
    QCOMPARE(table->currentColumn(), 1);
    // Escape must return to the field that had the focus before, even though the table was entered
    // by the action and not by F6.
    QTest::keyClick(table, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), field("SpinEdit2"));
}

void AccessibilityTest::results_are_announced_once_the_typing_pauses()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    TSpinEdit *speed = field("SpinEdit1");
    speed->setFocus();
    // Two keystrokes, each changing the results. 12 m/s is about 23.33 knots, expected as 23;
    // twice that is about 46.65, expected as 47. Doubling the rounded 23 would give 46, so the
    // text also shows that rounding comes last.
    QTest::keyClicks(speed, QStringLiteral("12"));
    QCOMPARE(Announcements(), QStringList()); // nothing per keystroke
    m_pause->elapse();
    QCOMPARE(Announcements(),
             QStringList{QStringLiteral("00: WIND 173 degrees, 23 knots. 01: WIND 173 degrees, 47 knots. "
                                        "02: WIND 173 degrees, 47 knots")});
    HeardEvents().clear();

    // Only what changed since then, and nothing when nothing did.
    field("SpinEdit7")->setText(QStringLiteral("20"));
    m_pause->elapse();
    // The 33 characters compared end just after "01: ", enough to show that the first row tells
    // its temperature alone, without the unchanged wind. value(0) gives an empty string when
    // nothing was announced, so the comparison fails instead of reading past the list.
    QCOMPARE(Announcements().value(0).left(33), QStringLiteral("00: TEMP 20 degrees Celsius. 01: "));
    HeardEvents().clear();
    // Sets the text it already has. The pause is still ended by hand, so the silence comes from
    // equal results and not from a pause that never ran out.
    field("SpinEdit7")->setText(QStringLiteral("20"));
    m_pause->elapse();
    QCOMPARE(Announcements(), QStringList());
}

void AccessibilityTest::copy_is_announced()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    field("SpinEdit1")->setFocus();
    QTest::keyClick(field("SpinEdit1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Heard without ending the pause: a copy is told at once and does not wait for the typing to
    // stop.
    QCOMPARE(Announcements(), QStringList{QStringLiteral("Table copied")});
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
