// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Contrast.h"
#include "TitleBar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <cmath>

// The title bar drawn on Wayland, painted into an image as Qt's Wayland
// client paints it: the surface in its own pixels, the image at the
// output's scale on top.

namespace {

// The window's content without its decoration, in surface pixels; SurfaceOf adds the bar's margins
// around it.
const QSize Content(514, 336);

QPalette DarkDesktop()
{
    // The window and text colours of GNOME's dark style, as Qt's GTK theme hands them on.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    return palette;
}

TitleBar::Look LookOn(const QPalette &palette, bool active)
{
    TitleBar::Look look;
    look.title = QStringLiteral("Quorvale");
    look.font = QGuiApplication::font();
    look.palette = palette;
    look.active = active;
    return look;
}

// Painting, partRect and partAt must all be given this same size, or the places asked for would
// not be the places drawn.
QSize SurfaceOf(const TitleBar &bar)
{
    return Content.grownBy(bar.margins());
}

QImage Painted(const TitleBar &bar, qreal outputScale, const TitleBar::Look &look)
{
    QImage image(SurfaceOf(bar) * outputScale, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that the bar paints in surface pixels and the painter
    // scales: at an output scale of 2, surface point 10,4 lands on image pixel 20,8.
    image.setDevicePixelRatio(outputScale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    bar.paint(painter, SurfaceOf(bar), look);
    return image;
}

// The bounding box, in image pixels, of what stands out from the bar's colour within an area given in surface pixels.
QRect InkIn(const QImage &image, const QRect &area, const QColor &bar)
{
    // At a ratio of 2, an area at 10,4 of 20 by 20 becomes image pixels from 20,8, 40 by 40. The
    // loops below include right() and bottom(), which are the last pixels inside a QRect.
    const QRect pixels(QPointF(area.topLeft()).toPoint() * image.devicePixelRatio(),
                       area.size() * image.devicePixelRatio());
    // Stays empty if no pixel stands out, which callers take as nothing drawn.
    QRect ink;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (ContrastRatio(image.pixelColor(x, y), bar) > 1.5)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Both tests paint a bar through Painted and then examine pixels within the rectangles the bar
// itself reports, so drawing and hit testing are checked against each other.
class TitleBarTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttons_are_drawn_centred_where_they_respond_data();
    void buttons_are_drawn_centred_where_they_respond();
    void title_reads_on_light_and_dark_desktops_data();
    void title_reads_on_light_and_dark_desktops();
};

void TitleBarTest::buttons_are_drawn_centred_where_they_respond_data()
{
    // The two scales act in different places: toolkitScale goes to the TitleBar and changes its
    // layout in surface pixels, while outputScale only enlarges the image. In the last row they
    // multiply, 1.5 times 2 making 300 %.
    QTest::addColumn<qreal>("toolkitScale");
    QTest::addColumn<qreal>("outputScale");

    QTest::newRow("100 %") << 1.0 << 1.0;
    QTest::newRow("125 % by the toolkit") << 1.25 << 1.0;
    QTest::newRow("150 % by the toolkit") << 1.5 << 1.0;
    QTest::newRow("175 % by the toolkit") << 1.75 << 1.0;
    QTest::newRow("200 % by the output") << 1.0 << 2.0;
    QTest::newRow("300 %: 150 % by the toolkit on a doubled output") << 1.5 << 2.0;
}

void TitleBarTest::buttons_are_drawn_centred_where_they_respond()
{
    QFETCH(qreal, toolkitScale);
    QFETCH(qreal, outputScale);

    const TitleBar bar(toolkitScale);
    const TitleBar::Look look = LookOn(QPalette(), true);
    const QImage image = Painted(bar, outputScale, look);
    for (const auto button : {TitleBar::Part::Minimize, TitleBar::Part::Close}) {
        const QRect place = bar.partRect(SurfaceOf(bar), button);
        const QRect glyph = InkIn(image, place, look.palette.color(QPalette::Window));
        QVERIFY2(!glyph.isEmpty(), "a button without its glyph");
        // The glyph is measured in image pixels and the button in surface pixels, so the button's
        // centre is scaled up first: a centre at 110 is expected at 220 on a doubled output.
        // QRectF keeps the half pixels that QRect::center() would drop.
        const QPointF offCentre = QRectF(glyph).center() - QRectF(place).center() * outputScale;
        QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("glyph %1 px across, %2 px down off its button's centre")
                                .arg(offCentre.x())
                                .arg(offCentre.y())));
        // The way back: the drawn centre, divided down to surface pixels, must hit the same
        // button.
        QCOMPARE(bar.partAt(SurfaceOf(bar), QRectF(glyph).center() / outputScale), button);
    }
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

    // At scale 1 surface and image pixels coincide, so the strip's coordinates can index the image
    // directly.
    const TitleBar bar(1.0);
    const QImage image = Painted(bar, 1.0, LookOn(palette, active));
    const QColor background = palette.color(QPalette::Window);
    const QRect strip = bar.partRect(SurfaceOf(bar), TitleBar::Part::Bar);
    // The title's strongest pixel: its strokes are wider than the antialiased edges.
    double strongest = 1;
    // Only the middle third is searched, to keep the buttons' glyphs from passing for the title:
    // for a strip 514 wide that is x 171 to 341.
    for (int x = strip.width() / 3; x < strip.width() * 2 / 3; ++x)
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            strongest = std::max(strongest, ContrastRatio(image.pixelColor(x, y), background));
    // 4.5 to 1 is the minimum WCAG sets at level AA for text of normal size; it applies to the
    // inactive title as well.
    QVERIFY2(strongest >= 4.5, qPrintable(QStringLiteral("contrast %1 to 1").arg(strongest)));
}

QTEST_MAIN(TitleBarTest)
#include "tst_titlebar.moc"
