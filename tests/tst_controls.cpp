// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColourSearch.h"
#include "Contrast.h"
#include "ReadableSelection.h"
#include "SpinEditFrame.h"
#include "TLabel.h"
#include "TShape.h"
#include "TSpinEdit.h"
#include "WaylandLimits.h"

#include <QApplication>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <QSignalSpy>
#include <QTest>
#include "TSpinButton.h"

#include <tuple>

using namespace std::chrono_literals;

namespace {

// Time that passes only when the test says so.
class HandClock : public RepeatTimer
{
public:
    // Holds one call at a time: a second start replaces the first, wait and function both. The
    // wait counts from the clock's own time, which stands still between calls of advance.
    void start(std::chrono::milliseconds wait, std::function<void()> due) override
    {
        m_dueAt = m_now + wait;
        m_due = std::move(due);
    }
    void stop() override { m_due = nullptr; }

    std::chrono::milliseconds now() const { return m_now; }
    // Fires in order whatever falls due up to the new time, including calls that a fired function
    // sets up itself. With 400 ms waiting and then 100 ms after each firing, advance(750ms) from 0
    // fires at 400, 500, 600 and 700 and leaves the one for 800 waiting.
    void advance(std::chrono::milliseconds by)
    {
        const std::chrono::milliseconds until = m_now + by;
        while (m_due && m_dueAt <= until) {
            // Set before the call, so that the function reads its due time from now() and a start
            // made inside it counts from there, not from the end of the advance.
            m_now = m_dueAt;
            // Emptied before it is called: the function may call start again, and clearing m_due
            // afterwards would wipe out that new wait. The exchange also keeps the running
            // function alive while start assigns another.
            std::exchange(m_due, nullptr)();
        }
        // Time ends where the caller asked, even if the last firing was earlier or there was none.
        m_now = until;
    }

private:
    std::chrono::milliseconds m_now{0};
    std::chrono::milliseconds m_dueAt{0};
    // Empty when nothing is waiting; m_dueAt means something only while this is set.
    std::function<void()> m_due;
};

// Two fields in a shown, active window; the first has the focus.
struct TwoFields
{
    // Declared before the fields, because members are initialised in this order and the fields
    // take the window as parent. The window also deletes them.
    QWidget window;
    TSpinEdit *first = new TSpinEdit(&window);
    TSpinEdit *second = new TSpinEdit(&window);

    // The range goes in before the value, since setValue clamps to the range in force. Activation
    // is merely asked for here; a test that needs the focus waits for it itself.
    TwoFields()
    {
        for (TSpinEdit *field : {first, second}) {
            field->setMinValue(1);
            field->setMaxValue(360);
            field->setValue(100);
        }
        first->setGeometry(0, 0, 56, 22);
        second->setGeometry(0, 30, 56, 22);
        window.resize(100, 60);
        window.show();
        window.activateWindow();
    }
    // A destructor's body runs before the members are destroyed, so the wait still finds the
    // window whole.
    ~TwoFields() { WaitForLastFrameAnswered(&window); }
};

// A style that reaches into line edits as Windows 11's does: a wider text
// margin, and a panel of its own, rounded and tinted.
class ReachingStyle : public QProxyStyle
{
public:
    // Takes 4 pixels off either side of the text's room, which would shift the digits of a field
    // that asked the style where to put them.
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override
    {
        const QRect rect = QProxyStyle::subElementRect(element, option, widget);
        return element == SE_LineEditContents ? rect.adjusted(4, 0, -4, 0) : rect;
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Other primitives go to the base style; the line edit's panel is painted here alone,
        // without the base's, so a field that lets the style draw its panel shows the tint.
        if (element != PE_PanelLineEdit)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->setBrush(QColor(0xf0, 0xe0, 0xd0));
        painter->drawRoundedRect(option->rect, 4, 4);
    }
};

} // namespace

