// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields' text as dictation, braille displays and on-screen keyboards
// edit it: through the accessibility interface, and with the result a user
// would have got by selecting the same part and typing the same text.

#include "FormFixture.h"

#include <QAccessible>
#include <QSignalSpy>

namespace {

// One call a tool makes on the editable text: an insertion at start, a
// deletion or a replacement of start up to end.
struct ToolEdit
{
    // The enumerators share their names with the functions below that build the edits. Being
    // scoped to the struct, they leave a bare Delete to mean the function and ToolEdit::Delete to
    // mean the kind.
    enum Kind { Insert, Delete, Replace } kind;
    int start;
    // Exclusive: start 1 and end 2 in 353 cover the 5 alone. An insertion repeats its start here,
    // and applyTo does not read it then.
    int end;
    QString text;

    // Hands the offsets on unchecked, so that a row can ask for a range past the end of the text,
    // such as 1 to 9 in 353. The pointer is not checked either; the caller does that.
    void applyTo(QAccessibleEditableTextInterface *editable) const
    {
        switch (kind) {
        case Insert:
            editable->insertText(start, text);
            break;
        case Delete:
            editable->deleteText(start, end);
            break;
        case Replace:
            editable->replaceText(start, end, text);
            break;
        }
    }
};

ToolEdit Insert(int offset, const QString &text)
{
    return {ToolEdit::Insert, offset, offset, text};
}

ToolEdit Delete(int start, int end)
{
    return {ToolEdit::Delete, start, end, {}};
}

ToolEdit Replace(int start, int end, const QString &text)
{
    return {ToolEdit::Replace, start, end, text};
}

// One call a tool makes to move the cursor or the selection, as a braille
// display's routing keys or a screen reader's selection commands do.
struct ToolMove
{
    // Select and AddSelection read both offsets, MoveCursor reads start alone and RemoveSelection
    // neither.
    enum Kind { Select, AddSelection, RemoveSelection, MoveCursor } kind;
    int start;
    int end;

    void applyTo(QAccessibleTextInterface *text) const
    {
        switch (kind) {
        case Select:
            // The interface numbers its selections, but a line edit has one at the most, hence
            // index 0 here and in the removal below.
            text->setSelection(0, start, end);
            break;
        case AddSelection:
            text->addSelection(start, end);
            break;
        case RemoveSelection:
            text->removeSelection(0);
            break;
        case MoveCursor:
            text->setCursorPosition(start);
            break;
        }
    }
};

// Qt's accessibility cache owns the interface and drops it with the widget: use it while the field
// lives, and do not delete it.
QAccessibleInterface *Accessible(TSpinEdit *field)
{
    return QAccessible::queryAccessibleInterface(field);
}

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, after the types and
// outside their namespace. It lets a QVariant carry an edit from a data row to QFETCH.
Q_DECLARE_METATYPE(ToolEdit)
Q_DECLARE_METATYPE(ToolMove)

class AccessibleTextTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup round each data row, not once for a whole function, so a row
    // works on a form opened for it and not on what the row before typed.
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    // Qt Test finds a test's rows by name: the test's own name with _data added. Rename the two
    // together, or the QFETCH calls find no data.
    void tool_edit_leaves_what_typing_would_data();
    void tool_edit_leaves_what_typing_would();
    void tool_edit_is_undone_as_typing_is();
    void tool_moves_the_cursor_and_selection_data();
    void tool_moves_the_cursor_and_selection();
    void tool_text_out_of_range_is_brought_in_on_leaving_data();
    void tool_text_out_of_range_is_brought_in_on_leaving();
};

