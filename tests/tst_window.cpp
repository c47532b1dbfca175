// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Contrast.h"
#include "FormFixture.h"
#include "Rendering.h"
#include "WaylandLimits.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTest>

namespace {

// The first and last columns of a band of the image in which a pixel stands out from the paper.
QPair<int, int> InkColumns(const QImage &image, const QRect &band, const QColor &paper)
{
    // The extremes start out crossed so that the first inked pixel sets both. A band with no ink
    // returns INT_MAX and INT_MIN, which a caller can tell from a real span.
    int first = INT_MAX;
    int last = INT_MIN;
    // QRect's bottom() and right() are the last row and column inside the rectangle, so both loops
    // run up to and including them.
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (ContrastRatio(image.pixelColor(x, y), paper) > 2) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

// A label's text set in its own font's glyphs, from x 0, with its top at y 0; the run's bounds span its advances.
QGlyphRun GlyphsOf(const TLabel *label)
{
    const QRawFont font = QRawFont::fromFont(label->font());
    const QList<quint32> indexes = font.glyphIndexesForString(label->text());
    QList<QPointF> positions;
    // Glyph positions lie on the baseline, so the pen starts one ascent down, which puts the top
    // of the text at y 0.
    QPointF pen(0, font.ascent());
    // Each glyph is placed before the pen moves on, so after the loop pen.x() is the whole kerned
    // width. The bounds below use it, and the justification test measures texts by it.
    for (const QPointF &advance : font.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances)) {
        positions << pen;
        pen += advance;
    }
    QGlyphRun glyphs;
    glyphs.setRawFont(font);
    glyphs.setGlyphIndexes(indexes);
    glyphs.setPositions(positions);
    glyphs.setBoundingRect(QRectF(0, 0, pen.x(), font.ascent() + font.descent()));
    return glyphs;
}

// Glyphs painted by a widget of their own, placed on the screen as a cell is, at an offset inside it.
class GlyphsAlone : public QWidget
{
public:
    GlyphsAlone(const QGlyphRun &glyphs, qreal offset)
        : m_glyphs(glyphs)
        , m_offset(offset)
    { }

protected:
    // The run's positions already include the ascent, so only the horizontal offset is added. It
    // may be a fraction of a pixel. The painter takes its pen from the widget's palette, so the
    // caller has to set that before rendering.
    void paintEvent(QPaintEvent *) override { QPainter(this).drawGlyphRun(QPointF(m_offset, 0), m_glyphs); }

private:
    QGlyphRun m_glyphs;
    qreal m_offset;
};

} // namespace

// Tests the main window through its fields and labels. Qt Test calls the private slots as tests,
// and a slot ending in _data supplies the rows for the slot of the same name. init() and cleanup()
// run around each row as well as each plain test, so every row starts from a newly opened window
// with its startup values, and the expected changes in the tables are relative to those. The
// accessors such as form(), field(), label() and cellTexts() come from the fixture.
class WindowTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void window_is_fixed_and_titled();
    void startup_fills_the_table();
    void focus_starts_in_the_first_field_with_its_text_selected();
    void each_handler_rewrites_only_its_own_cells_data();
    void each_handler_rewrites_only_its_own_cells();
    void speed_cells_align_by_length_and_never_clip_data();
    void speed_cells_align_by_length_and_never_clip();
    void every_cell_is_drawn_justified_data();
    void every_cell_is_drawn_justified();
    void growing_cells_keep_their_right_edge_data();
    void growing_cells_keep_their_right_edge();
    void hover_tag_shows_only_while_the_pointer_is_inside();
    void no_caption_cell_or_field_overlaps_another();
    void captions_use_the_layout_fonts();
    void screen_reader_names_fields_and_cells();
};

void WindowTest::init()
{
    // A failed check in init() makes Qt Test pass over the test itself, so the tests can use
    // form() without checking it.
    QVERIFY(open());
}

void WindowTest::cleanup()
{
    // Runs after a failed or skipped test too, so no window is left over for the next one.
    close();
}

