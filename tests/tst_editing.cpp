// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormFixture.h"
#include "WaylandLimits.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>

using FieldTexts = QMap<QString, QString>;

namespace {

// Drives the form's number fields with simulated keys, pastes and window changes, then checks the
// texts, cells, focus and signals that result. The helpers here build key lists that data rows
// chain with +, and each _data slot fills the table that its namesake fetches row by row. Qt Test
// calls init() and cleanup() around each row, so each one runs between its own open() and close().
// Tests give a field the focus with the Tab reason, because that selects its text and lets the
// first key replace it.
QTestEventList Keys(const QString &typed)
{
    QTestEventList events;
    events.addKeyClicks(typed);
    return events;
}

// Needs an event list on its left, which is why rows without typed text begin with Keys(""): two
// bare Qt::Key values would not pick this operator. The list comes in by value, so the caller's
// own list does not grow.
QTestEventList operator+(QTestEventList events, Qt::Key key)
{
    events.addKeyClick(key);
    return events;
}

// Sends only the first combination of the sequence, split the way addKeyClick() takes it:
// Shift+Tab becomes Key_Tab with the Shift modifier.
QTestEventList operator+(QTestEventList events, const QKeySequence &chord)
{
    events.addKeyClick(Qt::Key(chord[0].key()), chord[0].keyboardModifiers());
    return events;
}

} // namespace

// QObject has to be the first base for moc. Qt Test runs the private slots as tests, so a helper
// such as beeps() belongs in the plain private section.
class EditingTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keyboard_sequences_data();
    void keyboard_sequences();
    void stepping_past_a_bound_fires_no_change();
    void enter_selects_the_next_fields_whole_text();
    void each_field_keeps_its_length_and_resets_when_left_empty_data();
    void each_field_keeps_its_length_and_resets_when_left_empty();
    void paste_is_cut_to_the_maximum_length_data();
    void paste_is_cut_to_the_maximum_length();
    void other_window_or_popup_is_not_leaving_data();
    void other_window_or_popup_is_not_leaving();

private:
    // Sums over the spies of the whole form, so a row's count includes refusals in whichever field
    // had the focus when a key arrived.
    int beeps() const
    {
        qsizetype total = 0;
        for (const auto &refusals : m_refusals)
            total += refusals->size();
        return int(total);
    }

    // Held by shared pointer because a QSignalSpy cannot be copied.
    QList<std::shared_ptr<QSignalSpy>> m_refusals;
};

void EditingTest::init()
{
    // On failure this returns from init() and Qt Test leaves out the test function, so nothing
    // goes on to use form().
    QVERIFY(open());
    // Spies left from the previous row would otherwise add their old counts to beeps().
    m_refusals.clear();
    for (TSpinEdit *field : form()->findChildren<TSpinEdit *>())
        m_refusals << std::make_shared<QSignalSpy>(field, &TSpinEdit::characterRefused);
}

void EditingTest::cleanup()
{
    close();
}

