// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormFixture.h"
#include "WaylandLimits.h"

#include "conversion.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include "TSpinButton.h"

#include <random>

// A long run of random user events on the real window. After every event
// the fields and the table must agree; a failure names the event's number
// and the seed, so the run can be replayed to that point. The run goes in
// stretches of a bounded number of events, one window and one random stream
// throughout: Qt Test's watchdog (QTEST_FUNCTION_TIMEOUT, 300 s) times each
// stretch on its own, and a stretch takes a tenth of the run however slow the
// machine or the build.

namespace {

// The standard fixes the numbers std::mt19937 yields but not how uniform_int_distribution maps
// them, so a replay needs the same standard library as well as this seed.
constexpr std::uint32_t Seed = 20261215;
constexpr int EventCount = 100'000;
// Must divide EventCount evenly: 100,000 events make ten stretches, the last from 90,001 to
// 100,000. With a remainder the last stretch would run past EventCount.
constexpr int StretchLength = 10'000;
// Memory taken up to this event does not count as growth. It must lie within the run, or the
// baseline stays 0 and the whole resident size is taken for growth.
constexpr int BaselineAfter = 1'000;

// AddressSanitizer holds freed memory back on purpose: resident memory says nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool ResidentMemoryTellsLeaks = false;
#else
constexpr bool ResidentMemoryTellsLeaks = true;
#endif

const QStringList Fields = {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4",
                            "SpinEdit5", "SpinEdit6", "SpinEdit7", "SpinEdit8"};

// The second number in statm is the count of resident pages, taken here as 4096 bytes each: 5000
// pages give 20,480,000. The result is -1 if the file cannot be opened or has no second number; if
// that happens at both measurements, the growth comes out as 0.
qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLongLong() * 4096 : -1;
}

QString Text(std::int64_t value)
{
    return QString::fromStdString(conversion::IntegerText(value));
}

} // namespace

// Each stretch repeats one cycle: note the focus, play a random event, then let inconsistency()
// compare the window with what expectedCells() works out from the fields. The window, the random
// stream and the memory baseline live as long as the test object, so a stretch starts in the state
// the one before it left.
class SoakTest : public QObject, private FormFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(open()); }
    void cleanupTestCase() { close(); }
    void random_user_events_keep_fields_and_table_consistent_data();
    void random_user_events_keep_fields_and_table_consistent();

private:
    QString playRandomEvent();
    QString typeRandomKey();
    QString pasteRandomText();
    QString useRandomButton();
    QString pointSomewhere();
    CellTexts expectedCells() const;
    QString inconsistency(QWidget *focusBefore) const;

    // Carries on from stretch to stretch. A later stretch run on its own starts the stream from
    // the seed again, so it plays other events than in the full run; to replay event 25,000, play
    // the stretches before it too.
    std::mt19937 m_random{Seed};
    qint64 m_baselineBytes = 0;
    // Gives 0 to count - 1, as the distribution includes both ends; count must be at least 1. Each
    // call advances the stream, so adding, removing or reordering calls changes every later event.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    TSpinEdit *randomField() { return field(Fields[pick(int(Fields.size()))]); }
};

void SoakTest::random_user_events_keep_fields_and_table_consistent_data()
{
    QTest::addColumn<int>("first");
    for (int first = 1; first <= EventCount; first += StretchLength)
        QTest::addRow("events %d to %d", first, first + StretchLength - 1) << first;
}