void WindowTest::window_is_fixed_and_titled()
{
    QCOMPARE(form()->windowTitle(), QStringLiteral("Quorvale"));
    QCOMPARE(form()->size(), QSize(514, 336));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(form()->minimumSize(), form()->maximumSize());
    QVERIFY(!(form()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form()->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void WindowTest::startup_fills_the_table()
{
    // The three columns are merged into one map, so the comparison covers the whole table at once.
    CellTexts expected = InRows("direction", {"173", "173", "173", "173", "173"});
    expected.insert(InRows("speed", {"0", "0", "0", "0", "0"}));
    expected.insert(InRows("temperature", {"25", "23", "21", "12", "-27"}));
    QCOMPARE(cellTexts(), expected);
    for (const QString &speed : Cells("speed"))
        QCOMPARE(label(speed)->alignment(), Qt::AlignLeft);
    QCOMPARE(label("Label28")->text(), QString());
}

void WindowTest::focus_starts_in_the_first_field_with_its_text_selected()
{
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QCOMPARE(QApplication::focusWidget(), field("SpinEdit1"));
    QCOMPARE(field("SpinEdit1")->selectedText(), QStringLiteral("0"));
}

void WindowTest::each_handler_rewrites_only_its_own_cells_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellTexts>("changed");

    QTest::newRow("speed at 10m: rows 1-3") << "SpinEdit1" << "10"
                                             << SpeedsAt10m("19", "39");
    // An empty speed field leaves the cells as they are, unlike SpinEdit8, where empty counts as 1
    // and rewrites every direction.
    QTest::newRow("speed at 10m emptied: nothing") << "SpinEdit1" << "" << CellTexts{};
    // Reading 0 gives the texts already shown at startup, so no cell is expected to differ.
    QTest::newRow("speed at 10m lone minus reads 0") << "SpinEdit1" << "-" << CellTexts{};
    QTest::newRow("speed at 10m -9 while typing")
        << "SpinEdit1" << "-9" << SpeedsAt10m("-17", "-35");
    QTest::newRow("speed at 2000m: row 4") << "SpinEdit2" << "25" << CellTexts{{Cell("speed", "07"), "49"}};
    QTest::newRow("speed at 8000m: row 5") << "SpinEdit3" << "52" << CellTexts{{Cell("speed", "26"), "101"}};
    QTest::newRow("direction at 10m: rows 1-3")
        << "SpinEdit4" << "185" << Showing(Cells("direction", {"00", "01", "02"}), "358");
    QTest::newRow("direction at 10m typed 0") << "SpinEdit4" << "0" << CellTexts{};
    // Directions wrap at 360. At startup a typed 0 shows as 173, so 400 gives 573, which is shown
    // as 213.
    QTest::newRow("direction at 2000m typed 400") << "SpinEdit5" << "400" << CellTexts{{Cell("direction", "07"), "213"}};
    QTest::newRow("direction at 8000m: row 5") << "SpinEdit6" << "180" << CellTexts{{Cell("direction", "26"), "353"}};
    // Each row keeps its own distance from the typed temperature: 0, 2, 4, 13 and 52 below it, as
    // in the startup column.
    QTest::newRow("temperature: all rows") << "SpinEdit7" << "-99"
                                          << InRows("temperature", {"-99", "-101", "-103", "-112", "-151"});
    QTest::newRow("temperature lone minus reads -99")
        << "SpinEdit7" << "-"
        << InRows("temperature", {"-99", "-101", "-103", "-112", "-151"});
    QTest::newRow("magnetic north emptied reads 1: all directions")
        << "SpinEdit8" << ""
        << Showing(Cells("direction"), "181");
    QTest::newRow("magnetic north +10: all directions")
        << "SpinEdit8" << "10"
        << Showing(Cells("direction"), "190");
}

void WindowTest::each_handler_rewrites_only_its_own_cells()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(CellTexts, changed);

    CellTexts expected = cellTexts();
    // The changed cells overwrite their startup texts and the others stay in the map, so a handler
    // that touches a cell outside its own rows fails the comparison.
    expected.insert(changed);
    // The table is read straight afterwards with no event loop in between, so a handler has to do
    // its work during setText().
    field(fieldName)->setText(text);
    QCOMPARE(cellTexts(), expected);
}

void WindowTest::speed_cells_align_by_length_and_never_clip_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("doubled");

    QTest::newRow("1 m/s: one digit each") << "1" << "2" << "4";
    // The two speeds are rounded separately: 5 gives 10 and 19, not 10 and 20. This row therefore
    // has a left-aligned or right-aligned choice to make on two-character texts only.
    QTest::newRow("5 m/s: one and two digits") << "5" << "10" << "19";
    QTest::newRow("26 m/s: two and three digits") << "26" << "51" << "101";
    QTest::newRow("99 m/s: three digits each") << "99" << "192" << "385";
    QTest::newRow("-9 m/s: minus signs count") << "-9" << "-17" << "-35";
}

