// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The background picture against the one Qt's own image reader decodes from
// the JPEG: as the window shows it, at 100 % and 150 %, at the designed size
// and at forced sizes that show what lies outside the designed window; and
// every picture we decode ourselves (the copy decoded when the program is
// built, an image read by its suffix) pixel for pixel.

#include "DecodedImage.h"
#include "FormFixture.h"
#include "ReadImage.h"
#include "Rendering.h"
#include "TImage.h"

#include <QImageReader>
#include <QPainter>
#include <QRegion>
#include <QTest>
#include <QWindow>

namespace {

// The JPEG itself, compiled into this test alone; the program holds only its decoded copy.
const QString Jpeg = QStringLiteral(":/original/background.jpg");
const QSize PictureSize(915, 515);

QImage ReadByQt(const QString &path, QImage::Format format = QImage::Format_RGB32)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    return image.convertToFormat(format);
}

// Empty when the two are the same where compared; else where and how many pixels differ.
QString Differences(const QImage &shown, const QImage &expected, const QRegion &compared = QRegion())
{
    if (shown.size() != expected.size())
        return QStringLiteral("%1x%2, not %3x%4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(expected.width())
            .arg(expected.height());
    const QRegion area = compared.isEmpty() ? QRegion(shown.rect()) : compared;
    int count = 0;
    QString first;
    for (const QRect &rect : area) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (shown.pixel(x, y) == expected.pixel(x, y))
                    continue;
                if (count++ == 0)
                    first = QStringLiteral("first at %1,%2: %3, not %4")
                                .arg(x)
                                .arg(y)
                                .arg(QColor(shown.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
            }
        }
    }
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ, %2").arg(count).arg(first);
}

} // namespace

class BackgroundTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void window_shows_the_picture_as_qts_reader_decodes_it_data();
    void window_shows_the_picture_as_qts_reader_decodes_it();
    void picture_the_form_names_is_compiled_in_as_qts_reader_decodes_it();
    void image_read_by_its_suffix_is_what_qts_reader_decodes_data();
    void image_read_by_its_suffix_is_what_qts_reader_decodes();

private:
    // Where the picture shows in the rendering: everything but the items laid over it.
    QRegion uncovered(qreal scale) const;

    QImage m_byQt;
};

void BackgroundTest::initTestCase()
{
    m_byQt = ReadByQt(Jpeg);
    QCOMPARE(m_byQt.size(), PictureSize);
}

void BackgroundTest::cleanup()
{
    close();
}

QRegion BackgroundTest::uncovered(qreal scale) const
{
    QRegion region(QRect(QPoint(), form()->size() * scale));
    for (const QWidget *item : form()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Antialiased edges may reach a device pixel beyond the item's own.
        if (!qobject_cast<const TImage *>(item) && item->isVisible() && !item->isWindow())
            region -= DeviceRectOf(item, form(), scale).adjusted(-1, -1, 1, 1);
    }
    return region;
}

