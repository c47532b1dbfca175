// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColourSearch.h"
#include "Contrast.h"
#include "TitleBar.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <utility>

// The title bar drawn on Wayland, painted into an image as Qt's Wayland
// client paints it: the surface in its own pixels, the image at the
// output's scale on top.

namespace {

// Paints a TitleBar into an image and reads the pixels back to check its geometry, colours and
// title, and asks it directly for its margins and for the part under a point. A painting test
// builds the bar for a toolkit scale, fills a Look through LookOn, renders it with Painted, and
// then measures with InkIn or StrongestOfTitle. The bar answers in surface pixels while the image
// has outputScale times as many, so measured positions have to be converted before the two are
// compared. The surface is this fixed content size grown by the bar's margins, whatever the scale.
const QSize Content(514, 336);

// The toolkit scale goes into the TitleBar and changes its size in surface pixels; the output
// scale only sets how many image pixels cover one surface pixel. With 1.5 and 2.0 the margins are
// 2, 45, 2 and 2, so the surface is 518x383 and the image 1036x766.
struct Scale
{
    const char *name;
    qreal toolkit;
    qreal output;
};

// Each kind of scaling on its own and then both together, so that a mix-up of surface and image
// pixels, which goes unnoticed while the output scale is 1, shows in the last two rows.
const Scale Scales[] = {
    {"100 %", 1.0, 1.0},
    {"125 % by the toolkit", 1.25, 1.0},
    {"150 % by the toolkit", 1.5, 1.0},
    {"175 % by the toolkit", 1.75, 1.0},
    {"200 % by the output", 1.0, 2.0},
    {"300 %: 150 % by the toolkit on a doubled output", 1.5, 2.0},
};

// Setting a role without naming a colour group sets it for the active, inactive and disabled
// groups alike. A difference between an active and a background bar therefore comes from
// Look::active, not from the palette.
QPalette Desktop(const QColor &window, const QColor &text)
{
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// The window and text colours of GNOME's dark style, as Qt's GTK theme hands them on.
QPalette DarkDesktop()
{
    return Desktop(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec));
}

// GNOME's light style: no channel equal to another.
QPalette LightDesktop()
{
    return Desktop(QColor(0xf6, 0xf5, 0xf4), QColor(0x2e, 0x34, 0x36));
}

// Qt's own plain palette.
QPalette PlainDesktop()
{
    return Desktop(QColor(0xef, 0xef, 0xef), Qt::black);
}

// A dark style with blue in its greys.
QPalette BlueishDarkDesktop()
{
    return Desktop(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc));
}

// Leaves the icon and the pressed part at their defaults; tests that need them set them
// afterwards. The font is the application's, so this can only run once the application object
// exists.
TitleBar::Look LookOn(const QPalette &palette, bool active)
{
    TitleBar::Look look;
    look.title = QStringLiteral("Quorvale");
    look.font = QGuiApplication::font();
    look.palette = palette;
    look.active = active;
    return look;
}

// One flat colour edge to edge, so that the bounding box InkIn finds is the whole drawn icon and
// its centre can be measured.
QIcon SolidIcon()
{
    QPixmap red(64, 64);
    red.fill(Qt::red);
    return QIcon(red);
}

// For failure messages only. The offset is in image pixels, as its callers measure it.
QString OffCentre(const QPointF &off, const char *what)
{
    return QStringLiteral("%1 %2 px across, %3 px down off the centre").arg(QLatin1String(what)).arg(off.x()).arg(off.y());
}

// Margins lie outside the content, so at 100 % 514x336 grows by 1 + 1 across and 30 + 1 down to
// 516x367.
QSize SurfaceOf(const TitleBar &bar)
{
    return Content.grownBy(bar.margins());
}