// There are no members and no init or cleanup: a test builds what it needs and shares nothing
// through the class. A change to the application itself, such as its style, has to be taken back
// by the test that makes it.
class ControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void label_keeps_its_edge_data();
    void label_keeps_its_edge();
    void shape_corner_is_a_quarter_of_the_shorter_side_data();
    void shape_corner_is_a_quarter_of_the_shorter_side();
    void contrast_ratio_data();
    void contrast_ratio();
    void readable_colour_is_the_nearest_readable_shade_of_it_data();
    void readable_colour_is_the_nearest_readable_shade_of_it();
    void field_selection_is_the_shade_that_reads_on_its_own_field_data();
    void field_selection_is_the_shade_that_reads_on_its_own_field();
    void selection_follows_each_colour_group_of_the_desktop_data();
    void selection_follows_each_colour_group_of_the_desktop();
    void field_frame_is_an_outline_and_two_step_buttons_data();
    void field_frame_is_an_outline_and_two_step_buttons();
    void field_reads_its_text_unclamped_data();
    void field_reads_its_text_unclamped();
    void field_writes_clamped_and_signals_only_real_changes_data();
    void field_writes_clamped_and_signals_only_real_changes();
    void key_filter_takes_only_what_can_become_a_number_data();
    void key_filter_takes_only_what_can_become_a_number();
    void field_looks_the_same_under_a_style_that_reaches_into_line_edits();
    void leaving_runs_the_exit_handler_before_the_range_check();
    void button_click_enters_the_field_and_steps_once();
    void held_button_repeats_after_a_delay_and_pauses_off_the_button();
};

void ControlsTest::label_keeps_its_edge_data()
{
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("rightJustified");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedLeft");  // -1: not fixed by the rule
    QTest::addColumn<int>("expectedRight"); // exclusive; -1: not fixed by the rule

    QTest::addColumn<bool>("growToFit");

    // The box is x 100..140, 40 wide.
    QTest::newRow("auto-size left keeps left edge") << true << false << "-27" << 100 << -1 << false;
    // With the right edge held at 140, the left one gives way: it moves right for the 5 and left
    // for the longer number in the next row.
    QTest::newRow("auto-size right keeps right edge, short") << true << true << "5" << -1 << 140 << false;
    QTest::newRow("auto-size right keeps right edge, long") << true << true << "-151151" << -1 << 140 << false;
    QTest::newRow("fixed box, text fits") << false << true << "19" << 100 << 140 << false;
    // The text is wider than 40 pixels and the box stays put, so the test leaves out its check on
    // the width for this row.
    QTest::newRow("fixed box, wide text is clipped") << false << true << "20202020" << 100 << 140 << false;
    QTest::newRow("growing box, text fits") << false << true << "19" << 100 << 140 << true;
    // Right-justified, yet growing to the right: once the text is too wide, it is the left edge
    // that a growing box keeps, unlike the auto-sized label above.
    QTest::newRow("growing box, wide text grows right") << false << true << "20202020" << 100 << -1 << true;
    // Growing has the designed box as its lower limit, so that no text still leaves 100 to 140.
    QTest::newRow("growing box, empty") << false << false << "" << 100 << 140 << true;
}

void ControlsTest::label_keeps_its_edge()
{
    QFETCH(bool, autoSize);
    QFETCH(bool, rightJustified);
    QFETCH(QString, text);
    QFETCH(int, expectedLeft);
    QFETCH(int, expectedRight);
    QFETCH(bool, growToFit);

    QWidget parent;
    TLabel label(&parent);
    label.setFontHeight(13);
    // The box is set before the modes and the texts: the expected edges are measured from it.
    label.setGeometry(QRect(100, 50, 40, 16));
    label.setAutoSize(autoSize);
    label.setGrowToFit(growToFit);
    label.setAlignment(rightJustified ? Qt::AlignRight : Qt::AlignLeft);
    // Run through a wider text first: the box, not the last size, is what counts.
    label.setText(QStringLiteral("8888888888"));
    label.setText(text);

    const QRect placed = label.geometry();
    if (expectedLeft >= 0)
        QCOMPARE(placed.left(), expectedLeft);
    // Not right(), which for a QRect is one less than left + width: the box of 40 from 100 ends at
    // 140 here and at 139 there.
    if (expectedRight >= 0)
        QCOMPARE(placed.left() + placed.width(), expectedRight);
    // A fixed box may clip its text, so the width is checked only where the label is allowed to
    // change it.
    if (autoSize || growToFit)
        QVERIFY2(placed.width() >= label.fontMetrics().horizontalAdvance(text), "text clipped");
    QCOMPARE(placed.top(), 50);
}

