// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as desktops scale it between whole factors and beyond: every
// field's outline closed and crisp, its step buttons inside it with their
// arrows centred, the panels' outlines closed, and no text cut off.

#include "Contrast.h"
#include "FormFixture.h"
#include "Rendering.h"
#include "TShape.h"
#include "TextInk.h"

#include <QTest>

namespace {

int Ink(QRgb pixel)
{
    return 255 - std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

// Inside a field's outline, however thick it is drawn at the scale.
QRect InsideOutline(const QImage &image, const QRect &outer)
{
    const QRgb outline = image.pixel(outer.topLeft());
    int line = 0;
    while (image.pixel(outer.left() + line, outer.center().y()) == outline)
        ++line;
    return outer.adjusted(line, line, -line, -line);
}

QString Describe(const QString &name, const QRect &area)
{
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(name).arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

} // namespace

class ScalingTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void field_outlines_are_closed_and_crisp_data() { scales(); }
    void field_outlines_are_closed_and_crisp();
    void step_buttons_sit_inside_the_outline_with_centred_arrows_data() { scales(); }
    void step_buttons_sit_inside_the_outline_with_centred_arrows();
    void panel_outlines_are_closed_data();
    void panel_outlines_are_closed();
    void no_caption_or_cell_text_is_clipped_data() { scales(); }
    void no_caption_or_cell_text_is_clipped();
    void no_field_text_is_clipped_data() { scales(); }
    void no_field_text_is_clipped();

private:
    static void scales();
    QList<TSpinEdit *> fields() const { return form()->findChildren<TSpinEdit *>(); }
    QRect deviceRect(const QWidget *item, qreal scale) const { return DeviceRectOf(item, form(), scale); }
};

// The factors desktops offer for their displays, from 125 % in quarter steps,
// and how many device pixels a field's outline is then thick: one for each
// whole step, so that it never blurs across a pixel it half covers.
void ScalingTest::scales()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("outlineWidth");
    const std::pair<qreal, int> scales[] = {{1.25, 1}, {1.5, 1}, {1.75, 1}, {2.0, 2}, {2.5, 2}, {3.0, 3}};
    for (const auto &[scale, outlineWidth] : scales)
        QTest::addRow("%d %%", int(scale * 100)) << scale << outlineWidth;
}

void ScalingTest::init()
{
    QVERIFY(open());
    // The widest texts the fields allow.
    field("SpinEdit1")->setText(QStringLiteral("99"));
    field("SpinEdit7")->setText(QStringLiteral("-99"));
}

void ScalingTest::cleanup()
{
    close();
}

void ScalingTest::field_outlines_are_closed_and_crisp()
{
    QFETCH(qreal, scale);
    QFETCH(int, outlineWidth);
    const QImage image = RenderedAt(form(), scale);
    for (const TSpinEdit *field : fields()) {
        const QRect outer = deviceRect(field, scale);
        const QRgb outline = image.pixel(outer.topLeft());
        QVERIFY2(ContrastRatio(QColor(outline), Qt::white) >= TSpinEdit::MinimumContrast,
                 qPrintable(Describe(field->objectName(), outer)));
        // Every pixel of the outermost ring in one colour: no gap, no blur; and nothing beyond it.
        QList<QPoint> ring;
        QList<QPoint> beyond;
        for (int x = outer.left(); x <= outer.right(); ++x) {
            ring << QPoint(x, outer.top()) << QPoint(x, outer.bottom());
            beyond << QPoint(x, outer.top() - 1) << QPoint(x, outer.bottom() + 1);
        }
        for (int y = outer.top(); y <= outer.bottom(); ++y) {
            ring << QPoint(outer.left(), y) << QPoint(outer.right(), y);
            beyond << QPoint(outer.left() - 1, y) << QPoint(outer.right() + 1, y);
        }
        for (const QPoint &point : ring)
            QVERIFY2(image.pixel(point) == outline,
                     qPrintable(QStringLiteral("%1: gap in the outline at %2,%3")
                                    .arg(Describe(field->objectName(), outer))
                                    .arg(point.x())
                                    .arg(point.y())));
        for (const QPoint &point : beyond)
            QVERIFY2(image.pixel(point) == qRgb(255, 255, 255),
                     qPrintable(QStringLiteral("%1: outline spills to %2,%3")
                                    .arg(Describe(field->objectName(), outer))
                                    .arg(point.x())
                                    .arg(point.y())));
        // As thick at the top as at the left, where the white text room lies inside it.
        QCOMPARE(InsideOutline(image, outer).left() - outer.left(), outlineWidth);
        int top = 0;
        while (image.pixel(outer.left() + outlineWidth, outer.top() + top) == outline)
            ++top;
        QCOMPARE(top, outlineWidth);
    }
}

