// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop with a dark style hands every program a dark palette. The window
// keeps its own light look where it paints, and every caption, cell and field
// must still read: at least 4.5 to 1 against what lies behind it, measured
// on the pixels actually painted. The fields' selection and focused outline
// take the desktop's highlight, light or dark, in the nearest of its shades
// that reads on them.

#include "Contrast.h"
#include "FormFixture.h"
#include "ColourSearch.h"
#include "Rendering.h"
#include "WaylandLimits.h"

#include <QApplication>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>

namespace {

// Much like the dark palettes of the common desktops, with a light highlight
// whose own highlighted text (near-white) reads poorly on it.
QPalette DarkDesktop()
{
    QPalette dark(QColor(0xfc, 0xfc, 0xfc), QColor(0x31, 0x36, 0x3b), QColor(0x4d, 0x53, 0x59),
                  QColor(0x1b, 0x1e, 0x20), QColor(0x2a, 0x2e, 0x32), QColor(0xfc, 0xfc, 0xfc), Qt::white,
                  QColor(0x1b, 0x1e, 0x20), QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    dark.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    return dark;
}

// A light desktop's palette, with Qt's own default highlight.
QPalette LightDesktop()
{
    QPalette light(QColor(0xef, 0xef, 0xef));
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    return light;
}

QPalette WithHighlight(QPalette desktop, const QColor &highlight)
{
    desktop.setColor(QPalette::Highlight, highlight);
    return desktop;
}

enum class Painted { Text, SelectedText, Caret, Outline, FocusedOutline };

} // namespace

Q_DECLARE_METATYPE(Painted)

class DarkPaletteTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void everything_painted_reads_against_what_lies_behind_it_data();
    void everything_painted_reads_against_what_lies_behind_it();
    void selection_follows_the_desktops_highlight_when_it_changes();
    void selection_is_the_nearest_readable_shade_of_the_desktops_highlight_data() { desktopHighlights(); }
    void selection_is_the_nearest_readable_shade_of_the_desktops_highlight();
    void focused_outline_is_that_shade_and_any_other_dark_grey_data() { desktopHighlights(); }
    void focused_outline_is_that_shade_and_any_other_dark_grey();

private:
    static void desktopHighlights();
    // The fields whose highlight is not the one expected, with theirs; empty when there are none.
    QString highlightsOtherThan(const QColor &selection) const;
    // Inside the outline and left of the buttons: where a field shows its text.
    QRect textRoom(const TSpinEdit *field) const;
    QString describe(const QColor &ink, const QColor &background) const;
};

void DarkPaletteTest::initTestCase()
{
    QApplication::setPalette(DarkDesktop());
    // A caret that never blinks off, so that every rendering shows it.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QVERIFY(open());
}

void DarkPaletteTest::cleanupTestCase()
{
    close();
}

QRect DarkPaletteTest::textRoom(const TSpinEdit *field) const
{
    return DeviceRectOf(field, form(), 1).adjusted(1, 1, -1 - TSpinEdit::ButtonWidth, -1);
}

QString DarkPaletteTest::describe(const QColor &ink, const QColor &background) const
{
    return QStringLiteral("%1 on %2: %3 to 1").arg(ink.name(), background.name()).arg(ContrastRatio(ink, background), 0, 'f', 2);
}

void DarkPaletteTest::everything_painted_reads_against_what_lies_behind_it_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Painted>("painted");

    // Not the hover tag: it is white over the sky picture, as the layout has it.
    for (const TLabel *label : CaptionsAndCells(form()))
        QTest::addRow("%s \"%s\"", qPrintable(label->objectName()), qPrintable(label->text()))
            << label->objectName() << Painted::Text;
    for (const TSpinEdit *field : form()->findChildren<TSpinEdit *>()) {
        const QByteArray name = field->objectName().toLatin1();
        QTest::addRow("%s text", name.data()) << field->objectName() << Painted::Text;
        QTest::addRow("%s selected text", name.data()) << field->objectName() << Painted::SelectedText;
        QTest::addRow("%s caret", name.data()) << field->objectName() << Painted::Caret;
        QTest::addRow("%s outline", name.data()) << field->objectName() << Painted::Outline;
        QTest::addRow("%s outline with the focus", name.data()) << field->objectName() << Painted::FocusedOutline;
    }
}