void SoakTest::random_user_events_keep_fields_and_table_consistent()
{
    // Keys are sent to whichever widget has the focus, which takes an active window.
    if (OnWayland())
        QSKIP(NeedsAnActiveWindow);
    QFETCH(int, first);
    for (int event = first; event < first + StretchLength; ++event) {
        // Noted before the event, as the event itself may move the focus.
        QWidget *focusBefore = QApplication::focusWidget();
        const QString played = playRandomEvent();
        if (event % 50 == 0)
            QCoreApplication::processEvents(); // paints, timers, deferred deletes
        // For most events no turn of the event loop is forced before this check, so the cells must
        // follow a field's change at once and not through a queued update.
        const QString problem = inconsistency(focusBefore);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("event %1 (%2), seed %3: %4").arg(event).arg(played).arg(Seed).arg(problem)));
        if (event == BaselineAfter)
            m_baselineBytes = ResidentBytes();
    }
    QCoreApplication::processEvents();
    // True in the last stretch only: 90,001 + 10,000 is above 100,000, while 80,001 + 10,000 is
    // not.
    if (first + StretchLength > EventCount && ResidentMemoryTellsLeaks) {
        const qint64 growth = ResidentBytes() - m_baselineBytes;
        QVERIFY2(growth <= 1024 * 1024, qPrintable(QStringLiteral("resident memory grew by %1 bytes").arg(growth)));
    }
}

// Out of 100 events about 70 are keys, 6 pastes, 14 uses of a step button and 10 clicks or moves
// of the pointer. The returned text describes the event for the failure message.
QString SoakTest::playRandomEvent()
{
    const int roll = pick(100);
    if (roll < 70)
        return typeRandomKey();
    if (roll < 76)
        return pasteRandomText();
    if (roll < 90)
        return useRandomButton();
    return pointSomewhere();
}

QString SoakTest::typeRandomKey()
{
    struct Chord
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static const std::vector<Chord> chords = {
        {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},          {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},     {Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_End, {}},
        {Qt::Key_Up, {}},        {Qt::Key_Down, {}},            {Qt::Key_Return, {}},
        {Qt::Key_Enter, {}},     {Qt::Key_Tab, {}},             {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_Escape, {}}, {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_H, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
    };
    static const QString likely = QStringLiteral("0123456789-+.,$xX ");
    if (pick(3) == 0) {
        const Chord chord = chords[pick(int(chords.size()))];
        // Without a widget Qt Test picks the receiver itself, normally the one with the focus, so
        // Tab and Backtab decide where later keys go.
        QTest::keyClick(static_cast<QWidget *>(nullptr), chord.key, chord.modifiers);
        return QStringLiteral("key %1 with modifiers %2").arg(chord.key, 0, 16).arg(chord.modifiers.toInt(), 0, 16);
    }
    // Mostly characters that can become part of a number, sometimes anything printable or not.
    const QChar typed = pick(4) > 0 ? likely[pick(int(likely.size()))] : QChar(char16_t(1 + pick(0x2FF)));
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), Qt::Key_unknown, QString(typed), Qt::NoModifier);
    return QStringLiteral("character U+%1").arg(typed.unicode(), 4, 16, QLatin1Char('0'));
}

QString SoakTest::pasteRandomText()
{
    QString text;
    // The length is drawn once, 0 to 20. Two characters in three are digits, the rest printable
    // ASCII from U+0020 to U+007E, which can again be digits.
    for (int length = pick(21); length > 0; --length)
        text += pick(3) > 0 ? QChar(u'0' + pick(10)) : QChar(char16_t(0x20 + pick(0x5F)));
    QApplication::clipboard()->setText(text);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_V, Qt::ControlModifier);
    return QStringLiteral("paste \"%1\"").arg(text);
}

QString SoakTest::useRandomButton()
{
    TSpinEdit *target = randomField();
    TSpinButton *button = pick(2) ? target->upButton() : target->downButton();
    const QString name = target->objectName() + (button == target->upButton() ? " up" : " down");
    QTest::mouseMove(button);
    // Holds wait in real time and are kept rare: about 14,000 button events in the run give some
    // 35 of them.
    if (pick(400) > 0) {
        QTest::mouseClick(button, Qt::LeftButton);
        return "click " + name;
    }
    // A hold long enough to repeat; sometimes the pointer wanders off before the release.
    QTest::mousePress(button, Qt::LeftButton);
    // qWait keeps the event loop running, so the button's repeat timer can fire; up to three
    // intervals are added to the delay.
    QTest::qWait(int((TSpinButton::RepeatDelay + pick(4) * TSpinButton::RepeatInterval).count()));
    if (pick(2))
        QTest::mouseMove(button, QPoint(-40, 5));
    QTest::mouseRelease(button, Qt::LeftButton);
    return "hold " + name;
}