void AccessibleTextTest::tool_edit_leaves_what_typing_would_data()
{
    // The rows start from a wholly selected text, so cursor and selected say what the call did to
    // that selection. The cells column names just the cells that change; CellTexts{} means that
    // none does.
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<ToolEdit>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("changes");
    QTest::addColumn<CellTexts>("cells");

    // Magnetic north 353, three digits at the most; the temperature 25, three; a speed 0, two.
    QTest::newRow("delete the 5 of 353")
        << "SpinEdit8" << Delete(1, 2) << "33" << 1 << "" << 0 << 1 << Directions("213", "213", "213");
    // The cells show magnetic north's text turned by 180: here 53 + 180 = 233, and further down,
    // for 343, 343 - 180 = 163. Emptied, the field reads 1 and gives 181.
    QTest::newRow("delete the first 3 of 353")
        << "SpinEdit8" << Delete(0, 1) << "53" << 0 << "" << 0 << 1 << Directions("233", "233", "233");
    QTest::newRow("delete the last 3 of 353")
        << "SpinEdit8" << Delete(2, 3) << "35" << 2 << "" << 0 << 1 << Directions("215", "215", "215");
    QTest::newRow("delete the whole of 353: empty reads 1")
        << "SpinEdit8" << Delete(0, 3) << "" << 0 << "" << 0 << 1 << Directions("181", "181", "181");
    QTest::newRow("delete from the 5 to past the end of 353")
        << "SpinEdit8" << Delete(1, 9) << "3" << 1 << "" << 0 << 1 << Directions("183", "183", "183");
    // An empty range signals no change, yet it is not without effect: the selection goes and the
    // cursor moves to the offset.
    QTest::newRow("delete nothing between the 2 and the 5 of 25")
        << "SpinEdit7" << Delete(1, 1) << "25" << 1 << "" << 0 << 0 << CellTexts{};
    QTest::newRow("delete the whole of 25: the cells stay")
        << "SpinEdit7" << Delete(0, 2) << "" << 0 << "" << 0 << 1 << CellTexts{};

    // The five cells lie 0, 2, 4, 13 and 52 below the field's text: 125, 123, 121, 112 and 73
    // here. The same steps hold for the other temperature rows.
    QTest::newRow("insert 1 before 25") << "SpinEdit7" << Insert(0, "1") << "125" << 1 << "" << 0 << 1
                                        << InRows("temperature", {"125", "123", "121", "112", "73"});
    QTest::newRow("insert 1 between the 2 and the 5 of 25")
        << "SpinEdit7" << Insert(1, "1") << "215" << 2 << "" << 0 << 1
        << InRows("temperature", {"215", "213", "211", "202", "163"});
    QTest::newRow("insert 1 after 25") << "SpinEdit7" << Insert(2, "1") << "251" << 3 << "" << 0 << 1
                                       << InRows("temperature", {"251", "249", "247", "238", "199"});
    QTest::newRow("insert 1 past the end of 25: at its end")
        << "SpinEdit7" << Insert(5, "1") << "251" << 3 << "" << 0 << 1
        << InRows("temperature", {"251", "249", "247", "238", "199"});
    QTest::newRow("insert a minus before 25") << "SpinEdit7" << Insert(0, "-") << "-25" << 1 << "" << 0 << 1
                                              << InRows("temperature", {"-25", "-27", "-29", "-38", "-77"});
    // An insertion does not overwrite the selected text, as a typed key would: 353 still counts in
    // full against the three places. What finds no room is dropped without a beep.
    QTest::newRow("insert 1 into the full 353: nothing fits")
        << "SpinEdit8" << Insert(0, "1") << "353" << 0 << "" << 0 << 0 << CellTexts{};
    QTest::newRow("insert 123 before a speed's 0: only the 1 fits")
        << "SpinEdit1" << Insert(0, "123") << "10" << 1 << "" << 0 << 1 << SpeedsAt10m("19", "39");
    // When nothing of the text is accepted, the field is left as it was before the call, with 25
    // still selected and the cursor behind it.
    QTest::newRow("insert a letter into 25: refused with a beep")
        << "SpinEdit7" << Insert(1, "x") << "25" << 2 << "25" << 1 << 0 << CellTexts{};
    // Refusal goes character by character: the space is left out with one beep, and the 1 behind
    // it still goes in.
    QTest::newRow("insert a space and 1 after 25: the space beeps")
        << "SpinEdit7" << Insert(2, " 1") << "251" << 3 << "" << 1 << 1
        << InRows("temperature", {"251", "249", "247", "238", "199"});
    QTest::newRow("insert 1 and a line break after 25: the line break beeps")
        << "SpinEdit7" << Insert(2, "1\n") << "251" << 3 << "" << 1 << 1
        << InRows("temperature", {"251", "249", "247", "238", "199"});

    QTest::newRow("replace the 5 of 353 with 4")
        << "SpinEdit8" << Replace(1, 2, "4") << "343" << 2 << "" << 0 << 1 << Directions("163", "163", "163");
    QTest::newRow("replace the first 3 of 353 with 1")
        << "SpinEdit8" << Replace(0, 1, "1") << "153" << 1 << "" << 0 << 1 << Directions("333", "333", "333");
    QTest::newRow("replace the 53 of 353 with 1")
        << "SpinEdit8" << Replace(1, 3, "1") << "31" << 2 << "" << 0 << 1 << Directions("211", "211", "211");
    // Taking out the 5 frees one place of the three, so the 1 goes in and the 2 is dropped. Being
    // too long costs no beep; that is kept for characters refused.
    QTest::newRow("replace the 5 of 353 with 12: only the 1 fits")
        << "SpinEdit8" << Replace(1, 2, "12") << "313" << 2 << "" << 0 << 1 << Directions("133", "133", "133");
    QTest::newRow("replace the whole of 353 with 90")
        << "SpinEdit8" << Replace(0, 3, "90") << "90" << 2 << "" << 0 << 1 << Directions("270", "270", "270");
    QTest::newRow("replace the whole of 353 with 1234: three digits fit")
        << "SpinEdit8" << Replace(0, 3, "1234") << "123" << 3 << "" << 0 << 1 << Directions("303", "303", "303");
    QTest::newRow("replace the whole of 25 with -5") << "SpinEdit7" << Replace(0, 2, "-5") << "-5" << 2 << "" << 0 << 1
                                                     << InRows("temperature", {"-5", "-7", "-9", "-18", "-57"});
    QTest::newRow("replace the whole of a direction with 400: kept while editing")
        << "SpinEdit5" << Replace(0, 3, "400") << "400" << 3 << "" << 0 << 1 << Directions("173", "213", "173");
    // The old part goes only if something comes in its place. With x refused, the 5 and the
    // selection stay; in the row with 1x the accepted 1 is enough to replace it.
    QTest::newRow("replace the 5 of 353 with x: refused with a beep, the 5 stays")
        << "SpinEdit8" << Replace(1, 2, "x") << "353" << 3 << "353" << 1 << 0 << CellTexts{};
    QTest::newRow("replace the whole of 353 with abc: three beeps")
        << "SpinEdit8" << Replace(0, 3, "abc") << "353" << 3 << "353" << 3 << 0 << CellTexts{};
    QTest::newRow("replace the 5 of 353 with 1x: the 1 goes in, the x beeps")
        << "SpinEdit8" << Replace(1, 2, "1x") << "313" << 2 << "" << 1 << 1 << Directions("133", "133", "133");
}

