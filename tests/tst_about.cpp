// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "About Quorvale": a small box with the version, the licence and where the
// source is, that a screen reader reads and that leaves the window's focus as
// it found it.

#include "FormFixture.h"
#include "WaylandLimits.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

// Each test works on a form of its own, opened in init() and closed in cleanup(), through the
// helpers inherited from the fixture.
class AboutTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void names_the_version_the_licence_and_the_source();
    void is_read_by_a_screen_reader();
    void closing_it_gives_the_field_back_as_it_was_data();
    void closing_it_gives_the_field_back_as_it_was();

private:
    // Triggers the action as the menu would, then looks for the box among the form's children.
    // This works only while trigger() returns with the box still open. The result is null when no
    // box appeared, so callers check it first.
    QMessageBox *openAbout() const
    {
        form()->findChild<QAction *>(QStringLiteral("ActionAbout"))->trigger();
        return form()->findChild<QMessageBox *>();
    }
};

void AboutTest::init()
{
    QVERIFY(open());
}

void AboutTest::cleanup()
{
    close();
}

void AboutTest::names_the_version_the_licence_and_the_source()
{
    const QMessageBox *box = openAbout();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("About Quorvale"));
    const QString version = QStringLiteral(QUORVALE_VERSION);
    // The line break right after the version makes the version end the first line; a longer
    // version that merely begins the same would not pass.
    QVERIFY2(box->text().startsWith(QStringLiteral("Quorvale ") + version + u'\n'), qPrintable(box->text()));
    QVERIFY(box->text().contains(QStringLiteral("GNU General Public License, version 3 or (at your option) any later "
                                                "version")));
    QVERIFY(box->text().contains(QStringLiteral("quorvale-") + version + QStringLiteral(".tar.xz")));
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
}

void AboutTest::is_read_by_a_screen_reader()
{
    QMessageBox *box = openAbout();
    QVERIFY(box);
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(box);
    QVERIFY(dialog);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("About Quorvale"));
    QCOMPARE(dialog->text(QAccessible::Description), box->text());
    // The text itself, as a label a reader can walk to, and the button that closes the box.
    QStringList texts;
    // Walks the accessible tree breadth first: an element is taken from the front, its name noted,
    // and its children are put at the back until nothing is left.
    QList<QAccessibleInterface *> unread = {dialog};
    while (!unread.isEmpty()) {
        QAccessibleInterface *element = unread.takeFirst();
        texts << element->text(QAccessible::Name);
        for (int index = 0; index < element->childCount(); ++index)
            unread << element->child(index);
    }
    QVERIFY2(texts.contains(box->text()), qPrintable(texts.join(u'|')));
    QVERIFY2(texts.contains(QStringLiteral("OK")), qPrintable(texts.join(u'|')));
}

void AboutTest::closing_it_gives_the_field_back_as_it_was_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter on OK") << int(Qt::Key_Return);
}

void AboutTest::closing_it_gives_the_field_back_as_it_was()
{
    QFETCH(int, key);
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);

    TSpinEdit *edited = field("SpinEdit7");
    // Selects one character from position 1, the "5" of "25". A partial selection shows that focus
    // came back without selecting the text anew.
    QVERIFY(EditSelecting(edited, 1, 1));
    const CellTexts before = cellTexts();

    QMessageBox *box = openAbout();
    QVERIFY(box);
    // Activation comes from the window system a little later, so the key must wait for it. It then
    // goes to whichever widget in the box has the focus.
    QTRY_COMPARE(QApplication::activeWindow(), box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Waits until the box no longer exists as a child, not just until it is hidden.
    QTRY_COMPARE(form()->findChild<QMessageBox *>(), nullptr);

    // The focus has to be back before the selection, the text and the cells are compared with what
    // they were.
    QTRY_COMPARE(QApplication::focusWidget(), edited);
    QCOMPARE(edited->selectedText(), QStringLiteral("5"));
    QCOMPARE(edited->text(), QStringLiteral("25"));
    QCOMPARE(cellTexts(), before);
}

QTEST_MAIN(AboutTest)
#include "tst_about.moc"