void WindowTest::speed_cells_align_by_length_and_never_clip()
{
    QFETCH(QString, speed);
    QFETCH(QString, single);
    QFETCH(QString, doubled);

    field("SpinEdit1")->setText(QStringLiteral("99")); // start from the widest texts
    field("SpinEdit1")->setText(speed);
    const CellTexts expected = SpeedsAt10m(single, doubled);
    for (auto [name, text] : expected.asKeyValueRange()) {
        TLabel *cell = label(name);
        QCOMPARE(cell->text(), text);
        // The length is counted in characters, so a minus sign counts like a digit.
        QCOMPARE(cell->alignment(), text.size() == 1 ? Qt::AlignLeft : Qt::AlignRight);
        // The left edge stays put whatever the text, so a wide speed can only grow to the right.
        QCOMPARE(cell->x(), 267);
        QVERIFY2(cell->width() >= cell->fontMetrics().horizontalAdvance(text), qPrintable(name));
        // A text that fits has to bring the box back to exactly 14. A width left over from the 385
        // set at the start would fail here.
        if (cell->fontMetrics().horizontalAdvance(text) <= 14)
            QCOMPARE(cell->width(), 14);
    }
}

void WindowTest::every_cell_is_drawn_justified_data()
{
    QTest::addColumn<QStringList>("fieldTexts"); // SpinEdit1 to SpinEdit8

    QTest::newRow("one digit everywhere it can be") << QStringList{"1", "1", "1", "7", "7", "7", "5", "1"};
    QTest::newRow("two digits") << QStringList{"5", "10", "26", "20", "30", "40", "25", "1"};
    // With SpinEdit8 at 353, a direction of 20 shows as 193 in every row, which gives the pixel
    // comparison at the end of the test repeated texts to work on.
    QTest::newRow("the same texts in several rows") << QStringList{"5", "10", "5", "20", "20", "20", "25", "353"};
    QTest::newRow("three digits and minus signs") << QStringList{"99", "52", "-9", "180", "300", "360", "-99", "353"};
}