// The fields column lists only the texts to check. The cells column lists the expected cells that
// override those shown at the start, so an empty one means that no cell may change.
void EditingTest::keyboard_sequences_data()
{
    QTest::addColumn<QString>("startField");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<CellTexts>("cells");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("beeps");

    const QKeySequence shiftTab(Qt::SHIFT | Qt::Key_Tab);
    const QKeySequence ctrlTab(Qt::CTRL | Qt::Key_Tab);

    QTest::newRow("digit replaces the selected text")
        << "SpinEdit1" << Keys("5") << FieldTexts{{"SpinEdit1", "5"}} << SpeedsAt10m("10", "19") << "SpinEdit1" << 0;
    // The cells still show the result for 5: an emptied speed is not read as 0 until leaving the
    // field writes the 0, as in the next row.
    QTest::newRow("emptied speed leaves its cells")
        << "SpinEdit1" << Keys("5") + Qt::Key_Backspace << FieldTexts{{"SpinEdit1", ""}} << SpeedsAt10m("10", "19")
        << "SpinEdit1" << 0;
    QTest::newRow("emptied speed gets 0 back on Tab")
        << "SpinEdit1" << Keys("5") + Qt::Key_Backspace + Qt::Key_Tab << FieldTexts{{"SpinEdit1", "0"}}
        << SpeedsAt10m("0", "0") << "SpinEdit2" << 0;
    // Backspace alone clears 353, since entering selected it. Unlike an emptied speed this one is
    // recalculated, with 1: the expected cells fit direction + 180 + magnetic north, here 360 +
    // 180 + 1 = 541, less 360 is 181.
    QTest::newRow("emptied magnetic north reads 1")
        << "SpinEdit8" << Keys("") + Qt::Key_Backspace << FieldTexts{{"SpinEdit8", ""}}
        << Directions("181", "181", "181") << "SpinEdit8" << 0;
    // An empty field gets its reset value, not its minimum of 1: 360 + 180 + 353 = 893, less 720
    // is 173.
    QTest::newRow("emptied magnetic north gets 353 back, Tab wraps")
        << "SpinEdit8" << Keys("") + Qt::Key_Backspace + Qt::Key_Tab << FieldTexts{{"SpinEdit8", "353"}}
        << Directions("173", "173", "173") << "SpinEdit1" << 0;
    // The cells do not move because 0 and 360 are the same direction: 0 + 180 + 353 = 533, less
    // 360 is 173.
    QTest::newRow("direction 0 while typing")
        << "SpinEdit4" << Keys("0") << FieldTexts{{"SpinEdit4", "0"}} << Directions("173", "173", "173")
        << "SpinEdit4" << 0;
    // Limits are applied on leaving, not while typing. 0 rises to the minimum 1, and the cell
    // follows to 174.
    QTest::newRow("direction 0 becomes 1 on leaving")
        << "SpinEdit4" << Keys("0") + Qt::Key_Tab << FieldTexts{{"SpinEdit4", "1"}}
        << Directions("174", "173", "173") << "SpinEdit5" << 0;
    // A value beyond the maximum counts in full while it is typed: 400 + 180 + 353 = 933, less 720
    // is 213.
    QTest::newRow("direction 400 while typing")
        << "SpinEdit5" << Keys("400") << FieldTexts{{"SpinEdit5", "400"}} << Directions("173", "213", "173")
        << "SpinEdit5" << 0;
    QTest::newRow("direction 400 becomes 360 on leaving")
        << "SpinEdit5" << Keys("400") + Qt::Key_Tab << FieldTexts{{"SpinEdit5", "360"}}
        << Directions("173", "173", "173") << "SpinEdit6" << 0;
    // The rows show the typed value less 0, 2, 4, 13 and 52, and the limit of 99 takes effect only
    // on leaving.
    QTest::newRow("temperature 999 while typing")
        << "SpinEdit7" << Keys("999") << FieldTexts{{"SpinEdit7", "999"}}
        << InRows("temperature", {"999", "997", "995", "986", "947"}) << "SpinEdit7" << 0;
    QTest::newRow("temperature 999 becomes 99 on leaving")
        << "SpinEdit7" << Keys("999") + Qt::Key_Tab << FieldTexts{{"SpinEdit7", "99"}}
        << InRows("temperature", {"99", "97", "95", "86", "47"}) << "SpinEdit8" << 0;
    // A minus without digits is no number, so the cells use the field's minimum: 0 for a speed,
    // -99 for the temperature further down.
    QTest::newRow("lone minus reads the minimum")
        << "SpinEdit1" << Keys("-") << FieldTexts{{"SpinEdit1", "-"}} << SpeedsAt10m("0", "0") << "SpinEdit1" << 0;
    QTest::newRow("minus nine while typing")
        << "SpinEdit1" << Keys("-9") << FieldTexts{{"SpinEdit1", "-9"}} << SpeedsAt10m("-17", "-35") << "SpinEdit1" << 0;
    QTest::newRow("minus nine becomes 0 on leaving")
        << "SpinEdit1" << Keys("-9") + Qt::Key_Tab << FieldTexts{{"SpinEdit1", "0"}} << SpeedsAt10m("0", "0")
        << "SpinEdit2" << 0;
    QTest::newRow("lone minus left in temperature shows -99")
        << "SpinEdit7" << Keys("-") + Qt::Key_Tab << FieldTexts{{"SpinEdit7", "-99"}}
        << InRows("temperature", {"-99", "-101", "-103", "-112", "-151"}) << "SpinEdit8" << 0;
    QTest::newRow("lone decimal separator left in speed shows 0")
        << "SpinEdit2" << Keys(".") + Qt::Key_Tab << FieldTexts{{"SpinEdit2", "0"}} << CellTexts{{Cell("speed", "07"), "0"}}
        << "SpinEdit3" << 0;
    // The step starts from -99, the value a lone minus stands for, and not from 0.
    QTest::newRow("Up from a lone minus steps from the minimum")
        << "SpinEdit7" << Keys("-") + Qt::Key_Up << FieldTexts{{"SpinEdit7", "-98"}}
        << InRows("temperature", {"-98", "-100", "-102", "-111", "-150"}) << "SpinEdit7" << 0;
    QTest::newRow("Down steps and keeps the focus")
        << "SpinEdit8" << Keys("") + Qt::Key_Down + Qt::Key_Down << FieldTexts{{"SpinEdit8", "351"}}
        << Directions("171", "171", "171") << "SpinEdit8" << 0;
    QTest::newRow("Down at the minimum stays")
        << "SpinEdit2" << Keys("") + Qt::Key_Down << FieldTexts{{"SpinEdit2", "0"}} << CellTexts{{Cell("speed", "07"), "0"}}
        << "SpinEdit2" << 0;
    QTest::newRow("letter refused with a beep")
        << "SpinEdit3" << Keys("a") << FieldTexts{{"SpinEdit3", "0"}} << CellTexts{{Cell("speed", "26"), "0"}} << "SpinEdit3" << 1;
    // The space and the x are refused with one signal each, and the digits around them join to 12.
    QTest::newRow("space and letters each beep")
        << "SpinEdit7" << Keys("1 x2") << FieldTexts{{"SpinEdit7", "12"}} << InRows("temperature", {"12", "10", "8", "-1", "-40"})
        << "SpinEdit7" << 2;
    // A digit that no longer fits is dropped without characterRefused, so the count stays 0.
    QTest::newRow("third digit of a speed is cut by the length limit")
        << "SpinEdit1" << Keys("123") << FieldTexts{{"SpinEdit1", "12"}} << SpeedsAt10m("23", "47") << "SpinEdit1" << 0;
    QTest::newRow("Enter moves on silently")
        << "SpinEdit1" << Keys("3") + Qt::Key_Return << FieldTexts{{"SpinEdit1", "3"}} << SpeedsAt10m("6", "12")
        << "SpinEdit2" << 0;
    QTest::newRow("keypad Enter moves on too") << "SpinEdit5" << Keys("") + Qt::Key_Enter << FieldTexts{} << CellTexts{}
                                                << "SpinEdit6" << 0;
    QTest::newRow("Enter in the last field returns to the first")
        << "SpinEdit8" << Keys("") + Qt::Key_Return << FieldTexts{} << CellTexts{} << "SpinEdit1" << 0;
    // From SpinEdit3 the focus passes 4 to 8, then 1 and 2, and the eighth Enter is back at 3.
    QTest::newRow("eight Enters walk the whole ring")
        << "SpinEdit3"
        << Keys("") + Qt::Key_Return + Qt::Key_Return + Qt::Key_Return + Qt::Key_Return + Qt::Key_Return
               + Qt::Key_Return + Qt::Key_Return + Qt::Key_Return
        << FieldTexts{} << CellTexts{} << "SpinEdit3" << 0;
    QTest::newRow("Shift+Tab wraps back to the last field")
        << "SpinEdit1" << Keys("") + shiftTab << FieldTexts{} << CellTexts{} << "SpinEdit8" << 0;
    QTest::newRow("Ctrl+Tab does not move the focus")
        << "SpinEdit4" << Keys("") + ctrlTab << FieldTexts{{"SpinEdit4", "360"}} << CellTexts{} << "SpinEdit4" << 0;
}