// The field as the user meets it on entering, its whole text selected; then
// the tool's one call, and the field, its cells and the beeps as typing leaves them.
void AccessibleTextTest::tool_edit_leaves_what_typing_would()
{
    QFETCH(QString, fieldName);
    QFETCH(ToolEdit, edit);
    QFETCH(CellTexts, cells);

    TSpinEdit *edited = field(fieldName);
    edited->selectAll();
    // Every cell's text from before the edit, with the row's changes laid over it: a cell that
    // changes without being named in the row fails the comparison as well.
    CellTexts expectedCells = cellTexts();
    expectedCells.insert(cells);
    // Both spies start after the preparation and before the tool's call, so they count what the
    // call causes and nothing else.
    QSignalSpy beeps(edited, &TSpinEdit::characterRefused);
    QSignalSpy changes(edited, &TSpinEdit::textChanged);
    QAccessibleInterface *accessible = Accessible(edited);
    // applyTo calls straight through this pointer; a field without editable text has to fail here
    // rather than crash there.
    QVERIFY(accessible->editableTextInterface());
    edit.applyTo(accessible->editableTextInterface());

    QAccessibleTextInterface *text = accessible->textInterface();
    // Read through the interface and then from the field itself, against the same column: the tool
    // and the user must see one text.
    QTEST(text->text(0, text->characterCount()), "text");
    QTEST(edited->text(), "text");
    QTEST(text->cursorPosition(), "cursor");
    QTEST(edited->selectedText(), "selected");
    // size() gives a qsizetype, while the column holds an int; QTEST compares like types, hence
    // the cast.
    QTEST(int(beeps.size()), "beeps");
    QTEST(int(changes.size()), "changes");
    QCOMPARE(cellTexts(), expectedCells);
}