void ControlsTest::shape_corner_is_a_quarter_of_the_shorter_side_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("diameter");

    // 147 / 4 is 36.75, so this row shows that the fraction is dropped and not rounded up. The
    // last row has its shorter side across, which catches a rule that looks at the height alone.
    QTest::newRow("upper panel 477x147") << QSize(477, 147) << 36;
    QTest::newRow("lower panel 266x164") << QSize(266, 164) << 41;
    QTest::newRow("tall 20x200") << QSize(20, 200) << 5;
}

void ControlsTest::shape_corner_is_a_quarter_of_the_shorter_side()
{
    QFETCH(QSize, size);
    QFETCH(int, diameter);
    TShape shape;
    shape.resize(size);
    QCOMPARE(shape.cornerDiameter(), diameter);
}

void ControlsTest::contrast_ratio_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");

    // The ratio is (lighter + 0.05) / (darker + 0.05) of the two luminances: 1.05 / 0.05 = 21 for
    // white and black, and 1 for a colour on itself.
    QTest::newRow("black on white, the most there is") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(0x3d, 0xae, 0xe9) << QColor(0x3d, 0xae, 0xe9) << 1.0;
    QTest::newRow("the lightest grey that reads on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("mid grey on black") << QColor(0x80, 0x80, 0x80) << QColor(Qt::black) << 5.32;
    // Green weighs most in luminance and blue least, as the eye sees them.
    QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
    // Blue has a luminance of 0.0722, which gives 1.05 / 0.1222 = 8.59 on white. Green has 0.7152,
    // and 0.7652 / 0.05 = 15.3 on black.
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
    // The darkest channels lie on the straight part of the curve.
    QTest::newRow("near-black grey on black") << QColor(0x08, 0x08, 0x08) << QColor(Qt::black) << 1.05;
}

void ControlsTest::contrast_ratio()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The rows give two decimals, so the ratio is rounded to as many: red on white comes to 3.998
    // and compares as 4.0.
    QCOMPARE(std::round(ContrastRatio(first, second) * 100) / 100, ratio);
}

void ControlsTest::readable_colour_is_the_nearest_readable_shade_of_it_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QColor>("expected");

    // Of the shades in steps of 5 % towards black on a light background (white
    // on a dark one), the first that reaches the ratio: the one before does not.
    QTest::newRow("light blue on white darkens")
        << QColor(0x3d, 0xae, 0xe9) << QColor(Qt::white) << 4.5 << QColor(0x2b, 0x7a, 0xa3);
    // Five steps towards white: a quarter of the way from 0x15, 0x53, 0x9e to 0xff is 0x50, 0x7e,
    // 0xb6.
    QTest::newRow("dark blue on black lightens")
        << QColor(0x15, 0x53, 0x9e) << QColor(Qt::black) << 4.5 << QColor(0x50, 0x7e, 0xb6);
    QTest::newRow("already readable stays")
        << QColor(0x15, 0x53, 0x9e) << QColor(Qt::white) << 4.5 << QColor(0x15, 0x53, 0x9e);
    // White has no hue to keep and darkens as a grey: fourteen steps leave 30 % of 255, which is
    // 0x4d.
    QTest::newRow("white on white turns dark") << QColor(Qt::white) << QColor(Qt::white) << 7.0 << QColor(0x4d, 0x4d, 0x4d);
    // A mid grey background counts as light, so the search goes towards black. It takes seventeen
    // steps: 15 % of 128 is 19, or 0x13.
    QTest::newRow("mid grey on itself moves off")
        << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 4.5 << QColor(0x13, 0x13, 0x13);
    // Desktops' highlights, at what a selection aims at.
    QTest::newRow("Qt's default blue on white")
        << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << 7.0 << QColor(0x1f, 0x5b, 0x81);
    QTest::newRow("yellow accent on white")
        << QColor(0xf6, 0xd3, 0x2d) << QColor(Qt::white) << 7.0 << QColor(0x62, 0x54, 0x12);
    QTest::newRow("red accent on white")
        << QColor(0xe0, 0x1b, 0x24) << QColor(Qt::white) << 7.0 << QColor(0xa8, 0x14, 0x1b);
    QTest::newRow("pure grey on white")
        << QColor(0x80, 0x80, 0x80) << QColor(Qt::white) << 7.0 << QColor(0x53, 0x53, 0x53);
    // The same highlight that takes seven steps towards black on white takes seven towards white
    // here: 0x30 goes to 0x78, and on white it went to 0x1f.
    QTest::newRow("Qt's default blue on a dark field lightens")
        << QColor(0x30, 0x8c, 0xc6) << QColor(0x1b, 0x1e, 0x20) << 7.0 << QColor(0x78, 0xb4, 0xda);
    QTest::newRow("yellow accent on a dark field stays")
        << QColor(0xf6, 0xd3, 0x2d) << QColor(0x1b, 0x1e, 0x20) << 7.0 << QColor(0xf6, 0xd3, 0x2d);
}