void DarkPaletteTest::everything_painted_reads_against_what_lies_behind_it()
{
    QFETCH(QString, name);
    QFETCH(Painted, painted);

    TSpinEdit *edited = field(name);
    if (edited) {
        const bool focused = painted != Painted::Text && painted != Painted::Outline;
        if (focused && OnWayland())
            QSKIP(NeedsAnActiveWindow);
        TSpinEdit *another = field(name == QLatin1String("SpinEdit1") ? "SpinEdit2" : "SpinEdit1");
        (focused ? edited : another)->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(edited->hasFocus(), focused);
        if (painted == Painted::SelectedText)
            edited->selectAll();
    }
    // The caret alone in its field.
    const QString shown = edited ? edited->text() : QString();
    if (painted == Painted::Caret)
        edited->clear();
    const QImage image = RenderedAt(form(), 1);
    if (painted == Painted::Caret)
        edited->setText(shown);

    QColor ink;
    QColor background;
    if (!edited) {
        const QRect box = DeviceRectOf(label(name), form(), 1);
        background = MostCommonColour(image, box);
        ink = MostContrasting(image, box, background);
    } else if (painted == Painted::Outline || painted == Painted::FocusedOutline) {
        const QRect outer = DeviceRectOf(edited, form(), 1);
        ink = QColor::fromRgb(image.pixel(outer.topLeft()));
        const QColor panel = QColor::fromRgb(image.pixel(outer.topLeft() - QPoint(1, 1)));
        const QColor inside = QColor::fromRgb(image.pixel(outer.topLeft() + QPoint(1, 1)));
        QVERIFY2(ContrastRatio(ink, panel) >= TSpinEdit::MinimumContrast, qPrintable(describe(ink, panel)));
        background = inside;
    } else if (painted == Painted::SelectedText) {
        background = edited->palette().color(QPalette::Active, QPalette::Highlight);
        QRect selection;
        const QRect room = textRoom(edited);
        for (int y = room.top(); y <= room.bottom(); ++y)
            for (int x = room.left(); x <= room.right(); ++x)
                if (image.pixel(x, y) == background.rgb())
                    selection |= QRect(x, y, 1, 1);
        QVERIFY2(!selection.isEmpty(), "no selection painted");
        ink = MostContrasting(image, selection, background);
    } else {
        const QRect room = textRoom(edited);
        background = MostCommonColour(image, room);
        ink = MostContrasting(image, room, background);
        // Not a dark hole punched in the white panel.
        const QColor panel = QColor::fromRgb(image.pixel(DeviceRectOf(edited, form(), 1).topLeft() - QPoint(1, 1)));
        QCOMPARE(background, panel);
    }
    QVERIFY2(ink != background, "nothing painted");
    QVERIFY2(ContrastRatio(ink, background) >= TSpinEdit::MinimumContrast, qPrintable(describe(ink, background)));
}

// As when the desktop's theme arrives after the first frame, or the user
// picks another accent colour: the open window's fields take the new
// highlight as a window opened under it does. Qt hands the change to open
// windows through their event queues.
void DarkPaletteTest::selection_follows_the_desktops_highlight_when_it_changes()
{
    QPalette accent = DarkDesktop();
    accent.setColor(QPalette::Highlight, QColor(0xe0, 0x1b, 0x24));
    QApplication::setPalette(accent);
    const TForm1 opened;
    for (const TSpinEdit *shown : form()->findChildren<TSpinEdit *>()) {
        const TSpinEdit *fresh = opened.findChild<TSpinEdit *>(shown->objectName());
        QVERIFY(fresh);
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            QTRY_COMPARE(shown->palette().color(QPalette::Active, role), fresh->palette().color(QPalette::Active, role));
    }
    QApplication::setPalette(DarkDesktop());
}

// Highlights that lack contrast on the white fields, light and dark, and one
// that has it, with the shade a selection then takes: of the shades in steps
// of 5 % towards black, the first that reaches 7 to 1 on white.
void DarkPaletteTest::desktopHighlights()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QColor>("selection");

    QTest::newRow("light desktop, Qt's default blue") << LightDesktop() << QColor(0x1f, 0x5b, 0x81);
    QTest::newRow("light desktop, yellow accent")
        << WithHighlight(LightDesktop(), QColor(0xf6, 0xd3, 0x2d)) << QColor(0x62, 0x54, 0x12);
    QTest::newRow("light desktop, pure grey")
        << WithHighlight(LightDesktop(), QColor(0x80, 0x80, 0x80)) << QColor(0x53, 0x53, 0x53);
    QTest::newRow("light desktop, dark blue that reads as it is")
        << WithHighlight(LightDesktop(), QColor(0x15, 0x53, 0x9e)) << QColor(0x15, 0x53, 0x9e);
    QTest::newRow("dark desktop, its light blue") << DarkDesktop() << QColor(0x1f, 0x57, 0x75);
    // Against the dark desktop's own fields yellow would read as it is; ours are white.
    QTest::newRow("dark desktop, yellow accent")
        << WithHighlight(DarkDesktop(), QColor(0xf6, 0xd3, 0x2d)) << QColor(0x62, 0x54, 0x12);
    QTest::newRow("dark desktop, red accent")
        << WithHighlight(DarkDesktop(), QColor(0xe0, 0x1b, 0x24)) << QColor(0xa8, 0x14, 0x1b);
}