// The device pixel ratio has to be set before the painter is opened: it lets the bar paint in
// surface coordinates while the image holds outputScale times as many pixels. The fill is needed
// because a new QImage starts with undefined contents.
QImage Painted(const TitleBar &bar, qreal outputScale, const TitleBar::Look &look)
{
    QImage image(SurfaceOf(bar) * outputScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(outputScale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    bar.paint(painter, SurfaceOf(bar), look);
    return image;
}

// The title's strongest pixel, from the middle third of the bar.
QColor StrongestOfTitle(const QImage &image, const TitleBar &bar, const QColor &background)
{
    // The middle third keeps the icon and the buttons out of the search, as they could contrast
    // more than the title. The strip is used as image pixels without conversion, so this holds
    // only for images painted at an output scale of 1, as its callers do.
    const QRect strip = bar.partRect(SurfaceOf(bar), TitleBar::Part::Bar);
    return MostContrasting(image, QRect(strip.width() / 3, strip.top(), strip.width() / 3, strip.height()), background);
}

// The bounding box, in image pixels, of what stands out from the bar's colour within an area given in surface pixels:
// glyphs and title by default, anything painted on the bar with a lower contrast.
QRect InkIn(const QImage &image, const QRect &area, const QColor &bar, double contrast = 1.5)
{
    // From surface to image pixels: at an output scale of 2, the icon's square at 1,1 of 29x29
    // becomes 2,2 of 58x58.
    const QRect pixels(QPointF(area.topLeft()).toPoint() * image.devicePixelRatio(),
                       area.size() * image.devicePixelRatio());
    // Starts null, and uniting a null rectangle with another gives the other, so the first pixel
    // found sets the box. If nothing stands out it stays empty, which callers can test for.
    QRect ink;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (ContrastRatio(image.pixelColor(x, y), bar) > contrast)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Lets the enum be a column type for QTest::addColumn and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TitleBar::Part)

class TitleBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the data function by the test's name with _data added, so the two have to be
    // renamed together. Tests that run over the same scales forward to scales().
    void buttons_and_icon_are_drawn_centred_where_they_respond_data() { scales(); }
    void buttons_and_icon_are_drawn_centred_where_they_respond();
    void title_is_bold_at_the_toolkits_scale_and_centred_on_the_bar_data();
    void title_is_bold_at_the_toolkits_scale_and_centred_on_the_bar();
    void pressed_button_shows_a_disc_around_its_glyph_data() { scales(); }
    void pressed_button_shows_a_disc_around_its_glyph();
    void margins_are_the_bar_above_and_a_thin_border_around_data();
    void margins_are_the_bar_above_and_a_thin_border_around();
    void pointer_reaches_the_part_under_it_data();
    void pointer_reaches_the_part_under_it();
    void title_reads_on_light_and_dark_desktops_data();
    void title_reads_on_light_and_dark_desktops();
    void bar_border_and_ink_take_the_desktops_colours_data();
    void bar_border_and_ink_take_the_desktops_colours();
    void active_title_stands_out_more_than_in_the_background_data();
    void active_title_stands_out_more_than_in_the_background();

private:
    // Not a slot, since Qt Test would otherwise run it as a test of its own.
    static void scales();
};

void TitleBarTest::scales()
{
    // Column names have to match the variable names in the tests' QFETCH lines, and the types too,
    // because the lookup happens by name at run time.
    QTest::addColumn<qreal>("toolkitScale");
    QTest::addColumn<qreal>("outputScale");
    for (const Scale &scale : Scales)
        QTest::newRow(scale.name) << scale.toolkit << scale.output;
}

// The glyphs are sized to leave an even margin in their buttons, so they sit
// exactly in the middle; the icon, of even size in an odd square, within half
// a pixel.
void TitleBarTest::buttons_and_icon_are_drawn_centred_where_they_respond()
{
    QFETCH(qreal, toolkitScale);
    QFETCH(qreal, outputScale);

    const TitleBar bar(toolkitScale);
    TitleBar::Look look = LookOn(QPalette(), true);
    // Without an icon there would be nothing in its square for InkIn to find.
    look.icon = SolidIcon();
    const QImage image = Painted(bar, outputScale, look);
    for (const auto &[part, slack] :
         {std::pair(TitleBar::Part::Minimize, 0.0), std::pair(TitleBar::Part::Close, 0.0), std::pair(TitleBar::Part::Icon, 0.5)}) {
        // The same rectangle serves as the area searched and as the reference for the centre, so a
        // glyph is compared with the place that the bar itself reports for it.
        const QRect place = bar.partRect(SurfaceOf(bar), part);
        const QRect glyph = InkIn(image, place, look.palette.color(QPalette::Window));
        QVERIFY2(!glyph.isEmpty(), "a button without its glyph");
        // QRectF centres keep the half pixel that QRect::center() would round away, which matters
        // as the buttons allow no slack at all.
        const QPointF offCentre = QRectF(glyph).center() - QRectF(place).center() * outputScale;
        QVERIFY2(std::abs(offCentre.x()) <= slack * outputScale && std::abs(offCentre.y()) <= slack * outputScale,
                 qPrintable(OffCentre(offCentre, "glyph")));
        // Back to surface pixels for the hit test: the part drawn at a spot must also be the part
        // that answers there.
        QCOMPARE(bar.partAt(SurfaceOf(bar), QRectF(glyph).center() / outputScale), part);
    }
}

void TitleBarTest::title_is_bold_at_the_toolkits_scale_and_centred_on_the_bar_data()
{
    QTest::addColumn<qreal>("toolkitScale");
    QTest::addColumn<qreal>("outputScale");
    QTest::addColumn<bool>("inPixels");
    // The names contain a percent sign, so they go through %s; used as the format itself they
    // would be misread.
    for (const Scale &scale : Scales) {
        QTest::addRow("%s, the font's size in points", scale.name) << scale.toolkit << scale.output << false;
        QTest::addRow("%s, in pixels", scale.name) << scale.toolkit << scale.output << true;
    }
}

// The desktop's font in bold, grown by the toolkit's scale; centred on the whole bar, not only the room beside the icon.
void TitleBarTest::title_is_bold_at_the_toolkits_scale_and_centred_on_the_bar()
{
    QFETCH(qreal, toolkitScale);
    QFETCH(qreal, outputScale);
    QFETCH(bool, inPixels);

    const TitleBar bar(toolkitScale);
    TitleBar::Look look = LookOn(PlainDesktop(), true);
    // A QFont holds its size either in points or in pixels, and setting one drops the other. Both
    // kinds are tried because the scale has to be applied to whichever is set.
    if (inPixels)
        look.font.setPixelSize(12);
    const QImage image = Painted(bar, outputScale, look);
    const QSize surface = SurfaceOf(bar);
    const QRect icon = bar.partRect(surface, TitleBar::Part::Icon);
    const QRect minimize = bar.partRect(surface, TitleBar::Part::Minimize);
    // Only the room between icon and minimize, at 100 % columns 30 to 456, and only the icon's
    // rows, which leave out the border along the top.
    const QRect title = InkIn(image, QRect(QPoint(icon.right() + 1, icon.top()), QPoint(minimize.left() - 1, icon.bottom())),
                              look.palette.color(QPalette::Window));

    QFont bold = look.font;
    bold.setBold(true);
    // pointSizeF() is -1 for a font sized in pixels, hence the two branches. Pixel sizes are whole
    // numbers: 12 becomes 15 at 125 % and 21 at 175 %.
    if (inPixels)
        bold.setPixelSize(qRound(12 * toolkitScale));
    else
        bold.setPointSizeF(bold.pointSizeF() * toolkitScale);
    // The ink's edges fade below what counts as ink.
    const qreal width = QFontMetricsF(bold, &image).tightBoundingRect(look.title).width() * outputScale;
    // Two surface pixels of tolerance for the faded edges, widened with the output scale because
    // both widths are in image pixels.
    QVERIFY2(std::abs(title.width() - width) <= 2 * outputScale,
             qPrintable(QStringLiteral("title %1 px wide, not %2").arg(title.width()).arg(width)));
    // At 100 % the bar's middle is at 258, while the middle of the room between icon and minimize
    // is at 243.5. The tolerance of one surface pixel tells the two apart. Only the offset across
    // is checked; the one down depends on the letters' shapes and is merely reported.
    const QPointF offCentre = QRectF(title).center() - QPointF(surface.width() / 2.0, icon.center().y() + 0.5) * outputScale;
    QVERIFY2(std::abs(offCentre.x()) <= outputScale, qPrintable(OffCentre(offCentre, "title")));
}

// A disc 24 pixels across at 100 %, behind the glyph, in the middle of the button.
void TitleBarTest::pressed_button_shows_a_disc_around_its_glyph()
{
    QFETCH(qreal, toolkitScale);
    QFETCH(qreal, outputScale);

    const TitleBar bar(toolkitScale);
    TitleBar::Look look = LookOn(PlainDesktop(), true);
    look.pressed = TitleBar::Part::Close;
    const QImage image = Painted(bar, outputScale, look);
    const QRect place = bar.partRect(SurfaceOf(bar), TitleBar::Part::Close);
    // The disc is a faint tint of the bar, in the plain palette #cbcbcb on #efefef, so the
    // threshold drops from 1.5 to 1.05 to catch it. The glyph counts as well but lies inside the
    // disc and does not widen the box.
    const QRect disc = InkIn(image, place, look.palette.color(QPalette::Window), 1.05);
    // In image pixels: 24 at 100 %, 30 at 125 %, and 72 at 150 % on a doubled output.
    const qreal diameter = 24 * toolkitScale * outputScale;
    QVERIFY2(std::abs(disc.width() - diameter) <= 1 && std::abs(disc.height() - diameter) <= 1,
             qPrintable(QStringLiteral("disc %1x%2 px, not %3 across").arg(disc.width()).arg(disc.height()).arg(diameter)));
    const QPointF offCentre = QRectF(disc).center() - QRectF(place).center() * outputScale;
    QVERIFY2(std::abs(offCentre.x()) <= 0.5 && std::abs(offCentre.y()) <= 0.5, qPrintable(OffCentre(offCentre, "disc")));
}

// Surface pixels: a border of one pixel per whole step of the scale, the bar 30 pixels tall at 100 %.
void TitleBarTest::margins_are_the_bar_above_and_a_thin_border_around_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QMargins>("margins");

    // Left, top, right, bottom. The top margin is the whole bar with its border line included.
    // Halves go up: 30 * 1.25 = 37.5 gives 38, 30 * 1.75 = 52.5 gives 53, and a border of 1.5
    // gives 2.
    QTest::newRow("100 %") << 1.0 << QMargins(1, 30, 1, 1);
    QTest::newRow("125 %") << 1.25 << QMargins(1, 38, 1, 1);
    QTest::newRow("150 %") << 1.5 << QMargins(2, 45, 2, 2);
    QTest::newRow("175 %") << 1.75 << QMargins(2, 53, 2, 2);
    QTest::newRow("200 %") << 2.0 << QMargins(2, 60, 2, 2);
    QTest::newRow("300 %") << 3.0 << QMargins(3, 90, 3, 3);
}

