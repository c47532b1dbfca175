// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Copying the table: the clipboard gets the cells as tab-separated text and
// the lower panel as a picture, by Ctrl+Shift+C from any field or by the
// panel's context menu, without disturbing the field being edited.

#include "FormFixture.h"
#include "WaylandLimits.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QOperatingSystemVersion>
#include <QSignalSpy>
#include <QTest>

namespace {

// Written with LF; the clipboard has the platform's own line ends.
QString WithPlatformLineEnds(QString text)
{
    // The text is taken by value, so the shared StartUpTable keeps its LF line ends however often
    // it is converted.
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

// The cells as a newly opened form shows them, in the form direction/speed for WIND. Every line
// ends in a line break, the last one too, and the comparisons are exact.
const QString StartUpTable = QStringLiteral("ALT\tWIND\tTEMP\n"
                                            "00\t173/0\t25\n"
                                            "01\t173/0\t23\n"
                                            "02\t173/0\t21\n"
                                            "07\t173/0\t12\n"
                                            "26\t173/0\t-27\n");

QStringList EntriesOf(const QMenu *menu)
{
    QStringList entries;
    // Separators are left out, so menus are compared by their entries alone and regrouping them
    // does not matter here.
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            entries << action->text();
    return entries;
}

} // namespace

// Each data row gets a form of its own: init opens it and cleanup closes it, so text, focus and
// selection left by one row cannot reach the next. The tests reach the widgets by object name
// through the fixture, which means that renaming a widget breaks them.
class CopyTableTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void copies_what_the_cells_show_as_text_and_picture_data();
    void copies_what_the_cells_show_as_text_and_picture();
    void shortcut_copies_from_every_field_and_leaves_it_alone_data();
    void shortcut_copies_from_every_field_and_leaves_it_alone();
    void plain_copy_in_a_field_still_copies_its_selection();
    void context_menus_offer_the_table_without_moving_focus_data();
    void context_menus_offer_the_table_without_moving_focus();

private:
    QAction *copyTable() const { return form()->findChild<QAction *>(QStringLiteral("ActionCopyTable")); }
};

void CopyTableTest::init()
{
    QVERIFY(open());
    // The clipboard outlives the form. Without clearing it, a copy that did nothing could pass on
    // the table left there by an earlier row.
    QGuiApplication::clipboard()->clear();
}

void CopyTableTest::cleanup()
{
    // A failed check returns from the test at once and can leave a context menu open. It is closed
    // here, before its form goes.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    close();
}

void CopyTableTest::copies_what_the_cells_show_as_text_and_picture_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("table");

    QTest::newRow("start-up") << "SpinEdit1" << "0" << StartUpTable;
    // 99 m/s is 192 knots, and the next two rows show the doubled speed, rounded on its own to 385
    // and not 384. The rows 07 and 26 do not depend on this field.
    QTest::newRow("three-digit speeds") << "SpinEdit1" << "99"
                                        << "ALT\tWIND\tTEMP\n00\t173/192\t25\n01\t173/385\t23\n02\t173/385\t21\n07\t173/0\t12\n26\t173/0\t-27\n";
    QTest::newRow("negative temperatures") << "SpinEdit7" << "-99"
                                           << "ALT\tWIND\tTEMP\n00\t173/0\t-99\n01\t173/0\t-101\n02\t173/0\t-103\n07\t173/0\t-112\n26\t173/0\t-151\n";
    QTest::newRow("temperature emptied: cells as they were") << "SpinEdit7" << "" << StartUpTable;
    // Unlike an empty field, which leaves the cells alone, a lone minus changes them: the column
    // starts at -99 and ends at -99 - 52 = -151.
    QTest::newRow("temperature holding a lone minus reads -99") << "SpinEdit7" << "-"
                                           << "ALT\tWIND\tTEMP\n00\t173/0\t-99\n01\t173/0\t-101\n02\t173/0\t-103\n07\t173/0\t-112\n26\t173/0\t-151\n";
    // With magnetic north read as 1 the offset is +1, so the direction goes from 180 to 181 in all
    // five rows.
    QTest::newRow("magnetic north emptied reads 1") << "SpinEdit8" << ""
                                                    << "ALT\tWIND\tTEMP\n00\t181/0\t25\n01\t181/0\t23\n02\t181/0\t21\n07\t181/0\t12\n26\t181/0\t-27\n";
}

void CopyTableTest::copies_what_the_cells_show_as_text_and_picture()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(QString, table);
    if (OnWayland())
        QSKIP(UsesTheClipboard);

    field(fieldName)->setText(text);
    // Triggering the action directly tests the copying alone. The shortcut and the menus that lead
    // to it have their own tests.
    copyTable()->trigger();

    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), WithPlatformLineEnds(table));

    const QWidget *panel = form()->findChild<QWidget *>(QStringLiteral("Shape1"));
    const QImage picture = qvariant_cast<QImage>(copied->imageData());
    // The picture is in device pixels: at a scale of 2 it is twice as wide and high as the panel's
    // logical size.
    QCOMPARE(picture.size(), panel->size() * form()->devicePixelRatio());
    // The form is grabbed, not the panel, so that whatever lies over the panel is in the picture
    // too. The geometry is relative to the panel's parent, so this relies on the panel being a
    // direct child of the form.
    const QImage onScreen = form()->grab(panel->geometry()).toImage();
    // QImage counts images of different formats as unequal, so both are brought to the same one,
    // which also leaves alpha out of the comparison.
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), onScreen.convertToFormat(QImage::Format_RGB32));
}