void EditingTest::keyboard_sequences()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(QString, startField);
    QFETCH(QTestEventList, events);
    QFETCH(FieldTexts, fields);
    QFETCH(CellTexts, cells);
    QFETCH(QString, focus);
    QFETCH(int, beeps);

    // Taken before any key is sent. Comparing the full set afterwards also catches a cell that
    // changed though the row does not name it.
    CellTexts expectedCells = cellTexts();
    expectedCells.insert(cells);
    field(startField)->setFocus(Qt::TabFocusReason);
    events.simulate(nullptr); // to whichever field has the focus, as real keys go

    for (auto [name, text] : fields.asKeyValueRange())
        QCOMPARE(field(name)->text(), text);
    QCOMPARE(cellTexts(), expectedCells);
    QCOMPARE(QApplication::focusWidget(), field(focus));
    // The local beeps from QFETCH hides the method, hence this->.
    QCOMPARE(this->beeps(), beeps);
}

// Runs on Wayland too: the key is sent straight to the field, and no check depends on which widget
// has the focus.
void EditingTest::stepping_past_a_bound_fires_no_change()
{
    TSpinEdit *direction = field("SpinEdit4");
    direction->setFocus(Qt::TabFocusReason);
    QSignalSpy changes(direction, &TSpinEdit::textChanged);
    QSignalSpy keyDowns(direction, &TSpinEdit::keyDown);
    // The field starts at its maximum, 360, so Up has no further value to step to.
    QTest::keyClick(direction, Qt::Key_Up);
    QCOMPARE(direction->text(), QStringLiteral("360"));
    QCOMPARE(changes.size(), 0);
    QCOMPARE(keyDowns.size(), 1); // the key-down handler still ran, after the step
}