void TitleBarTest::margins_are_the_bar_above_and_a_thin_border_around()
{
    QFETCH(qreal, scale);
    QFETCH(QMargins, margins);
    QCOMPARE(TitleBar(scale).margins(), margins);
}

// At 100 %, on the 516x367 surface: the border 1 pixel, the bar 30, the icon
// at 1 to 29, minimize at 457 to 485 and close at 486 to 514 across, 1 to 29 down.
void TitleBarTest::pointer_reaches_the_part_under_it_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<TitleBar::Part>("part");

    // The rows sit on both sides of the edges, where an error of one pixel would show. The content
    // spans 1 to 514 across and 30 to 365 down; the border around it counts as Bar, and anything
    // outside the surface as None.
    QTest::newRow("the content's middle") << QPoint(258, 200) << TitleBar::Part::Content;
    QTest::newRow("the content's top left corner") << QPoint(1, 30) << TitleBar::Part::Content;
    QTest::newRow("the content's bottom right corner") << QPoint(514, 365) << TitleBar::Part::Content;
    QTest::newRow("the bar's middle") << QPoint(258, 15) << TitleBar::Part::Bar;
    QTest::newRow("the border left of the content") << QPoint(0, 200) << TitleBar::Part::Bar;
    QTest::newRow("the border right of the content") << QPoint(515, 200) << TitleBar::Part::Bar;
    QTest::newRow("the border below the content") << QPoint(258, 366) << TitleBar::Part::Bar;
    QTest::newRow("the border above close") << QPoint(500, 0) << TitleBar::Part::Bar;
    QTest::newRow("the icon's middle") << QPoint(15, 15) << TitleBar::Part::Icon;
    QTest::newRow("just right of the icon") << QPoint(30, 15) << TitleBar::Part::Bar;
    QTest::newRow("just left of minimize") << QPoint(456, 15) << TitleBar::Part::Bar;
    QTest::newRow("minimize's left edge") << QPoint(457, 15) << TitleBar::Part::Minimize;
    QTest::newRow("minimize's right edge") << QPoint(485, 15) << TitleBar::Part::Minimize;
    QTest::newRow("close's left edge") << QPoint(486, 15) << TitleBar::Part::Close;
    QTest::newRow("close's right edge") << QPoint(514, 15) << TitleBar::Part::Close;
    QTest::newRow("close's bottom edge") << QPoint(500, 29) << TitleBar::Part::Close;
    QTest::newRow("below close") << QPoint(500, 30) << TitleBar::Part::Content;
    QTest::newRow("left of the surface") << QPoint(-1, 15) << TitleBar::Part::None;
    QTest::newRow("right of the surface") << QPoint(516, 15) << TitleBar::Part::None;
}