void CopyTableTest::shortcut_copies_from_every_field_and_leaves_it_alone_data()
{
    QTest::addColumn<QString>("fieldName");
    for (int number = 1; number <= 8; ++number) {
        const QString name = QStringLiteral("SpinEdit%1").arg(number);
        QTest::newRow(qPrintable(name)) << name;
    }
}

void CopyTableTest::shortcut_copies_from_every_field_and_leaves_it_alone()
{
    QFETCH(QString, fieldName);
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    TSpinEdit *edited = field(fieldName);
    edited->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edited->hasFocus());
    edited->setSelection(0, 1); // part of the text, so that a lost or widened selection shows
    const QString textBefore = edited->text();
    // The spy has to exist before the key is pressed, or a refusal during the key press would go
    // uncounted.
    QSignalSpy beeps(edited, &TSpinEdit::characterRefused);

    // The key goes to the field itself, so this also shows that the field lets the shortcut
    // through and does not treat it as a character to refuse.
    QTest::keyClick(edited, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(QGuiApplication::clipboard()->text(), WithPlatformLineEnds(StartUpTable));
    QCOMPARE(edited->text(), textBefore);
    QCOMPARE(edited->selectionStart(), 0);
    QCOMPARE(edited->selectedText(), textBefore.left(1));
    QVERIFY(edited->hasFocus());
    QCOMPARE(beeps.count(), 0);
}

void CopyTableTest::plain_copy_in_a_field_still_copies_its_selection()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    TSpinEdit *direction = field("SpinEdit4");
    direction->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(direction->hasFocus());
    direction->setSelection(0, 2);
    QTest::keyClick(direction, Qt::Key_C, Qt::ControlModifier);
    // The first two characters of the direction, not the table: Ctrl+C without Shift must stay
    // with the field.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("36"));
}

void CopyTableTest::context_menus_offer_the_table_without_moving_focus_data()
{
    QTest::addColumn<QPoint>("where"); // in the window
    QTest::addColumn<QStringList>("entries");

    const QStringList panelEntries = {"Copy table", "About Quorvale"};
    QTest::newRow("lower panel, between the cells") << QPoint(370, 300) << panelEntries;
    QTest::newRow("a direction cell on it") << QPoint(240, 270) << panelEntries;
    QTest::newRow("the header WIND on it") << QPoint(250, 170) << panelEntries;
    // An empty list stands for no menu at all, and the test takes a separate branch for it.
    QTest::newRow("upper panel: no menu") << QPoint(60, 40) << QStringList{};
    QTest::newRow("the picture: no menu") << QPoint(60, 300) << QStringList{};
    // Its own editing entries first, then the table and the about box.
    QTest::newRow("the field being edited") << QPoint(420, 70) << panelEntries;
}

void CopyTableTest::context_menus_offer_the_table_without_moving_focus()
{
    QFETCH(QPoint, where);
    QFETCH(QStringList, entries);
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);

    TSpinEdit *edited = field("SpinEdit7");
    // One character is selected from position 1, so the start-up text 25 has its 5 selected. The
    // checks at the end look for exactly this.
    QVERIFY(EditSelecting(edited, 1, 1));

    // The click is sent to the window, not to a chosen widget, so Qt itself finds what lies at the
    // point, as it does for a real click.
    QTest::mouseClick(form()->windowHandle(), Qt::RightButton, {}, where);

    if (entries.isEmpty()) {
        // There is no event to wait for when nothing should happen, so the test gives a menu a
        // short time to appear before checking that none did.
        QTest::qWait(50);
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    } else {
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        const auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        const QStringList shown = EntriesOf(menu);
        if (form()->childAt(where) == edited) {
            QVERIFY2(shown.size() > entries.size(), "the field's own entries are gone");
            // Only the tail is compared, because the field's own entries come from elsewhere and
            // their number is not fixed here.
            QCOMPARE(shown.mid(shown.size() - entries.size()), entries);
        } else {
            QCOMPARE(shown, entries);
        }
        // Named for a screen reader, with its shortcut.
        QAccessibleInterface *listed = QAccessible::queryAccessibleInterface(const_cast<QMenu *>(menu));
        QVERIFY(listed);
        // Counting back two from the end finds the table entry in both kinds of menu. This holds
        // as long as no separator stands between it and the last entry.
        QAccessibleInterface *entry = listed->child(listed->childCount() - int(entries.size()));
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Copy table"));
        // The shortcut is compared in its native spelling, which differs between platforms.
        QCOMPARE(entry->text(QAccessible::Accelerator), QKeySequence(QStringLiteral("Ctrl+Shift+C")).toString(QKeySequence::NativeText));
        const_cast<QMenu *>(menu)->close();
    }

    // Closing the menu may give the focus back only once pending events have run, so this check
    // retries. The selection is compared after that.
    QTRY_VERIFY(edited->hasFocus());
    QCOMPARE(QApplication::focusWidget(), edited);
    QCOMPARE(edited->selectionStart(), 1);
    QCOMPARE(edited->selectedText(), QStringLiteral("5"));
}

QTEST_MAIN(CopyTableTest)
#include "tst_copytable.moc"