// Each cell as the window draws it, against its text drawn on its own where
// the table's justification puts it: directions end at x 251 and temperatures
// at 327; a speed of one character starts against the slash at 267, a longer
// one ends at the right of its box (267 to 281), or starts at 267 where wider.
void WindowTest::every_cell_is_drawn_justified()
{
    QFETCH(QStringList, fieldTexts);
    for (int index = 0; index < 8; ++index)
        field(QStringLiteral("SpinEdit%1").arg(index + 1))->setText(fieldTexts[index]);
    // At scale 1 a pixel of the image is a pixel of the window, so label geometry can be used on
    // it directly.
    const QImage drawn = RenderedAt(form(), 1);

    for (const TableCell &cell : TableCells) {
        const TLabel *shown = label(QString::fromLatin1(cell.name));
        const QGlyphRun glyphs = GlyphsOf(shown);
        const qreal width = glyphs.boundingRect().width();
        // The box on whole pixels that the text is justified in, and where the text starts in it.
        int boxLeft = 267;
        qreal textInBox = 0;
        if (qstrcmp(cell.column, "direction") == 0 || qstrcmp(cell.column, "temperature") == 0) {
            // The box is rounded up to whole pixels and the remainder goes before the text. A
            // direction 20.4 wide gets a box of 21 from x 230, and the text starts 0.6 into it and
            // ends exactly at 251.
            const int fitted = qCeil(width);
            boxLeft = (qstrcmp(cell.column, "direction") == 0 ? 251 : 327) - fitted;
            textInBox = fitted - width;
        } else if (shown->text().size() > 1 && width <= 14) {
            // A text 11.5 wide starts 2.5 into the box and so ends at 281. One wider than 14 keeps
            // offset 0 and runs past the box.
            textInBox = 14 - width;
        }

        // Three spare pixels on either side let ink that strays from the justified place be seen
        // and not cut off.
        const QRect band = QRect(boxLeft - 3, shown->y(), qCeil(textInBox + width) + 6, shown->height());
        const QColor paper = shown->palette().color(shown->backgroundRole());
        const QPair<int, int> ink = InkColumns(drawn, band, paper);
        // The same size as the window's image, so that one band reads the same place in both.
        QImage alone(drawn.size(), QImage::Format_RGB32);
        alone.fill(paper);
        GlyphsAlone text(glyphs, textInBox);
        text.setPalette(shown->palette());
        text.resize(band.right() - boxLeft, shown->height());
        text.render(&alone, QPoint(boxLeft, shown->y()));
        const QPair<int, int> justifiedInk = InkColumns(alone, band, paper);
        // One pixel of difference is allowed at each end, since the contrast threshold can count
        // or drop a faint edge column. Finer shifts are left to the comparison below.
        QVERIFY2(std::abs(ink.first - justifiedInk.first) <= 1 && std::abs(ink.second - justifiedInk.second) <= 1,
                 qPrintable(QStringLiteral("%1 \"%2\" is drawn over x %3 to %4; justified, it covers %5 to %6")
                                .arg(cell.name, shown->text())
                                .arg(ink.first)
                                .arg(ink.second)
                                .arg(justifiedInk.first)
                                .arg(justifiedInk.second)));
    }

    // A glyph placed a fraction of a pixel off shows only in its antialiasing:
    // the same text in the same column is drawn alike in every row, pixel for pixel.
    QHash<QString, QString> firstShowing;
    for (const TableCell &cell : TableCells) {
        const TLabel *shown = label(QString::fromLatin1(cell.name));
        // The column is part of the key because the same digits are justified differently in
        // different columns.
        const QString key = QString::fromLatin1(cell.column) + ' ' + shown->text();
        if (!firstShowing.contains(key)) {
            firstShowing.insert(key, shown->objectName());
            continue;
        }
        const TLabel *first = label(firstShowing[key]);
        // Images of different sizes are unequal too, so the two cells must also match in width and
        // height.
        QVERIFY2(drawn.copy(shown->geometry()) == drawn.copy(first->geometry()),
                 qPrintable(QStringLiteral("%1 and %2 show \"%3\" differently").arg(first->objectName(), cell.name, shown->text())));
    }
}

void WindowTest::growing_cells_keep_their_right_edge_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<int>("rightEdge");

    // At startup 190 becomes 363, shown as 3, the narrowest kind of direction. The next row's 185
    // shows 358.
    QTest::newRow("direction one digit") << "SpinEdit4" << "190" << Cell("direction", "00") << 251;
    QTest::newRow("direction three digits") << "SpinEdit4" << "185" << Cell("direction", "00") << 251;
    QTest::newRow("temperature 25") << "SpinEdit7" << "25" << Cell("temperature", "00") << 327;
    QTest::newRow("temperature -99") << "SpinEdit7" << "-99" << Cell("temperature", "26") << 327;
    QTest::newRow("temperature 5") << "SpinEdit7" << "5" << Cell("temperature", "00") << 327;
}