QString DarkPaletteTest::highlightsOtherThan(const QColor &selection) const
{
    QStringList others;
    for (const TSpinEdit *field : form()->findChildren<TSpinEdit *>()) {
        const QColor highlight = field->palette().color(QPalette::Highlight);
        if (highlight.rgb() != selection.rgb())
            others << QStringLiteral("%1 has %2").arg(field->objectName(), highlight.name());
    }
    return others.isEmpty() ? QString() : QStringLiteral("not %1: ").arg(selection.name()) + others.join(u", ");
}

// Every field with its whole text selected, as entering it leaves it: the
// selection in the expected shade, its text white on it.
void DarkPaletteTest::selection_is_the_nearest_readable_shade_of_the_desktops_highlight()
{
    QFETCH(QPalette, desktop);
    QFETCH(QColor, selection);
    const auto restore = qScopeGuard([] { QApplication::setPalette(DarkDesktop()); });

    const QList<TSpinEdit *> fields = form()->findChildren<TSpinEdit *>();
    QApplication::setPalette(desktop);
    QTRY_COMPARE(form()->palette().color(QPalette::Highlight), desktop.color(QPalette::Highlight));
    QVERIFY2(highlightsOtherThan(selection).isEmpty(), qPrintable(highlightsOtherThan(selection)));
    for (TSpinEdit *field : fields)
        field->selectAll();
    const QImage image = RenderedAt(form(), 1);
    for (TSpinEdit *field : fields) {
        const QRect selected = AreaOfColour(image, textRoom(field), selection);
        QVERIFY2(!selected.isEmpty(),
                 qPrintable(QStringLiteral("%1 paints no selection in %2").arg(field->objectName(), selection.name())));
        const QColor ink = MostContrasting(image, selected, selection);
        // Antialiased thin strokes: the strongest pixel is all but white.
        QVERIFY2(ContrastRatio(ink, Qt::white) < 1.2,
                 qPrintable(QStringLiteral("%1: selected text %2 on %3 is not white").arg(field->objectName(), ink.name(), selection.name())));
    }
}

void DarkPaletteTest::focused_outline_is_that_shade_and_any_other_dark_grey()
{
    QFETCH(QPalette, desktop);
    QFETCH(QColor, selection);
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    const auto restore = qScopeGuard([] { QApplication::setPalette(DarkDesktop()); });

    QApplication::setPalette(desktop);
    QTRY_COMPARE(form()->palette().color(QPalette::Highlight), desktop.color(QPalette::Highlight));
    QVERIFY2(highlightsOtherThan(selection).isEmpty(), qPrintable(highlightsOtherThan(selection)));
    // The layout's own dark grey, whatever the desktop.
    const QColor unfocused(0x70, 0x70, 0x70);
    const QList<TSpinEdit *> fields = form()->findChildren<TSpinEdit *>();
    for (TSpinEdit *focused : fields) {
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        const QImage image = RenderedAt(form(), 1);
        for (const TSpinEdit *field : fields) {
            const QRect outer = DeviceRectOf(field, form(), 1);
            const QColor expected = field == focused ? selection : unfocused;
            for (const QPoint &side : {outer.topLeft(), QPoint(outer.center().x(), outer.top()),
                                       QPoint(outer.left(), outer.center().y()), QPoint(outer.right(), outer.center().y()),
                                       QPoint(outer.center().x(), outer.bottom()), outer.bottomRight()}) {
                if (image.pixel(side) != expected.rgb())
                    QFAIL(qPrintable(QStringLiteral("%1 with %2 focused: outline %3 at %4,%5, not %6")
                                         .arg(field->objectName(), focused->objectName(),
                                              QColor(image.pixel(side)).name())
                                         .arg(side.x())
                                         .arg(side.y())
                                         .arg(expected.name())));
            }
        }
    }
}

QTEST_MAIN(DarkPaletteTest)
#include "tst_darkpalette.moc"