void ControlsTest::readable_colour_is_the_nearest_readable_shade_of_it()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QFETCH(QColor, expected);
    const QColor readable = ReadableAgainst(colour, background, ratio);
    // Compared by name, so that two colours count as equal when their eight-bit channels are,
    // however QColor stores them.
    QCOMPARE(readable.name(), expected.name());
    // Checks the rounded colour against the ratio itself, apart from the table: an expected value
    // copied wrongly from the function's own output would still have to read.
    QVERIFY(ContrastRatio(readable, background) >= ratio);
    // A shade of the colour: its hue kept, a grey still grey.
    QCOMPARE(readable.hsvHue(), colour.hsvHue());
}

void ControlsTest::field_selection_is_the_shade_that_reads_on_its_own_field_data()
{
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("onLight");
    QTest::addColumn<QColor>("onDark");

    // The shades match those in the table of readable colours for the same highlight at 7 to 1, on
    // white and on 0x1b, 0x1e, 0x20.
    QTest::newRow("Qt's default blue") << QColor(0x30, 0x8c, 0xc6) << QColor(0x1f, 0x5b, 0x81) << QColor(0x78, 0xb4, 0xda);
    QTest::newRow("yellow accent") << QColor(0xf6, 0xd3, 0x2d) << QColor(0x62, 0x54, 0x12) << QColor(0xf6, 0xd3, 0x2d);
}

// Two fields under the same highlight, one white and one dark: each paints
// its selection in the shade that reads on its own colour, with black or white
// text, whichever reads on that.
void ControlsTest::field_selection_is_the_shade_that_reads_on_its_own_field()
{
    QFETCH(QColor, highlight);
    QFETCH(QColor, onLight);
    QFETCH(QColor, onDark);

    QWidget window;
    QPalette desktop = window.palette();
    // Without a group named, the highlight is set for all three, so it does not matter that this
    // window is never shown or active. The panels and fields below inherit it as children.
    desktop.setColor(QPalette::Highlight, highlight);
    window.setPalette(desktop);
    // The field takes its colour from what it lies on, as the window's fields from the window.
    const auto fieldOn = [&window](const QColor &base, const QColor &text, int y) {
        auto *panel = new QWidget(&window);
        QPalette colours = panel->palette();
        colours.setColor(QPalette::Base, base);
        colours.setColor(QPalette::Text, text);
        panel->setPalette(colours);
        panel->setGeometry(0, y, 56, 22);
        auto *field = new TSpinEdit(panel);
        field->setGeometry(0, 0, 56, 22);
        field->setText(QStringLiteral("353"));
        field->selectAll();
        return field;
    };
    const QList<std::tuple<TSpinEdit *, QColor, QColor>> fields{
        {fieldOn(Qt::white, Qt::black, 0), onLight, Qt::white},
        {fieldOn(QColor(0x1b, 0x1e, 0x20), Qt::white, 30), onDark, Qt::black}};
    for (const auto &[field, selection, selectedText] : fields) {
        // grab renders the field without its being shown, so the test needs no active window and
        // runs on any platform.
        const QImage image = field->grab().toImage();
        const QRect selected = AreaOfColour(image, image.rect(), selection);
        QVERIFY2(!selected.isEmpty(),
                 qPrintable(QStringLiteral("no selection in %1 on %2")
                                .arg(selection.name(), field->palette().color(QPalette::Base).name())));
        // Antialiased thin strokes: the strongest pixel is all but the text colour.
        const QColor ink = MostContrasting(image, selected, selection);
        // Equal colours have the ratio 1; 1.2 leaves room for the antialiasing and is still far
        // from the opposite text colour, which would come close to 21.
        QVERIFY2(ContrastRatio(ink, selectedText) < 1.2,
                 qPrintable(QStringLiteral("selected text %1 on %2, not %3")
                                .arg(ink.name(), selection.name(), selectedText.name())));
    }
}