void EditingTest::enter_selects_the_next_fields_whole_text()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    // Two digits, so that a selection of only part of the text would show.
    field("SpinEdit1")->setText(QStringLiteral("42"));
    field("SpinEdit8")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field("SpinEdit8"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), field("SpinEdit1"));
    QCOMPARE(field("SpinEdit1")->selectedText(), QStringLiteral("42"));
}

void EditingTest::each_field_keeps_its_length_and_resets_when_left_empty_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<int>("maximumLength");
    QTest::addColumn<QString>("resetText");

    QTest::newRow("speed at 10m") << "SpinEdit1" << 2 << "0";
    QTest::newRow("speed at 2000m") << "SpinEdit2" << 2 << "0";
    QTest::newRow("speed at 8000m") << "SpinEdit3" << 2 << "0";
    QTest::newRow("direction at 10m") << "SpinEdit4" << 3 << "360";
    QTest::newRow("direction at 2000m") << "SpinEdit5" << 3 << "360";
    QTest::newRow("direction at 8000m") << "SpinEdit6" << 3 << "360";
    QTest::newRow("temperature") << "SpinEdit7" << 3 << "25";
    QTest::newRow("magnetic north") << "SpinEdit8" << 3 << "353";
}

// Typed as a user types: ones beyond the length are taken no further; emptied
// and left with Tab, the field shows its reset value again.
void EditingTest::each_field_keeps_its_length_and_resets_when_left_empty()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(QString, fieldName);
    QFETCH(int, maximumLength);
    QFETCH(QString, resetText);

    TSpinEdit *typedInto = field(fieldName);
    typedInto->setFocus(Qt::TabFocusReason);
    // Four digits are more than either maximum length, 2 or 3, can hold.
    QTest::keyClicks(typedInto, QStringLiteral("1111"));
    QCOMPARE(typedInto->text(), QString(maximumLength, u'1'));

    // Selecting all first lets a single Backspace empty the field, whatever its length.
    QTest::keyClick(typedInto, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(typedInto, Qt::Key_Backspace);
    QCOMPARE(typedInto->text(), QString());
    QTest::keyClick(typedInto, Qt::Key_Tab);
    // The reset happens on leaving, so the text below means something only once the focus has
    // moved.
    QVERIFY(!typedInto->hasFocus());
    QCOMPARE(typedInto->text(), resetText);
}

