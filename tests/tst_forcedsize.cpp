// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window at sizes a window manager forces on it despite its fixed size
// (maximized, full screen, tiled): the picture covers it all, the panels keep
// their size in the middle, and back at the fixed size every pixel is as before.

#include "FormFixture.h"
#include "Rendering.h"
#include "TImage.h"
#include "TShape.h"
#include "WaylandLimits.h"

#include <QStyleHints>
#include <QTest>
#include <QWindow>

class ForcedSizeTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void forced_size_is_covered_with_the_panels_centred_data() { forcedSizes(); }
    void forced_size_is_covered_with_the_panels_centred();
    void fixed_size_again_restores_every_pixel_data() { forcedSizes(); }
    void fixed_size_again_restores_every_pixel();
    void cells_rewritten_at_a_forced_size_stay_in_their_place_data() { forcedSizes(); }
    void cells_rewritten_at_a_forced_size_stay_in_their_place();

private:
    static void forcedSizes();
    void force(Qt::WindowState state, QSize size);
    void restore(Qt::WindowState state);
    QList<QWidget *> layoutItems() const;
};

namespace {

// Shown wherever the picture does not reach: a colour it lacks.
const QColor Uncovered(Qt::magenta);

// A panel's pixels but for its corners, whose antialiasing blends with what lies beneath.
QList<QRect> WithoutCorners(const TShape *panel, const QRect &area)
{
    const int corner = panel->cornerDiameter() / 2 + 1;
    return {area.adjusted(corner, 0, -corner, 0), area.adjusted(0, corner, 0, -corner)};
}

QString Describe(const QWidget *item)
{
    const QRect area = item->geometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(item->objectName())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

} // namespace

void ForcedSizeTest::initTestCase()
{
    // A steady cursor, so that two renderings of the same state compare equal.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void ForcedSizeTest::init()
{
    if (OnWayland())
        QSKIP(ForcesASize);
    QVERIFY(open());
    QPalette palette = form()->palette();
    palette.setColor(QPalette::Window, Uncovered);
    form()->setPalette(palette);
}

void ForcedSizeTest::cleanup()
{
    close();
}

// The states window managers put a fixed-size window in regardless, and the
// sizes tiling ones gave it; the offscreen screen is 800x600.
void ForcedSizeTest::forcedSizes()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<QSize>("size");
    QTest::newRow("maximized") << Qt::WindowMaximized << QSize();
    QTest::newRow("full screen") << Qt::WindowFullScreen << QSize();
    QTest::newRow("tiled a little wider, 564x336") << Qt::WindowNoState << QSize(564, 336);
    QTest::newRow("tiled, 796x573") << Qt::WindowNoState << QSize(796, 573);
    QTest::newRow("tiled larger than the picture, 1276x773") << Qt::WindowNoState << QSize(1276, 773);
    QTest::newRow("tiled taller than wide, 520x900") << Qt::WindowNoState << QSize(520, 900);
}

// As a window manager does: through the window, past the widget's own limits.
void ForcedSizeTest::force(Qt::WindowState state, QSize size)
{
    if (state == Qt::WindowNoState)
        form()->windowHandle()->resize(size);
    else
        form()->windowHandle()->setWindowState(state);
}

void ForcedSizeTest::restore(Qt::WindowState state)
{
    if (state == Qt::WindowNoState)
        form()->windowHandle()->resize(form()->minimumSize());
    else
        form()->windowHandle()->setWindowState(Qt::WindowNoState);
}

// Everything laid out on the form but the picture beneath it.
QList<QWidget *> ForcedSizeTest::layoutItems() const
{
    QList<QWidget *> items = form()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    items.removeIf([](const QWidget *item) { return qobject_cast<const TImage *>(item) || item->isWindow(); });
    return items;
}

void ForcedSizeTest::forced_size_is_covered_with_the_panels_centred()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(QSize, size);
    const QSize fixed = form()->size();
    QHash<QWidget *, QRect> designed;
    for (QWidget *item : layoutItems())
        designed.insert(item, item->geometry());
    const QImage before = RenderedAt(form(), 1);

    force(state, size);
    QTRY_VERIFY(form()->size() != fixed);
    if (size.isValid())
        QCOMPARE(form()->size(), size);
    const QSize extra = form()->size() - fixed;
    const QPoint offset(std::max(0, extra.width() / 2), std::max(0, extra.height() / 2));
    const QImage forced = RenderedAt(form(), 1);

    QRegion panels;
    for (QWidget *item : layoutItems()) {
        QCOMPARE(item->geometry(), designed.value(item).translated(offset));
        // An item of no size (the screen readers' table) shows nothing that could be cut off.
        QVERIFY2(item->geometry().isEmpty() || form()->rect().contains(item->geometry()),
            qPrintable(Describe(item) + " is cut off"));
        if (const auto *panel = qobject_cast<const TShape *>(item)) {
            panels += item->geometry();
            for (const QRect &area : WithoutCorners(panel, designed.value(item)))
                QVERIFY2(forced.copy(area.translated(offset)) == before.copy(area),
                         qPrintable(Describe(item) + " differs from its look at the fixed size"));
        }
    }
    for (int y = 0; y < forced.height(); ++y) {
        for (int x = 0; x < forced.width(); ++x) {
            if (!panels.contains(QPoint(x, y)) && forced.pixelColor(x, y) == Uncovered)
                QFAIL(qPrintable(QStringLiteral("the picture does not reach %1,%2").arg(x).arg(y)));
        }
    }
}

void ForcedSizeTest::fixed_size_again_restores_every_pixel()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(QSize, size);
    const QSize fixed = form()->size();
    const QImage before = RenderedAt(form(), 1);

    force(state, size);
    QTRY_VERIFY(form()->size() != fixed);
    RenderedAt(form(), 1); // painted at the forced size too, as a screen would show it
    restore(state);
    QTRY_COMPARE(form()->size(), fixed);
    QVERIFY(RenderedAt(form(), 1) == before);
}

// Cells fit themselves to their texts: the widest ones, written while the
// window is forced larger, sit where they would at the fixed size, moved with the panels.
void ForcedSizeTest::cells_rewritten_at_a_forced_size_stay_in_their_place()
{
    QFETCH(Qt::WindowState, state);
    QFETCH(QSize, size);
    const QSize fixed = form()->size();
    const auto writeWidest = [this] {
        field("SpinEdit1")->setText(QStringLiteral("99"));
        field("SpinEdit7")->setText(QStringLiteral("-99"));
    };
    writeWidest();
    QHash<QString, QRect> atFixedSize;
    for (const QString &cell : AllCells)
        atFixedSize.insert(cell, label(cell)->geometry());
    field("SpinEdit1")->setText(QStringLiteral("0"));
    field("SpinEdit7")->setText(QStringLiteral("25"));

    force(state, size);
    QTRY_VERIFY(form()->size() != fixed);
    writeWidest();
    const QSize extra = form()->size() - fixed;
    const QPoint offset(std::max(0, extra.width() / 2), std::max(0, extra.height() / 2));
    for (const QString &cell : AllCells)
        QCOMPARE(label(cell)->geometry(), atFixedSize.value(cell).translated(offset));
}

QTEST_MAIN(ForcedSizeTest)
#include "tst_forcedsize.moc"