void ControlsTest::selection_follows_each_colour_group_of_the_desktop_data()
{
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QColor>("selection");

    // The desktop's highlight differs by group; the shades are those that reach 7 to 1 on white.
    QTest::newRow("active: Qt's default blue") << QPalette::Active << QColor(0x1f, 0x5b, 0x81);
    QTest::newRow("inactive: yellow accent") << QPalette::Inactive << QColor(0x62, 0x54, 0x12);
    QTest::newRow("disabled: red accent") << QPalette::Disabled << QColor(0xa8, 0x14, 0x1b);
}

// A white field in a dark window, with selection colours of its own: the
// shade reads on the field, not on the window, replaces the field's, and the
// field keeps every other colour.
void ControlsTest::selection_follows_each_colour_group_of_the_desktop()
{
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QColor, selection);
    QPalette desktop;
    desktop.setColor(QPalette::Active, QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    desktop.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xf6, 0xd3, 0x2d));
    desktop.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0xe0, 0x1b, 0x24));
    QPalette field;
    field.setColor(QPalette::Base, Qt::white);
    // Were the shade worked out against the window, the default blue would lighten to 0x78, 0xb4,
    // 0xda instead of darkening to 0x1f, 0x5b, 0x81.
    field.setColor(QPalette::Window, QColor(0x1b, 0x1e, 0x20));
    // Magenta occurs nowhere else in this test: if it survives the merge, the field's own
    // selection colours were not replaced.
    field.setColor(QPalette::Highlight, Qt::magenta);
    field.setColor(QPalette::HighlightedText, Qt::magenta);

    // resolve keeps the roles that the returned palette sets itself and takes the rest from field.
    // The last two comparisons below therefore fail if ReadableSelection sets Base or Window to
    // something else.
    const QPalette readable = ReadableSelection(desktop, field).resolve(field);
    QCOMPARE(readable.color(group, QPalette::Highlight).name(), selection.name());
    QCOMPARE(readable.color(group, QPalette::HighlightedText).name(), QColor(Qt::white).name());
    QCOMPARE(readable.color(group, QPalette::Base).name(), QColor(Qt::white).name());
    QCOMPARE(readable.color(group, QPalette::Window).name(), QColor(0x1b, 0x1e, 0x20).name());
}

void ControlsTest::field_frame_is_an_outline_and_two_step_buttons_data()
{
    QTest::addColumn<bool>("upHeld");
    QTest::addColumn<bool>("downHeld");
    QTest::addColumn<QStringList>("expected");

    // The right-hand end of a 56 by 22 field at 100 %, from x = 39: the text's
    // room ' ', the outline '#', the faces '.' (held down 'm'), the arrows 'A'.
    const QStringList rest{
        "#################",
        " ...............#",
        " ...............#",
        " ...............#",
        " .......A.......#",
        " ......AAA......#",
        " .....AAAAA.....#",
        " ....AAAAAAA....#",
        " ...............#",
        " ...............#",
        " ...............#",
        " ...............#",
        " ...............#",
        " ...............#",
        " ....AAAAAAA....#",
        " .....AAAAA.....#",
        " ......AAA......#",
        " .......A.......#",
        " ...............#",
        " ...............#",
        " ...............#",
        "#################",
    };
    // Both rows are included. Only the face signs change, so the outline and the arrow are
    // expected to stay as they are while a button is held.
    const auto held = [&rest](int firstRow, int lastRow) {
        QStringList rows = rest;
        for (int row = firstRow; row <= lastRow; ++row)
            rows[row].replace(u'.', u'm');
        return rows;
    };
    QTest::newRow("at rest") << false << false << rest;
    // Of the 22 rows, 0 and 21 are the outline; the 20 between them are shared evenly, 1 to 10 for
    // the up button and 11 to 20 for the down button.
    QTest::newRow("up button held down") << true << false << held(1, 10);
    QTest::newRow("down button held down") << false << true << held(11, 20);
}

