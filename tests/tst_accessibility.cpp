// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader meets: a titled frame, eight spin buttons with their
// units and ranges, the output as a table (tst_accessibletable), and results
// announced once the typing pauses.

#include "AccessibleBridge.h"
#include "FormFixture.h"
#include "ResultAnnouncer.h"
#include "ResultTable.h"
#include "WaylandLimits.h"

#include <QAccessible>
#include <QAction>
#include <QTest>

#include <functional>
#include <utility>

namespace {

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
    void value_set_by_a_tool_is_held_to_the_range_and_heard_data();
    void value_set_by_a_tool_is_held_to_the_range_and_heard();
    void results_are_announced_once_the_typing_pauses();
    void row_with_wind_and_temperature_changed_is_spoken_once();
    void copy_is_announced();
    void what_only_shows_offers_nothing_to_set_or_press_data();
    void what_only_shows_offers_nothing_to_set_or_press();
    void one_element_holds_the_keyboard_data();
    void one_element_holds_the_keyboard();

private:
    QAccessibleInterface *element(const QString &what, int row, int column) const;
    QStringList keyboardHolders() const;

    // Not owned here. init() hands the object to the form's announcer and keeps this pointer to
    // end the pause by hand; each test gets a new one.
    ManualPause *m_pause = nullptr;
};

void AccessibilityTest::initTestCase()
{
    ActAsTheBridge();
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
        QCOMPARE(window->indexOfChild(child), index);
        QCOMPARE(child->parent()->object(), form());
        const QPoint middle = child->rect().center();
        QCOMPARE(window->childAt(middle.x(), middle.y()), child);
        roles << child->role();
    }
    QCOMPARE(roles, QList<QAccessible::Role>(8, QAccessible::SpinBox) << QAccessible::Table);
    QCOMPARE(window->child(window->childCount()), nullptr);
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
    QTest::newRow("speed at 2000m") << "SpinEdit2" << "Speed at 2000m" << "m/s" << 0 << 0 << 99;
    QTest::newRow("speed at 8000m") << "SpinEdit3" << "Speed at 8000m" << "m/s" << 0 << 0 << 99;
    QTest::newRow("direction at 10m") << "SpinEdit4" << "Direction (to) at 10m" << "degrees" << 360 << 1 << 360;
    QTest::newRow("direction at 2000m") << "SpinEdit5" << "Direction (to) at 2000m" << "degrees" << 360 << 1 << 360;
    QTest::newRow("direction at 8000m") << "SpinEdit6" << "Direction (to) at 8000m" << "degrees" << 360 << 1 << 360;
    QTest::newRow("temperature") << "SpinEdit7" << "Temperature" << "degrees Celsius" << 25 << -99 << 99;
    QTest::newRow("magnetic north") << "SpinEdit8" << "Magnetic North" << "degrees" << 353 << 1 << 360;
}

void AccessibilityTest::field_is_a_spin_button()
{
    QFETCH(QString, fieldName);
    QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(field(fieldName));
    QCOMPARE(spin->role(), QAccessible::SpinBox);
    // Editable: a screen reader echoes what is typed and offers the text to read by character.
    QVERIFY(spin->state().editable);
    QVERIFY(spin->state().selectableText);
    QVERIFY(!spin->state().readOnly);
    QTEST(spin->text(QAccessible::Name), "name");
    QFETCH(QString, unit);
    QCOMPARE(spin->text(QAccessible::Description), unit);
    // Windows screen readers look for the unit in the help text; Orca speaks that too, as a tutorial.
    QCOMPARE(spin->text(QAccessible::Help), OnUiAutomation ? unit : QString());
    QCOMPARE(spin->childCount(), 0); // no "Increase" and "Decrease" of their own
    QAccessibleValueInterface *value = spin->valueInterface();
    QVERIFY(value);
    QTEST(value->currentValue().toInt(), "value");
    QTEST(value->minimumValue().toInt(), "minimum");
    QTEST(value->maximumValue().toInt(), "maximum");
    QCOMPARE(value->minimumStepSize().toInt(), 1);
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
    QCOMPARE(HeardValues(speed), QList<int>({1, 2, 1}));
}

void AccessibilityTest::value_set_by_a_tool_is_held_to_the_range_and_heard_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<double>("set");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("heard");
    QTest::addColumn<CellTexts>("cells");

    QTest::newRow("12 on the speed at 10m") << "SpinEdit1" << 12.0 << "12" << QList<int>{12} << SpeedsAt10m("23", "47");
    QTest::newRow("90 on the direction at 2000m")
        << "SpinEdit5" << 90.0 << "90" << QList<int>{90} << Directions("173", "263", "173");
    QTest::newRow("0 on a direction is raised to 1")
        << "SpinEdit5" << 0.0 << "1" << QList<int>{1} << Directions("173", "174", "173");
    QTest::newRow("400 on a direction is held at 360: nothing changes")
        << "SpinEdit5" << 400.0 << "360" << QList<int>{} << CellTexts{};
    QTest::newRow("-100 on the temperature is raised to -99") << "SpinEdit7" << -100.0 << "-99" << QList<int>{-99}
                                                              << InRows("temperature", {"-99", "-101", "-103", "-112", "-151"});
}