// At the designed size the window shows the part of the picture from 151,7;
// a window manager that forces the window wider or taller moves the picture
// with the layout and shows more of it, at its own size up to the picture's
// size and stretched beyond. The reader's picture, drawn there as the window
// draws its own, is what the window must show, to the last bit: at 150 % too,
// where each layout pixel covers one and a half device pixels, and stretched,
// also after being drawn stretched to another size.
// Both are drawn from three bytes a pixel, as the control keeps its copy:
// Qt 6.8 draws and scales three-byte and four-byte pixels with rounding a
// level or two apart at 150 %, which says nothing of what was decoded.
void BackgroundTest::window_shows_the_picture_as_qts_reader_decodes_it_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("drawnBefore"); // a size the window was forced to and drawn at first
    QTest::addColumn<QSize>("forced");
    QTest::addColumn<QRect>("placed"); // where the picture lies in the window

    for (const qreal scale : {1.0, 1.5}) {
        const int percent = qRound(scale * 100);
        QTest::addRow("%d %%, the designed size", percent)
            << scale << QSize() << QSize() << QRect(QPoint(-151, -7), PictureSize);
        QTest::addRow("%d %%, forced a little wider: 25 px more on the left", percent)
            << scale << QSize() << QSize(564, 336) << QRect(QPoint(-126, -7), PictureSize);
        QTest::addRow("%d %%, forced to the picture's size: all of it", percent)
            << scale << QSize() << PictureSize << QRect(QPoint(0, 0), PictureSize);
        // Grown by 773/515 and by 573/515 about the layout's centre, then kept within reach of every edge.
        QTest::addRow("%d %%, forced larger than the picture: stretched", percent)
            << scale << QSize() << QSize(1276, 773) << QRect(0, 0, 1374, 773);
        QTest::addRow("%d %%, forced taller: stretched, cut off at the left", percent)
            << scale << QSize() << QSize(796, 573) << QRect(-56, 0, 1019, 573);
        QTest::addRow("%d %%, forced taller, then larger than the picture: stretched anew", percent)
            << scale << QSize(796, 573) << QSize(1276, 773) << QRect(0, 0, 1374, 773);
    }
}

void BackgroundTest::window_shows_the_picture_as_qts_reader_decodes_it()
{
    QFETCH(qreal, scale);
    QFETCH(QSize, drawnBefore);
    QFETCH(QSize, forced);
    QFETCH(QRect, placed);
    if (forced.isValid() && OnWayland())
        QSKIP(ForcesASize);
    QVERIFY(open());
    if (drawnBefore.isValid()) {
        form()->windowHandle()->resize(drawnBefore);
        QTRY_COMPARE(form()->size(), drawnBefore);
        RenderedAt(form(), scale);
    }
    if (forced.isValid()) {
        form()->windowHandle()->resize(forced);
        QTRY_COMPARE(form()->size(), forced);
    }

    QCOMPARE(form()->findChild<TImage *>(QStringLiteral("Image1"))->geometry(), placed);
    const QImage kept = m_byQt.convertToFormat(QImage::Format_RGB888);
    const QImage picture = placed.size() == PictureSize
                               ? kept
                               : kept.scaled(placed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect shown = placed.intersected(form()->rect());
    const QImage rendered = RenderedAt(form(), scale);
    QImage expected(rendered.size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(scale);
    expected.fill(Qt::magenta);
    QPainter(&expected).drawImage(shown.topLeft(), picture.copy(shown.translated(-placed.topLeft())));

    const QString differences = Differences(rendered, expected, uncovered(scale));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// Decoded by our own build tool (decode_image), kept in our own format, under
// the name the form gives the picture.
void BackgroundTest::picture_the_form_names_is_compiled_in_as_qts_reader_decodes_it()
{
    const TForm1 form;
    const QString named = form.findChild<TImage *>(QStringLiteral("Image1"))->picture();
    const QImage decoded = DecodedImage(named);
    QVERIFY2(!decoded.isNull(), qPrintable(QStringLiteral("no decoded copy compiled in as %1").arg(named)));
    const QString differences = Differences(decoded.convertToFormat(QImage::Format_RGB32), m_byQt);
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

// The window's icon and, when the program is built, the background.
void BackgroundTest::image_read_by_its_suffix_is_what_qts_reader_decodes_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("the background's JPEG") << Jpeg;
    QTest::newRow("the window icon's PNG") << QStringLiteral(":/resources/quorvale.png");
}

void BackgroundTest::image_read_by_its_suffix_is_what_qts_reader_decodes()
{
    QFETCH(QString, path);
    const QImage read = ReadImage(path);
    QVERIFY2(!read.isNull(), "nothing read");
    const QString differences =
        Differences(read.convertToFormat(QImage::Format_ARGB32), ReadByQt(path, QImage::Format_ARGB32));
    QVERIFY2(differences.isEmpty(), qPrintable(differences));
}

QTEST_MAIN(BackgroundTest)
#include "tst_background.moc"