void ControlsTest::field_frame_is_an_outline_and_two_step_buttons()
{
    QFETCH(bool, upHeld);
    QFETCH(bool, downHeld);
    QFETCH(QStringList, expected);
    // One sign for each colour used below. The colours are all different, and one that is not
    // listed turns into a question mark, so a blended edge or a stray colour fails the comparison.
    const QMap<QRgb, QChar> signs{{qRgb(255, 255, 255), u' '}, {qRgb(255, 0, 0), u'#'}, {qRgb(0xe0, 0xe0, 0xe0), u'.'},
        {qRgb(0xa0, 0xa0, 0xa0), u'm'}, {qRgb(0, 0, 0x80), u'A'}};
    TSpinEdit field;
    QPalette buttons;
    buttons.setColor(QPalette::Button, QColor(0xe0, 0xe0, 0xe0));
    buttons.setColor(QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
    buttons.setColor(QPalette::ButtonText, QColor(0, 0, 0x80));
    field.upButton()->setPalette(buttons);
    field.downButton()->setPalette(buttons);
    field.upButton()->setDown(upHeld);
    field.downButton()->setDown(downHeld);

    QImage image(56, 22, QImage::Format_RGB32);
    // The text's room is expected in white because the frame must leave it as it found it.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintSpinEditFrame(painter, image.rect(), TSpinEdit::ButtonWidth, field.upButton(), field.downButton(), Qt::red);
    // The painter has to let go of the image before its pixels are read.
    painter.end();
    QStringList painted;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        // From 39 to 55 are the 17 signs of a row: one of the text's room, 15 of the button's face
        // and one of the outline.
        for (int x = 39; x < image.width(); ++x)
            row += signs.value(image.pixel(x, y), u'?');
        painted << row;
    }
    QCOMPARE(painted, expected);
}

void ControlsTest::field_reads_its_text_unclamped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("in range") << "180" << 180;
    // Reading does not clamp, so a handler can see the 400 that was typed although the maximum is
    // 360. Bringing it into range is left to writing a value and to leaving the field.
    QTest::newRow("above the maximum") << "400" << 400;
    QTest::newRow("below the minimum") << "0" << 0;
    // Text without a number reads the minimum, 1 here and not 0, which would be out of range.
    QTest::newRow("empty reads the minimum") << "" << 1;
    QTest::newRow("lone minus reads the minimum") << "-" << 1;
    QTest::newRow("pasted hex") << "$10" << 16;
}

void ControlsTest::field_reads_its_text_unclamped()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    TSpinEdit field;
    field.setMinValue(1);
    field.setMaxValue(360);
    field.setText(text);
    QCOMPARE(field.value(), value);
}

void ControlsTest::field_writes_clamped_and_signals_only_real_changes_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("changeSignals");

    QTest::newRow("new value") << "25" << 30 << "30" << 1;
    QTest::newRow("same value") << "25" << 25 << "25" << 0;
    QTest::newRow("above the maximum clamps") << "25" << 150 << "99" << 1;
    // 100 clamps to 99, which the field shows already. What counts for the signal is the text
    // before and after, not the number passed in.
    QTest::newRow("clamped to the text already shown") << "99" << 100 << "99" << 0;
    QTest::newRow("below the minimum clamps") << "25" << -1000 << "-99" << 1;
    // An empty field already reads -99, the very value this clamps to, yet the text has to be
    // written and signalled: a check of value() against the new number would skip it.
    QTest::newRow("INT32_MIN clamps") << "" << INT32_MIN << "-99" << 1;
    QTest::newRow("empty field gets a value") << "" << 0 << "0" << 1;
}

