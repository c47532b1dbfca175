// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs with QT_SCALE_FACTOR=2 (see CMakeLists.txt): the layout, designed in
// 96-dpi pixels, must come out at exactly twice its size, with no text cut off
// by rounding the fonts' metrics at the larger size.

#include "FormFixture.h"
#include "Rendering.h"
#include "TextInk.h"

// Opens the form at a device pixel ratio of 2 and measures it in device pixels. For each test
// function and data row init builds a new form, makes sure of the ratio and fills in wide texts,
// and cleanup destroys it. The tests then compare the window's size and its items' places with
// twice the design values, and look for clipped texts and overlapping items. Rectangles go through
// deviceRect, so that they share one coordinate system with the grabbed window.
class HiDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void window_is_twice_its_design_size_in_device_pixels();
    void items_sit_at_twice_their_design_place_data();
    void items_sit_at_twice_their_design_place();
    void no_text_is_clipped_in_device_pixels();
    void no_caption_cell_or_field_overlaps_another_in_device_pixels();

private:
    // An item's rectangle in the window's device pixels.
    QRect deviceRect(const QWidget *item) const { return DeviceRectOf(item, m_form.get(), m_form->devicePixelRatio()); }
    QList<QWidget *> captionsCellsAndFields() const;

    std::unique_ptr<TForm1> m_form;
};

void HiDpiTest::init()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    // Waits until the window is exposed, so the ratio below is read from a window that is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // A failure here keeps the test function from running, so no measurement is made at another
    // scale.
    QCOMPARE(m_form->devicePixelRatio(), 2.0);
    // The widest texts the fields allow.
    m_form->findChild<TSpinEdit *>("SpinEdit1")->setText(QStringLiteral("99"));
    m_form->findChild<TSpinEdit *>("SpinEdit7")->setText(QStringLiteral("-99"));
}

void HiDpiTest::cleanup()
{
    // Has to come before the reset, as it still needs the living form.
    WaitForLastFrameAnswered(m_form.get());
    m_form.reset();
}

// Gathers labels and fields in one list, so that the overlap test also compares a label with a
// field. The panels and the picture are left out, since other items lie on top of them by design.
QList<QWidget *> HiDpiTest::captionsCellsAndFields() const
{
    QList<QWidget *> items;
    for (TLabel *item : FormFixture::CaptionsAndCells(m_form.get()))
        items << item;
    for (TSpinEdit *item : m_form->findChildren<TSpinEdit *>())
        items << item;
    return items;
}

void HiDpiTest::window_is_twice_its_design_size_in_device_pixels()
{
    // The design size of 514 x 336, doubled; a grabbed pixmap reports its size in device pixels.
    QCOMPARE(m_form->grab().size(), QSize(1028, 672));
}

void HiDpiTest::items_sit_at_twice_their_design_place_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("designPlace"); // 96-dpi pixels, the left or right edge as the item keeps it
    QTest::addColumn<bool>("keepsRightEdge");

    // The picture starts left of and above the window, so its negative place has to double as
    // well, to -302, -14.
    QTest::newRow("picture") << "Image1" << QPoint(-151, -7) << false;
    QTest::newRow("upper panel") << "Shape2" << QPoint(19, 19) << false;
    QTest::newRow("lower panel") << "Shape1" << QPoint(124, 153) << false;
    QTest::newRow("hover tag") << "Label28" << QPoint(430, 1) << false;
    QTest::newRow("column header Speed") << "Label2" << QPoint(106, 38) << false;
    QTest::newRow("row caption at 8000m") << "Label6" << QPoint(38, 120) << false;
    QTest::newRow("caption Magnetic North") << "Label14" << QPoint(315, 90) << false;
    QTest::newRow("unit after temperature") << "Label10" << QPoint(467, 59) << false;
    QTest::newRow("field speed at 10m") << "SpinEdit1" << QPoint(100, 62) << false;
    QTest::newRow("field direction at 8000m") << "SpinEdit6" << QPoint(220, 114) << false;
    QTest::newRow("field magnetic north") << "SpinEdit8" << QPoint(408, 89) << false;
    QTest::newRow("table header TEMP") << "Label38" << QPoint(303, 164) << false;
    QTest::newRow("altitude code 26") << "Label42" << QPoint(182, 287) << false;
    QTest::newRow("separator row 07") << "Label51" << QPoint(257, 263) << false;
    QTest::newRow("speed cell row 00") << "Label15" << QPoint(267, 191) << false;
    // Right-justified cells keep their right edge, left plus width.
    QTest::newRow("direction cell row 26") << "Label23" << QPoint(251, 287) << true;
    // For these rows x is the edge just past the cell: 327 is its left plus its width, and must
    // come out at 654.
    QTest::newRow("temperature cell row 26") << "Label27" << QPoint(327, 287) << true;
}

void HiDpiTest::items_sit_at_twice_their_design_place()
{
    QFETCH(QString, name);
    QFETCH(QPoint, designPlace);
    QFETCH(bool, keepsRightEdge);

    const QWidget *item = m_form->findChild<QWidget *>(name);
    QVERIFY(item);
    const QRect device = deviceRect(item);
    // Left plus width rather than QRect::right(), which is one pixel less. For Label23 the edge
    // must be at 2 * 251 = 502 whatever the width of its text.
    const QPoint place(keepsRightEdge ? device.x() + device.width() : device.x(), device.y());
    QCOMPARE(place, designPlace * 2);
}

void HiDpiTest::no_text_is_clipped_in_device_pixels()
{
    for (TLabel *label : FormFixture::CaptionsAndCells(m_form.get())) {
        // An empty answer means that nothing is cut off; otherwise the text serves as the failure
        // message.
        const QString clipped = ClippedText(label, deviceRect(label).size(), m_form->devicePixelRatio());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    }
}

void HiDpiTest::no_caption_cell_or_field_overlaps_another_in_device_pixels()
{
    const QList<QWidget *> items = captionsCellsAndFields();
    // Built from the grabbed size, so it is in device pixels like the rectangles tested against
    // it.
    const QRect window(QPoint(0, 0), m_form->grab().size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        QVERIFY2(window.contains(deviceRect(items[i])), qPrintable(items[i]->objectName()));
        // Starting after i compares each pair once and no item with itself.
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            const QString pair = items[i]->objectName() + " / " + items[j]->objectName();
            // Items may touch: rectangles that merely share an edge have no pixel in common and do
            // not intersect.
            QVERIFY2(!deviceRect(items[i]).intersects(deviceRect(items[j])), qPrintable(pair));
        }
    }
}

QTEST_MAIN(HiDpiTest)
#include "tst_hidpi.moc"