void EditingTest::paste_is_cut_to_the_maximum_length_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellTexts>("cells");

    QTest::newRow("long number into a speed") << "SpinEdit1" << "12345" << "12" << SpeedsAt10m("23", "47");
    QTest::newRow("long number into a direction") << "SpinEdit4" << "98765" << "987" << Directions("80", "173", "173");
    // Typed letters are refused, but pasted ones stay in the field. "abc" is no number, so the
    // cells use the minimum, -99.
    QTest::newRow("letters into temperature read -99")
        << "SpinEdit7" << "abcdef" << "abc" << InRows("temperature", {"-99", "-101", "-103", "-112", "-151"});
    // "$1F" is read as hexadecimal 31: 360 + 180 + 31 = 571, less 360 is 211.
    QTest::newRow("hex into magnetic north") << "SpinEdit8" << "$1F" << "$1F" << Directions("211", "211", "211");
}

void EditingTest::paste_is_cut_to_the_maximum_length()
{
    if (OnWayland())
        QSKIP(UsesTheClipboard);
    QFETCH(QString, fieldName);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(CellTexts, cells);

    CellTexts expectedCells = cellTexts();
    expectedCells.insert(cells);
    QApplication::clipboard()->setText(pasted);
    // The Tab reason selects the old text, so the paste replaces it instead of being inserted
    // beside it.
    field(fieldName)->setFocus(Qt::TabFocusReason);
    QTest::keySequence(field(fieldName), QKeySequence::Paste);
    QCOMPARE(field(fieldName)->text(), text);
    QCOMPARE(cellTexts(), expectedCells);
}

void EditingTest::other_window_or_popup_is_not_leaving_data()
{
    QTest::addColumn<bool>("popup");
    QTest::newRow("another window") << false;
    QTest::newRow("a popup menu") << true;
}

void EditingTest::other_window_or_popup_is_not_leaving()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(bool, popup);
    TSpinEdit *temperature = field("SpinEdit7");
    temperature->setFocus(Qt::TabFocusReason);
    // A lone minus gives a wrong exit away: really leaving the field would turn it into -99.
    QTest::keyClicks(temperature, "-");
    // Created after the field is entered and typed into, so it counts only exits from here on.
    QSignalSpy exits(temperature, &TSpinEdit::exited);

    if (popup) {
        QMenu menu;
        menu.addAction(QStringLiteral("Paste"));
        // popup() returns at once, unlike exec(), so the checks below run while the menu is open.
        menu.popup(temperature->mapToGlobal(QPoint(0, temperature->height())));
        QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
        QCOMPARE(temperature->text(), QStringLiteral("-")); // not written back while away
        menu.close();
    } else {
        // Lives only in this block, so it is gone before the form is activated again.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(temperature->text(), QStringLiteral("-")); // not written back while away
    }

    form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form()));
    // The focus may come back a little after the window becomes active, hence the retrying
    // comparison.
    QTRY_COMPARE(QApplication::focusWidget(), temperature);
    QCOMPARE(temperature->text(), QStringLiteral("-"));
    QCOMPARE(temperature->selectedText(), QString()); // coming back is not entering anew
    QCOMPARE(exits.size(), 0);
}

// Creates the QApplication that the widgets, the clipboard and the popup need before any slot
// runs.
QTEST_MAIN(EditingTest)
#include "tst_editing.moc"
