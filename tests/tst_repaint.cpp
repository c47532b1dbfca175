// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormFixture.h"

#include <QPaintEvent>
#include <QTest>

namespace {

// Collects, in window coordinates, what every widget of a window paints.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(QWidget *window) : m_window(window)
    {
        // The filter sees only what is painted from here on. findChildren searches the whole tree,
        // so nested widgets are covered too, but not widgets created later.
        window->installEventFilter(this);
        for (QWidget *child : window->findChildren<QWidget *>())
            child->installEventFilter(this);
    }

    QRegion painted() const { return m_painted; }
    void clear() { m_painted = QRegion(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto *widget = static_cast<QWidget *>(watched);
            // A paint region is relative to its own widget. For a widget at 100,20 in the window,
            // a painted pixel 0,0 is recorded as 100,20, so the regions of different widgets can
            // be added up.
            m_painted += static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(m_window, QPoint()));
        }
        // The event must still reach the widget, or nothing would be painted.
        return false;
    }

private:
    QWidget *m_window;
    QRegion m_painted;
};

} // namespace

class RepaintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keystroke_repaints_only_the_field_and_changed_cells_data();
    void keystroke_repaints_only_the_field_and_changed_cells();
};

void RepaintTest::keystroke_repaints_only_the_field_and_changed_cells_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("changedCells");

    QTest::newRow("speed at 10m: three speed cells") << "SpinEdit1" << Qt::Key_5
                                                     << FormFixture::Cells("speed", {"00", "01", "02"});
    QTest::newRow("speed at 8000m: one speed cell") << "SpinEdit3" << Qt::Key_5 << FormFixture::Cells("speed", {"26"});
    QTest::newRow("magnetic north: five direction cells")
        << "SpinEdit8" << Qt::Key_7 << FormFixture::Cells("direction");
    QTest::newRow("temperature: five temperature cells")
        << "SpinEdit7" << Qt::Key_3 << FormFixture::Cells("temperature");
}

void RepaintTest::keystroke_repaints_only_the_field_and_changed_cells()
{
    QFETCH(QString, fieldName);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, changedCells);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *field = form.findChild<TSpinEdit *>(fieldName);
    QVERIFY(field);
    field->setFocus();
    // With everything selected, the key replaces the old number instead of extending it.
    field->selectAll();
    // Lets the repaints caused by the focus and the selection happen before the recorder exists,
    // so that they are not blamed on the key.
    QCoreApplication::processEvents();

    // Where a cell may paint: where it was and where it is now (an auto-sized cell moves its left edge).
    QRegion allowed = field->geometry();
    QList<TLabel *> cells;
    for (const QString &name : changedCells) {
        cells.append(form.findChild<TLabel *>(name));
        // geometry() is relative to the parent. It matches the recorder's window coordinates for
        // widgets that sit directly on the form.
        allowed += cells.last()->geometry();
    }
    PaintRecorder recorder(&form);

    QTest::keyClick(field, key);
    // Repaints arrive through the event loop, so each cell is waited for. Without the wait the
    // recorded region could still be empty and the check below would pass without having seen
    // anything.
    for (TLabel *cell : cells)
        QTRY_VERIFY2(recorder.painted().intersects(cell->geometry()), qPrintable(cell->objectName() + " not repainted"));
    // Adds the new places to the old ones. A cell that was at x 100 and 20 wide, and now starts at
    // 92, may paint from 92 on, and may still clear what it leaves behind.
    for (TLabel *cell : cells)
        allowed += cell->geometry();

    // Region subtraction leaves exactly the pixels painted without leave; the message gives their
    // bounding box.
    const QRegion outside = recorder.painted() - allowed;
    QVERIFY2(outside.isEmpty(), qPrintable(QStringLiteral("painted outside the field and its cells: %1 by %2 at %3,%4")
                                               .arg(outside.boundingRect().width())
                                               .arg(outside.boundingRect().height())
                                               .arg(outside.boundingRect().x())
                                               .arg(outside.boundingRect().y())));
    QVERIFY(WaitForLastFrameAnswered(&form));
}

QTEST_MAIN(RepaintTest)
#include "tst_repaint.moc"