// Ctrl+Z takes back what the tool did, as it takes back what was typed.
void AccessibleTextTest::tool_edit_is_undone_as_typing_is()
{
    TSpinEdit *north = field("SpinEdit8");
    const CellTexts before = cellTexts();
    Accessible(north)->editableTextInterface()->replaceText(1, 2, QStringLiteral("4"));
    QCOMPARE(north->text(), QStringLiteral("343"));
    // A replacement takes characters out and puts others in, yet a single undo has to bring back
    // 353, not stop halfway at 33.
    QTest::keySequence(north, QKeySequence::Undo);
    QCOMPARE(north->text(), QStringLiteral("353"));
    QCOMPARE(cellTexts(), before);
}

void AccessibleTextTest::tool_moves_the_cursor_and_selection_data()
{
    QTest::addColumn<ToolMove>("move");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QList<int>>("told"); // the selection's offsets as the tool reads them back

    QTest::newRow("select the 53 of 353") << ToolMove{ToolMove::Select, 1, 3} << "53" << 3 << QList<int>{1, 3};
    QTest::newRow("select the first 3 of 353") << ToolMove{ToolMove::Select, 0, 1} << "3" << 1 << QList<int>{0, 1};
    QTest::newRow("add a selection over the 35 of 353")
        << ToolMove{ToolMove::AddSelection, 0, 2} << "35" << 2 << QList<int>{0, 2};
    // Dropping the selection leaves the cursor where selecting the whole text had put it, behind
    // the last digit.
    QTest::newRow("remove the selection") << ToolMove{ToolMove::RemoveSelection, 0, 0} << "" << 3 << QList<int>{};
    QTest::newRow("move the cursor between the 3 and the 5")
        << ToolMove{ToolMove::MoveCursor, 1, 1} << "" << 1 << QList<int>{};
    QTest::newRow("move the cursor to the start") << ToolMove{ToolMove::MoveCursor, 0, 0} << "" << 0 << QList<int>{};
}

// On magnetic north's 353, entered and so wholly selected: the field shows
// what the tool asked for, and tells it back.
void AccessibleTextTest::tool_moves_the_cursor_and_selection()
{
    QFETCH(ToolMove, move);
    TSpinEdit *north = field("SpinEdit8");
    north->selectAll();
    QAccessibleTextInterface *text = Accessible(north)->textInterface();
    move.applyTo(text);

    QTEST(north->selectedText(), "selected");
    QTEST(north->cursorPosition(), "cursor");
    QTEST(text->cursorPosition(), "cursor");
    QList<int> told;
    // Without a selection the loop does not run and told stays empty, which is what the rows with
    // an empty list expect. The -1 values would show up in told if the interface left the offsets
    // unset.
    for (int index = 0; index < text->selectionCount(); ++index) {
        int start = -1;
        int end = -1;
        text->selection(index, &start, &end);
        told << start << end;
    }
    QTEST(told, "told");
}

void AccessibleTextTest::tool_text_out_of_range_is_brought_in_on_leaving_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("put");
    QTest::addColumn<QString>("left");

    QTest::newRow("400 in a direction becomes 360") << "SpinEdit5" << "400" << "360";
    QTest::newRow("a lone minus in the temperature becomes -99") << "SpinEdit7" << "-" << "-99";
    // Empty differs from the lone minus above: the field goes back to the 353 it held and does not
    // take its minimum.
    QTest::newRow("emptied magnetic north gets 353 back") << "SpinEdit8" << "" << "353";
}

// While the field has the focus, the tool's text stays as put, as typed text
// does; leaving brings it into range.
void AccessibleTextTest::tool_text_out_of_range_is_brought_in_on_leaving()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(QString, fieldName);
    QFETCH(QString, put);
    TSpinEdit *edited = field(fieldName);
    // The field must really have the focus here, or the Tab below would not make it leave and
    // nothing would be brought into range.
    QVERIFY(EditSelecting(edited, 0, 0));
    Accessible(edited)->editableTextInterface()->replaceText(0, int(edited->text().size()), put);
    QCOMPARE(edited->text(), put);
    QTest::keyClick(edited, Qt::Key_Tab);
    // Checked before the text, so that a Tab that failed to move the focus is reported as such and
    // not as a wrong range check.
    QVERIFY(!edited->hasFocus());
    QTEST(edited->text(), "left");
}

QTEST_MAIN(AccessibleTextTest)
#include "tst_accessibletext.moc"