void ScalingTest::step_buttons_sit_inside_the_outline_with_centred_arrows()
{
    QFETCH(qreal, scale);
    const QImage image = RenderedAt(form(), scale);
    for (const TSpinEdit *field : fields()) {
        const QRect outer = deviceRect(field, scale);
        const QRect inner = InsideOutline(image, outer);

        // The faces: the run of their colour from the right-hand end inward,
        // along the top and the bottom rows inside the outline.
        const QRgb faceColour = field->palette().button().color().rgb();
        const auto faceRun = [&](int y) {
            int left = outer.right();
            while (left > outer.left() && image.pixel(left, y) != faceColour)
                --left;
            const int right = left;
            while (left > outer.left() && image.pixel(left - 1, y) == faceColour)
                --left;
            return QRect(left, y, right - left + 1, 1);
        };
        const QRect faces = faceRun(inner.top()) | faceRun(inner.bottom());
        const QString where = Describe(field->objectName(), outer);
        // Filling the right-hand end inside the outline, and nothing of the outline itself.
        QVERIFY2(inner.contains(faces), qPrintable(where));
        QCOMPARE(faces.right(), inner.right());
        QCOMPARE(faces.width(), int(std::lround(TSpinEdit::ButtonWidth * scale)));
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            QVERIFY2(image.pixel(outer.right(), y) != faceColour, qPrintable(where));

        const int upperHalf = faces.height() / 2;
        for (const QRect &face : {faces.adjusted(0, 0, 0, upperHalf - faces.height()), faces.adjusted(0, upperHalf, 0, 0)}) {
            QRect arrow;
            for (int y = face.top(); y <= face.bottom(); ++y)
                for (int x = face.left(); x <= face.right(); ++x)
                    if (Ink(image.pixel(x, y)) > 128)
                        arrow |= QRect(x, y, 1, 1);
            QVERIFY2(!arrow.isEmpty(), qPrintable(where));
            const QPointF offCentre = QRectF(arrow).center() - QRectF(face).center();
            QVERIFY2(std::abs(offCentre.x()) <= 0.5 && std::abs(offCentre.y()) <= 1.0,
                     qPrintable(QStringLiteral("%1: arrow %2 off the centre of its face").arg(where).arg(offCentre.x())));
        }
    }
}

void ScalingTest::panel_outlines_are_closed_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QRect>("panel"); // where the layout places it, so that it lands on the grid as in the window
    for (const qreal scale : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        QTest::addRow("upper panel at %d %%", int(scale * 100)) << scale << QRect(19, 19, 477, 147);
        QTest::addRow("lower panel at %d %%", int(scale * 100)) << scale << QRect(124, 153, 266, 164);
    }
}

// Alone on a yellow ground, so that the only dark pixels are the outline's:
// from the white inside outward along every row and column, the outline must
// be crossed before the ground is reached.
void ScalingTest::panel_outlines_are_closed()
{
    QFETCH(qreal, scale);
    QFETCH(QRect, panel);
    const QSize room(panel.right() + 20, panel.bottom() + 20);
    QImage image(room * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::yellow);
    TShape shape;
    shape.resize(panel.size());
    shape.render(&image, panel.topLeft());

    const QRect device(QPoint(std::lround(panel.left() * scale), std::lround(panel.top() * scale)),
                       QPoint(std::lround((panel.right() + 1) * scale) - 1, std::lround((panel.bottom() + 1) * scale) - 1));
    const QPoint centre = device.center();
    const auto crossesOutline = [&image](QPoint from, QPoint step) {
        for (QPoint at = from; image.rect().contains(at); at += step) {
            if (Ink(image.pixel(at)) >= 90)
                return true;
            if (image.pixel(at) == qRgb(255, 255, 0))
                return false;
        }
        return false;
    };
    for (int x = device.left(); x <= device.right(); ++x) {
        QVERIFY2(crossesOutline({x, centre.y()}, {0, -1}), qPrintable(QStringLiteral("gap at the top, x %1").arg(x)));
        QVERIFY2(crossesOutline({x, centre.y()}, {0, 1}), qPrintable(QStringLiteral("gap at the bottom, x %1").arg(x)));
    }
    for (int y = device.top(); y <= device.bottom(); ++y) {
        QVERIFY2(crossesOutline({centre.x(), y}, {-1, 0}), qPrintable(QStringLiteral("gap at the left, y %1").arg(y)));
        QVERIFY2(crossesOutline({centre.x(), y}, {1, 0}), qPrintable(QStringLiteral("gap at the right, y %1").arg(y)));
    }
}

void ScalingTest::no_caption_or_cell_text_is_clipped()
{
    QFETCH(qreal, scale);
    for (TLabel *label : CaptionsAndCells(form())) {
        const QString clipped = ClippedText(label, deviceRect(label, scale).size(), scale);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
    }
}

// A glyph cut off by the field shows as ink running into the edge of the
// room the field gives its text: inside the outline, left of the buttons.
void ScalingTest::no_field_text_is_clipped()
{
    QFETCH(qreal, scale);
    const QImage image = RenderedAt(form(), scale);
    for (const TSpinEdit *field : fields()) {
        const QRect outer = deviceRect(field, scale);
        const int buttons = int(std::lround(TSpinEdit::ButtonWidth * scale));
        const QRect room = InsideOutline(image, outer).adjusted(0, 0, -buttons, 0);
        QRect ink;
        for (int y = room.top(); y <= room.bottom(); ++y)
            for (int x = room.left(); x <= room.right(); ++x)
                if (Ink(image.pixel(x, y)) > 0)
                    ink |= QRect(x, y, 1, 1);
        const QString where = Describe(field->objectName(), room) + " holding \"" + field->text() + "\"";
        QVERIFY2(!ink.isEmpty(), qPrintable(where));
        QVERIFY2(room.adjusted(1, 1, -1, -1).contains(ink), qPrintable(where));
    }
}

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