void ControlsTest::field_writes_clamped_and_signals_only_real_changes()
{
    QFETCH(QString, before);
    QFETCH(int, written);
    QFETCH(QString, after);
    QFETCH(int, changeSignals);

    TSpinEdit field;
    field.setMinValue(-99);
    field.setMaxValue(99);
    field.setText(before);
    // Made after the text is prepared, so that the change from setText is not counted.
    QSignalSpy changes(&field, &TSpinEdit::textChanged);
    field.setValue(written);
    QCOMPARE(field.text(), after);
    QCOMPARE(changes.size(), changeSignals);
}

void ControlsTest::key_filter_takes_only_what_can_become_a_number_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");

    // The rows for digits are named from the character itself; char is enough for that, as the
    // digits are ASCII.
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        QTest::addRow("digit %c", char(digit)) << QString(QChar(digit)) << true;
    QTest::newRow("plus") << "+" << true;
    QTest::newRow("minus") << "-" << true;
    // Asked of the locale at run time: a comma on some systems and a point on others.
    QTest::newRow("the locale's decimal separator") << QLocale().decimalPoint() << true;
    // Control characters come with editing keys and shortcuts. Refusing them would beep at every
    // Backspace or Ctrl+A.
    QTest::newRow("Backspace's character") << "\b" << true;
    QTest::newRow("Ctrl+A's character") << "\x01" << true;
    QTest::newRow("letter") << "a" << false;
    QTest::newRow("capital letter") << "E" << false;
    QTest::newRow("space") << " " << false;
    // A dollar sign is refused as a key although the field can read $10 when the text is set as a
    // whole.
    QTest::newRow("dollar") << "$" << false;
    QTest::newRow("asterisk") << "*" << false;
    QTest::newRow("slash") << "/" << false;
    QTest::newRow("letter beyond ASCII") << QStringLiteral("\u00e9") << false;
}

// One character at a time, as keys bring them; a character taken is never
// refused, printable or not, and one refused beeps and leaves the text alone.
void ControlsTest::key_filter_takes_only_what_can_become_a_number()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    TSpinEdit field;
    field.setMinValue(-99);
    field.setMaxValue(99);
    field.setText(QString());
    QSignalSpy refusals(&field, &TSpinEdit::characterRefused);

    // The key is unknown and the character alone is given, so the outcome rests on the character
    // and not on what a particular key would do.
    QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, typed, Qt::NoModifier);

    QCOMPARE(refusals.size(), taken ? 0 : 1);
    // An unprintable character that is taken leaves nothing in the text to compare, so for those
    // the count of refusals is the whole check.
    if (typed[0].isPrint())
        QCOMPARE(field.text(), taken ? typed : QString());
}

void ControlsTest::field_looks_the_same_under_a_style_that_reaches_into_line_edits()
{
    // Builds a new field on each call, so that it is made, laid out and painted under whichever
    // style the application has at that moment.
    const auto painted = [] {
        TSpinEdit field;
        field.setMinValue(-99);
        field.setMaxValue(99);
        field.setValue(-27);
        field.resize(56, 22);
        return field.grab().toImage();
    };
    const QImage plain = painted();
    // The name is kept and not the pointer, because setStyle deletes the style it replaces. The
    // application likewise takes ownership of the new one.
    const QString desktopStyle = QApplication::style()->name();
    QApplication::setStyle(new ReachingStyle);
    const QImage reached = painted();
    // Before the comparison, since QCOMPARE returns from the function when it fails and would
    // leave the later tests with the reaching style.
    QApplication::setStyle(desktopStyle);
    QCOMPARE(reached, plain);
}

void ControlsTest::leaving_runs_the_exit_handler_before_the_range_check()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    TwoFields fields;
    // Focus moves, and with them the exit and the range check, come about only in an active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&fields.window));
    fields.first->setFocus(Qt::TabFocusReason);
    fields.first->setText(QStringLiteral("400"));

    QStringList log;
    // Connected after the text is set to 400, so the log holds nothing from the preparation. The
    // three handlers write to one list, which is what makes their order visible.
    connect(fields.first, &TSpinEdit::exited, this, [&] { log << "exit sees " + fields.first->text(); });
    connect(fields.first, &TSpinEdit::textChanged, this, [&](const QString &text) { log << "range check writes " + text; });
    // Entering a field selects its text, so the second field's selection changing is the sign that
    // it was entered.
    connect(fields.second, &TSpinEdit::selectionChanged, this, [&] { log << "second entered"; });
    fields.second->setFocus(Qt::TabFocusReason);

    // An exit handler gets the 400 as typed. The clamped 360 follows, and it is in place before
    // the next field is entered.
    QCOMPARE(log, QStringList({"exit sees 400", "range check writes 360", "second entered"}));
}