void WindowTest::growing_cells_keep_their_right_edge()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(QString, cellName);
    QFETCH(int, rightEdge);

    field(fieldName)->setText(text);
    const TLabel *cell = label(cellName);
    // The sum is the first column past the cell. QRect::right() would give one less.
    QCOMPARE(cell->x() + cell->width(), rightEdge);
    // Rounding the fractional advance down would leave the box narrower than its text.
    QCOMPARE(cell->width(), qCeil(QFontMetricsF(cell->font()).horizontalAdvance(cell->text())));
}

void WindowTest::hover_tag_shows_only_while_the_pointer_is_inside()
{
    if (OnWayland())
        QSKIP(MovesThePointer);
    TLabel *tag = label("Label28");
    QCOMPARE(tag->geometry(), QRect(430, 1, 82, 15));
    QTest::mouseMove(form(), QPoint(250, 200));
    QTRY_COMPARE(tag->text(), QString());
    QTest::mouseMove(form(), QPoint(470, 8));
    QTRY_COMPARE(tag->text(), QStringLiteral("Brennavoke"));
    QCOMPARE(tag->geometry(), QRect(430, 1, 82, 15));
    // Within its box: Tahoma stands in for its display font, rarely installed, where the usual fallbacks run past it.
    QCOMPARE(QFontInfo(tag->font()).family(), QStringLiteral("Tahoma"));
    // Qt's offscreen platform on Windows hints Tahoma's advances wider than the desktop
    // draws them (87 pixels for this word, where the window under Wine shows it whole).
    if (QSysInfo::productType() != QLatin1String("windows"))
        QVERIFY(tag->fontMetrics().horizontalAdvance(tag->text()) <= tag->width());
    QTest::mouseMove(form(), QPoint(470, 30));
    QTRY_COMPARE(tag->text(), QString());
}

void WindowTest::no_caption_cell_or_field_overlaps_another()
{
    field("SpinEdit1")->setText(QStringLiteral("99")); // widest speeds
    field("SpinEdit7")->setText(QStringLiteral("-99")); // widest temperatures
    QList<QWidget *> items;
    for (TLabel *item : CaptionsAndCells(form()))
        items << item;
    for (TSpinEdit *item : form()->findChildren<TSpinEdit *>())
        items << item;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Starting at i + 1 checks each pair once and never an item against itself. Rectangles
        // that merely touch do not intersect.
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            const QString pair = items[i]->objectName() + " / " + items[j]->objectName();
            QVERIFY2(!items[i]->geometry().intersects(items[j]->geometry()), qPrintable(pair));
        }
    }
    for (QWidget *item : items)
        QVERIFY2(form()->rect().contains(item->geometry()), qPrintable(item->objectName()));
}

void WindowTest::captions_use_the_layout_fonts()
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
        QSKIP("no Tahoma on this system, nor the Tahoma-metric font file");
    // QFontInfo describes the font actually matched, while font() only returns what was asked for
    // and would pass even with a substitute.
    QCOMPARE(QFontInfo(label("Label14")->font()).family(), QStringLiteral("Tahoma"));
    QCOMPARE(label("Label14")->font().pixelSize(), 13);
    QVERIFY(QFontInfo(label("Label36")->font()).bold());
    QCOMPARE(label("Label36")->font().pixelSize(), 13);
    QCOMPARE(field("SpinEdit8")->font().pixelSize(), 11);
    QCOMPARE(label("Label28")->font().pixelSize(), 16);
}

void WindowTest::screen_reader_names_fields_and_cells()
{
    QAccessibleInterface *temperature = QAccessible::queryAccessibleInterface(field("SpinEdit7"));
    QVERIFY(temperature);
    QCOMPARE(temperature->text(QAccessible::Name), QStringLiteral("Temperature"));

    // The cell is changed first, so that its accessible name is seen to follow the text: 90 shows
    // as 263.
    field("SpinEdit5")->setText(QStringLiteral("90"));
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(label(Cell("direction", "07")));
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::StaticText);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("263"));
    // The name is only a number, so the description has to say which row and column it belongs to.
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("ALT 07 WIND direction"));
}

// Supplies main() with the application object. The .moc included after it holds the meta-object
// code for the Q_OBJECT class declared in this source file, which the slots need in order to be
// found.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