void TitleBarTest::pointer_reaches_the_part_under_it()
{
    QFETCH(QPoint, point);
    QFETCH(TitleBar::Part, part);
    const TitleBar bar(1.0);
    // The points in the table hold only for this surface, so a changed size fails here first
    // rather than as a puzzling wrong part.
    QCOMPARE(SurfaceOf(bar), QSize(516, 367));
    QCOMPARE(bar.partAt(SurfaceOf(bar), point), part);
}

void TitleBarTest::title_reads_on_light_and_dark_desktops_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("active");

    QTest::newRow("light desktop, active") << QPalette() << true;
    QTest::newRow("light desktop, in the background") << QPalette() << false;
    QTest::newRow("dark desktop, active") << DarkDesktop() << true;
    QTest::newRow("dark desktop, in the background") << DarkDesktop() << false;
}

void TitleBarTest::title_reads_on_light_and_dark_desktops()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, active);

    const TitleBar bar(1.0);
    const QImage image = Painted(bar, 1.0, LookOn(palette, active));
    // Contrast is measured against the palette's window colour, which is what the bar is painted
    // in.
    const QColor background = palette.color(QPalette::Window);
    // The title's strongest pixel: its strokes are wider than the antialiased edges.
    const double strongest = ContrastRatio(StrongestOfTitle(image, bar, background), background);
    QVERIFY2(strongest >= 4.5, qPrintable(QStringLiteral("contrast %1 to 1").arg(strongest)));
}