// As the platform's bridge passes it, a number: the field shows it held to
// its range, the cells follow and the screen reader hears the value once.
void AccessibilityTest::value_set_by_a_tool_is_held_to_the_range_and_heard()
{
    QFETCH(QString, fieldName);
    QFETCH(double, set);
    QFETCH(CellTexts, cells);
    CellTexts expectedCells = cellTexts();
    expectedCells.insert(cells);

    TSpinEdit *edited = field(fieldName);
    QAccessible::queryAccessibleInterface(edited)->valueInterface()->setCurrentValue(set);
    QTEST(edited->text(), "text");
    QCOMPARE(cellTexts(), expectedCells);
    QTEST(HeardValues(edited), "heard");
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

// Two fields changed within one pause: each row once, its wind and temperature together.
void AccessibilityTest::row_with_wind_and_temperature_changed_is_spoken_once()
{
    field("SpinEdit1")->setText(QStringLiteral("12"));
    field("SpinEdit7")->setText(QStringLiteral("20"));
    m_pause->elapse();
    QCOMPARE(Announcements(),
             QStringList{QStringLiteral("00: WIND 173 degrees, 23 knots; TEMP 20 degrees Celsius. "
                                        "01: WIND 173 degrees, 47 knots; TEMP 18 degrees Celsius. "
                                        "02: WIND 173 degrees, 47 knots; TEMP 16 degrees Celsius. "
                                        "07: TEMP 7 degrees Celsius. 26: TEMP -32 degrees Celsius")});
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

// The window, a field, the results table, or one of its cells (row -1: a column header).
QAccessibleInterface *AccessibilityTest::element(const QString &what, int row, int column) const
{
    if (what == QLatin1String("window"))
        return QAccessible::queryAccessibleInterface(form());
    if (what == QLatin1String("field"))
        return QAccessible::queryAccessibleInterface(field("SpinEdit1"));
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(form()->findChild<ResultTable *>());
    if (what == QLatin1String("table"))
        return table;
    // The column headers come first among the table's children.
    return row < 0 ? table->child(column) : table->tableInterface()->cellAt(row, column);
}

void AccessibilityTest::what_only_shows_offers_nothing_to_set_or_press_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("actions");

    // UI Automation gives every element but static text a value to set unless it is read-only,
    // and makes any action something to press. On AT-SPI the cells' focus action is how a
    // screen reader puts the keyboard on them, and Orca would say "read only" of the window.
    QTest::newRow("the window") << "window" << 0 << 0 << OnUiAutomation << !OnUiAutomation;
    QTest::newRow("the results table") << "table" << 0 << 0 << OnUiAutomation << !OnUiAutomation;
    QTest::newRow("a column header") << "cell" << -1 << 1 << true << false;
    QTest::newRow("a row header") << "cell" << 2 << 0 << true << !OnUiAutomation;
    QTest::newRow("a cell") << "cell" << 2 << 1 << true << !OnUiAutomation;
    QTest::newRow("a field, which takes a value") << "field" << 0 << 0 << false << true;
}

void AccessibilityTest::what_only_shows_offers_nothing_to_set_or_press()
{
    QFETCH(QString, what);
    QFETCH(int, row);
    QFETCH(int, column);
    QAccessibleInterface *shown = element(what, row, column);
    QTEST(bool(shown->state().readOnly), "readOnly");
    QTEST(shown->actionInterface() != nullptr, "actions");
}

// Each element that says it holds the keyboard, in the window's reading order, by name.
QStringList AccessibilityTest::keyboardHolders() const
{
    QStringList holders;
    const std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *element) {
        if (HoldsKeyboard(element))
            holders << element->text(QAccessible::Name);
        for (int index = 0; index < element->childCount(); ++index)
            visit(element->child(index));
    };
    visit(QAccessible::queryAccessibleInterface(form()));
    return holders;
}

void AccessibilityTest::one_element_holds_the_keyboard_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("holders");

    const QString field = QStringLiteral("Speed at 8000m");
    const QString cell = QStringLiteral("173 degrees, 0 knots");
    QTest::newRow("a field") << "SpinEdit3" << QList<int>{} << QStringList{field};
    // AT-SPI tells the table focused as well as its cell, as Orca has always heard it.
    QTest::newRow("a cell") << "SpinEdit3" << QList<int>{Qt::Key_F6}
                            << (OnUiAutomation ? QStringList{cell} : QStringList{QStringLiteral("Results"), cell});
    // With nothing inside holding it, UI Automation hears the window hold it, where AT-SPI
    // hears it active, the window the user is in.
    QTest::newRow("nothing inside") << "" << QList<int>{}
                                    << (OnUiAutomation ? QStringList{QStringLiteral("Quorvale")} : QStringList{});
}

void AccessibilityTest::one_element_holds_the_keyboard()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(QString, fieldName);
    QFETCH(QList<int>, keys);
    if (fieldName.isEmpty()) {
        QApplication::focusWidget()->clearFocus();
    } else {
        field(fieldName)->setFocus();
        for (const int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
    QVERIFY(form()->isActiveWindow());
    QTEST(keyboardHolders(), "holders");
    // AT-SPI's active window is the one the user is in, whatever holds the keyboard inside it.
    const bool active = QAccessible::queryAccessibleInterface(form())->state().active;
    QCOMPARE(active, !OnUiAutomation || fieldName.isEmpty());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