void ControlsTest::button_click_enters_the_field_and_steps_once()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    TwoFields fields;
    QVERIFY(QTest::qWaitForWindowActive(&fields.window));
    fields.first->setFocus(Qt::TabFocusReason);
    fields.first->setText(QStringLiteral("0")); // out of range: leaving must clamp it
    QSignalSpy exits(fields.first, &TSpinEdit::exited);

    TSpinButton *up = fields.second->upButton();
    // Brings the pointer over the button first, as a real click would, before anything is pressed.
    QTest::mouseMove(up);
    QTest::mousePress(up, Qt::LeftButton);
    // The press alone enters the field, before any step: the focus has moved, the text is selected
    // and the number is still 100.
    QCOMPARE(QApplication::focusWidget(), fields.second);
    QCOMPARE(fields.second->selectedText(), QStringLiteral("100"));
    QCOMPARE(fields.second->text(), QStringLiteral("100")); // the step waits for the release
    QTest::mouseRelease(up, Qt::LeftButton);

    QCOMPARE(fields.second->text(), QStringLiteral("101"));
    // One exit for the first field: pressing a button of the second goes straight to that field
    // and does not make the first be left twice.
    QCOMPARE(exits.size(), 1);
    QCOMPARE(fields.first->text(), QStringLiteral("1"));
    QTest::mouseClick(fields.second->downButton(), Qt::LeftButton);
    QCOMPARE(fields.second->text(), QStringLiteral("100"));
}

// The held button's waits, timed by a clock the test moves on itself: a busy
// machine's late timer ticks cannot fail it, and a wrong delay or interval can.
void ControlsTest::held_button_repeats_after_a_delay_and_pauses_off_the_button()
{
    TwoFields fields;
    // Mouse events need a window that is exposed but not active, so this test runs where the two
    // above are skipped.
    QVERIFY(QTest::qWaitForWindowExposed(&fields.window));
    TSpinButton *up = fields.first->upButton();
    // The button takes ownership in the next line; the plain pointer stays behind to move the
    // time, and is valid while the button keeps this timer.
    auto *clock = new HandClock;
    up->setRepeatTimer(std::unique_ptr<RepeatTimer>(clock));
    QList<qint64> stepTimes;
    // Notes the clock's time at each step. Since advance sets the time to the due moment before
    // firing, the list holds the exact moments.
    connect(fields.first, &TSpinEdit::textChanged, this, [&] { stepTimes << clock->now().count(); });

    QTest::mousePress(up, Qt::LeftButton);
    clock->advance(750ms);
    // The first step comes after 400 ms and the others 100 ms apart. There is none at 0: the press
    // itself does not step.
    QCOMPARE(stepTimes, QList<qint64>({400, 500, 600, 700}));

    QTest::mouseMove(up, QPoint(-30, -30)); // off the button, still held
    clock->advance(1000ms);
    // The clock has gone from 750 to 1750, enough for ten repeats, and the count has not moved.
    QCOMPARE(stepTimes.size(), 4);

    QTest::mouseMove(up, up->rect().center()); // back on it: the delay again, then the repeat
    clock->advance(550ms);
    // Counted from the return at 1750: 1750 + 400 = 2150, then 2250. The next would be due at
    // 2350, and the clock stands at 2300.
    QCOMPARE(stepTimes, QList<qint64>({400, 500, 600, 700, 2150, 2250}));

    QTest::mouseRelease(up, Qt::LeftButton); // the final step
    clock->advance(1000ms);
    // Six repeats and the one from the release. The second in between brings no more, so the
    // release has also stopped the timer.
    QCOMPARE(stepTimes.size(), 7);
    // Seven steps of 1 from the starting 100.
    QCOMPARE(fields.first->value(), 107);
}

// Supplies a main that makes the QApplication these widgets need. The include after it brings in
// the meta-object code, which Q_OBJECT in a .cpp file calls for.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