// The bar in the window colour, the ink in the text colour while the window is
// active and 60 % of it over the bar in the background, the border 30 % of it
// and a pressed button's disc 15 %.
void TitleBarTest::bar_border_and_ink_take_the_desktops_colours_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("border");
    QTest::addColumn<QColor>("pressed");

    // Each channel is mixed on its own and rounded. From window 0xef = 239 and black text: the
    // background ink is 239 * 0.4 = 95.6, so 96 or 0x60; the border 239 * 0.7 = 167.3, so 0xa7;
    // the disc 239 * 0.85 = 203.15, so 0xcb. Border and disc stay the same whether the window is
    // active or not.
    QTest::newRow("Qt's plain palette, active")
        << PlainDesktop() << true << QColor(Qt::black) << QColor(0xa7, 0xa7, 0xa7) << QColor(0xcb, 0xcb, 0xcb);
    QTest::newRow("Qt's plain palette, in the background")
        << PlainDesktop() << false << QColor(0x60, 0x60, 0x60) << QColor(0xa7, 0xa7, 0xa7) << QColor(0xcb, 0xcb, 0xcb);
    QTest::newRow("light desktop, active")
        << LightDesktop() << true << QColor(0x2e, 0x34, 0x36) << QColor(0xba, 0xbb, 0xbb) << QColor(0xd8, 0xd8, 0xd8);
    QTest::newRow("light desktop, in the background")
        << LightDesktop() << false << QColor(0x7e, 0x81, 0x82) << QColor(0xba, 0xbb, 0xbb) << QColor(0xd8, 0xd8, 0xd8);
    // On a dark window the mix goes upward: red from 53 towards 238 gives 53 + 185 * 0.3 = 108.5
    // for the border, rounded to 109 or 0x6d.
    QTest::newRow("dark desktop, active")
        << DarkDesktop() << true << QColor(0xee, 0xee, 0xec) << QColor(0x6d, 0x6d, 0x6c) << QColor(0x51, 0x51, 0x50);
    QTest::newRow("dark desktop, in the background")
        << DarkDesktop() << false << QColor(0xa4, 0xa4, 0xa3) << QColor(0x6d, 0x6d, 0x6c) << QColor(0x51, 0x51, 0x50);
    QTest::newRow("blueish dark desktop, active")
        << BlueishDarkDesktop() << true << QColor(0xfc, 0xfc, 0xfc) << QColor(0x6e, 0x71, 0x75) << QColor(0x4f, 0x54, 0x58);
    QTest::newRow("blueish dark desktop, in the background")
        << BlueishDarkDesktop() << false << QColor(0xab, 0xad, 0xaf) << QColor(0x6e, 0x71, 0x75) << QColor(0x4f, 0x54, 0x58);
}

