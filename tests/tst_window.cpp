// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormFixture.h"
#include "WaylandLimits.h"

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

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
    void growing_cells_keep_their_right_edge_data();
    void growing_cells_keep_their_right_edge();
    void hover_tag_shows_only_while_the_pointer_is_inside();
    void no_caption_cell_or_field_overlaps_another();
    void captions_use_the_layout_fonts();
    void screen_reader_names_fields_and_cells();
};

void WindowTest::init()
{
    QVERIFY(open());
}

void WindowTest::cleanup()
{
    close();
}

void WindowTest::window_is_fixed_and_titled()
{
    QCOMPARE(form()->windowTitle(), QStringLiteral("Quorvale"));
    QCOMPARE(form()->size(), QSize(514, 336));
    QCOMPARE(form()->minimumSize(), form()->maximumSize());
    QVERIFY(!(form()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form()->windowFlags() & Qt::WindowMinimizeButtonHint);
}

void WindowTest::startup_fills_the_table()
{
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
    QTest::newRow("speed at 10m emptied: nothing") << "SpinEdit1" << "" << CellTexts{};
    QTest::newRow("speed at 10m lone minus reads 0") << "SpinEdit1" << "-" << CellTexts{};
    QTest::newRow("speed at 10m -9 while typing")
        << "SpinEdit1" << "-9" << SpeedsAt10m("-17", "-35");
    QTest::newRow("speed at 2000m: row 4") << "SpinEdit2" << "25" << CellTexts{{Cell("speed", "07"), "49"}};
    QTest::newRow("speed at 8000m: row 5") << "SpinEdit3" << "52" << CellTexts{{Cell("speed", "26"), "101"}};
    QTest::newRow("direction at 10m: rows 1-3")
        << "SpinEdit4" << "185" << Showing(Cells("direction", {"00", "01", "02"}), "358");
    QTest::newRow("direction at 10m typed 0") << "SpinEdit4" << "0" << CellTexts{};
    QTest::newRow("direction at 2000m typed 400") << "SpinEdit5" << "400" << CellTexts{{Cell("direction", "07"), "213"}};
    QTest::newRow("direction at 8000m: row 5") << "SpinEdit6" << "180" << CellTexts{{Cell("direction", "26"), "353"}};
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
    expected.insert(changed);
    field(fieldName)->setText(text);
    QCOMPARE(cellTexts(), expected);
}

void WindowTest::speed_cells_align_by_length_and_never_clip_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("doubled");

    QTest::newRow("1 m/s: one digit each") << "1" << "2" << "4";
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
        QCOMPARE(cell->alignment(), text.size() == 1 ? Qt::AlignLeft : Qt::AlignRight);
        QCOMPARE(cell->x(), 267);
        QVERIFY2(cell->width() >= cell->fontMetrics().horizontalAdvance(text), qPrintable(name));
        if (cell->fontMetrics().horizontalAdvance(text) <= 14)
            QCOMPARE(cell->width(), 14);
    }
}

void WindowTest::growing_cells_keep_their_right_edge_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cellName");
    QTest::addColumn<int>("rightEdge");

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
    QCOMPARE(cell->x() + cell->width(), rightEdge);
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

    field("SpinEdit5")->setText(QStringLiteral("90"));
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(label(Cell("direction", "07")));
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::StaticText);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("263"));
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("ALT 07 WIND direction"));
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