QString SoakTest::pointSomewhere()
{
    if (pick(2)) {
        TSpinEdit *target = randomField();
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3 + pick(30), 11));
        return "click into " + target->objectName();
    }
    const QPoint where(pick(form()->width()), pick(form()->height()));
    QTest::mouseMove(form(), where);
    return QStringLiteral("hover at %1,%2").arg(where.x()).arg(where.y());
}

// Works out from the fields alone what the table should show. Cells whose field is empty are
// absent from the result, so they go unchecked.
CellTexts SoakTest::expectedCells() const
{
    CellTexts cells;
    auto fromField = [&](const char *name, const std::function<void(int)> &write) {
        if (!field(name)->text().isEmpty()) // an emptied field leaves its cells as they were
            write(field(name)->value());
    };
    auto speeds = [&](const QStringList &singles, const QStringList &doubles) {
        // The lists are copied because they are parameters of the outer lambda and are gone by the
        // time this one runs. The result map is captured by reference, as it is what gets filled.
        return [=, &cells](int speed) {
            const double knots = conversion::KnotsFromMetresPerSecond(speed);
            for (const QString &cell : singles)
                cells[cell] = Text(conversion::RoundToInteger(knots));
            for (const QString &cell : doubles)
                cells[cell] = Text(conversion::RoundToInteger(knots * 2));
        };
    };
    // Read without the check for an empty text: whatever value() gives for an emptied SpinEdit8
    // goes into all the direction cells.
    const int magneticNorth = field("SpinEdit8")->value();
    auto directions = [&](const QStringList &names) {
        return [=, &cells](int to) {
            for (const QString &cell : names)
                cells[cell] = Text(conversion::TableDirection(to, magneticNorth));
        };
    };
    fromField("SpinEdit1", speeds(Cells("speed", {"00"}), Cells("speed", {"01", "02"})));
    fromField("SpinEdit2", speeds(Cells("speed", {"07"}), {}));
    fromField("SpinEdit3", speeds(Cells("speed", {"26"}), {}));
    fromField("SpinEdit4", directions(Cells("direction", {"00", "01", "02"})));
    fromField("SpinEdit5", directions(Cells("direction", {"07"})));
    fromField("SpinEdit6", directions(Cells("direction", {"26"})));
    fromField("SpinEdit7", [&](int temperature) {
        const QStringList rows = Cells("temperature");
        // The row number selects the temperature, so the names must come in the table's row order.
        for (qsizetype row = 0; row < rows.size(); ++row)
            cells[rows[row]] = Text(conversion::RowTemperature(temperature, std::size_t(row)));
    });
    return cells;
}

// Returns the first disagreement found, or an empty string if there is none.
QString SoakTest::inconsistency(QWidget *focusBefore) const
{
    for (const QString &name : Fields) {
        if (field(name)->text().size() > field(name)->maxLength())
            return name + " is longer than its maximum: " + field(name)->text();
    }
    const CellTexts actual = cellTexts();
    // Called on a temporary, asKeyValueRange() moves the map into the range, which keeps it alive
    // for the loop.
    for (auto [cell, text] : expectedCells().asKeyValueRange()) {
        if (actual[cell] != text)
            return cell + " shows " + actual[cell] + ", expected " + text;
    }
    auto *left = qobject_cast<TSpinEdit *>(focusBefore);
    // A field being edited may hold an unfinished text such as "-". Only once it has lost the
    // focus must it hold an integer within its limits.
    if (left && QApplication::focusWidget() != left) {
        const auto held = left->heldInteger();
        if (!held || *held < left->minValue() || *held > left->maxValue())
            return left->objectName() + " was left holding " + left->text();
    }
    return {};
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