void TitleBarTest::bar_border_and_ink_take_the_desktops_colours()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, active);
    QFETCH(QColor, ink);
    QFETCH(QColor, border);
    QFETCH(QColor, pressed);

    const TitleBar bar(1.0);
    TitleBar::Look look = LookOn(palette, active);
    // Pressing close puts the disc into the same picture, so one painting serves all the colours.
    look.pressed = TitleBar::Part::Close;
    const QImage image = Painted(bar, 1.0, look);
    const QSize surface = SurfaceOf(bar);
    const QColor window = palette.color(QPalette::Window);
    const QRect close = bar.partRect(surface, TitleBar::Part::Close);
    // Compares names of the form #rrggbb, so neither alpha nor the way a QColor stores its
    // channels can make equal colours differ, and a failure prints readable values.
    const auto colourAt = [&image](QPoint pixel) { return image.pixelColor(pixel).name(); };

    // The look has no icon here, so the middle of its square shows the bare bar.
    QCOMPARE(colourAt(bar.partRect(surface, TitleBar::Part::Icon).center()), window.name());
    QCOMPARE(colourAt(QPoint(0, surface.height() / 2)), border.name());
    QCOMPARE(colourAt(QPoint(surface.width() / 2, surface.height() - 1)), border.name());
    // The glyphs are centred exactly in squares of odd size, 29 pixels at 100 %, so the middle
    // pixel lies on a stroke and carries the full ink colour.
    QCOMPARE(colourAt(bar.partRect(surface, TitleBar::Part::Minimize).center()), ink.name());
    QCOMPARE(colourAt(close.center()), ink.name());
    // Beside the cross, within the disc.
    QCOMPARE(colourAt(close.center() + QPoint(close.width() / 4, 0)), pressed.name());
    // Needs at least one title pixel fully covered by a stroke; a title of blended edges alone
    // would give a weaker colour than the ink.
    QCOMPARE(StrongestOfTitle(image, bar, window).name(), ink.name());
}

void TitleBarTest::active_title_stands_out_more_than_in_the_background_data()
{
    QTest::addColumn<QPalette>("palette");

    QTest::newRow("Qt's plain palette") << PlainDesktop();
    QTest::newRow("light desktop") << LightDesktop();
    QTest::newRow("dark desktop") << DarkDesktop();
    QTest::newRow("blueish dark desktop") << BlueishDarkDesktop();
}

void TitleBarTest::active_title_stands_out_more_than_in_the_background()
{
    QFETCH(QPalette, palette);

    const TitleBar bar(1.0);
    const QColor window = palette.color(QPalette::Window);
    // Paints the bar afresh for each state, with palette, scale and title unchanged, so that only
    // the active flag can make the contrast differ.
    const auto contrast = [&](bool active) {
        return ContrastRatio(StrongestOfTitle(Painted(bar, 1.0, LookOn(palette, active)), bar, window), window);
    };
    const double active = contrast(true);
    const double inactive = contrast(false);
    QVERIFY2(active > inactive,
             qPrintable(QStringLiteral("%1 to 1 active, %2 to 1 in the background").arg(active).arg(inactive)));
}

// Creates the application object before any test runs, which the fonts and pixmaps used here need.
// That is why the helpers build icons and looks on call instead of keeping them as globals.
QTEST_MAIN(TitleBarTest)
#include "tst_titlebar.moc"
