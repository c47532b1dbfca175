// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversion.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace conversion;

namespace {
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr qint64 Int64Min = std::numeric_limits<qint64>::min();
constexpr qint64 Int64Max = std::numeric_limits<qint64>::max();
} // namespace

// Qt Test calls a slot ending in _data first, then runs the slot of the same name once for every
// row, where QFETCH reads the columns by name. A new table test therefore needs both slots, with
// matching names. The rows hold expected results as literals, so an error in the conversion
// functions cannot hide by also shaping the expectation.
class ConversionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void speed_cells_data();
    void speed_cells();
    void no_speed_a_field_can_hold_lies_near_a_half();
    void rounding_data();
    void rounding();
    void direction_cells_data();
    void direction_cells();
    void temperature_cells_data();
    void temperature_cells();
    void integer_text_data();
    void integer_text();
};

void ConversionTest::speed_cells_data()
{
    // The type streamed into a row must be exactly the column's type. That is why the expected
    // values are wrapped in qint64(...): a bare 2 would be an int and would not match.
    QTest::addColumn<int>("metresPerSecond");
    QTest::addColumn<qint64>("single");
    QTest::addColumn<qint64>("doubled");

    QTest::newRow("0 m/s") << 0 << qint64(0) << qint64(0);
    QTest::newRow("1 m/s") << 1 << qint64(2) << qint64(4);
    // The doubled speed is rounded once, from the unrounded knots: 5 m/s is about 9.72 knots,
    // which gives 10, and twice that is about 19.44, which gives 19. Doubling the rounded 10 would
    // give 20.
    QTest::newRow("5 m/s") << 5 << qint64(10) << qint64(19);
    QTest::newRow("10 m/s") << 10 << qint64(19) << qint64(39);
    QTest::newRow("25 m/s") << 25 << qint64(49) << qint64(97);
    QTest::newRow("51 m/s: last two-digit speed") << 51 << qint64(99) << qint64(198);
    QTest::newRow("52 m/s: first three-digit speed") << 52 << qint64(101) << qint64(202);
    QTest::newRow("99 m/s") << 99 << qint64(192) << qint64(385);
    QTest::newRow("-1 m/s while typing") << -1 << qint64(-2) << qint64(-4);
    QTest::newRow("-9 m/s while typing") << -9 << qint64(-17) << qint64(-35);
    // The knots for the int limits lie beyond 32 bits, so these two rows fail if a result is
    // narrowed to int on the way.
    QTest::newRow("INT32_MAX") << Int32Max << qint64(4174374260) << qint64(8348748520);
    QTest::newRow("INT32_MIN") << Int32Min << qint64(-4174374262) << qint64(-8348748524);
}

void ConversionTest::speed_cells()
{
    QFETCH(int, metresPerSecond);
    QFETCH(qint64, single);
    QFETCH(qint64, doubled);

    const double knots = KnotsFromMetresPerSecond(metresPerSecond);
    QCOMPARE(RoundToInteger(knots), single);
    QCOMPARE(RoundToInteger(knots * 2), doubled);
}

// Ties-to-even versus ties-away must never show in the table: no value a field
// can hold comes within a millionth of a half.
void ConversionTest::no_speed_a_field_can_hold_lies_near_a_half()
{
    for (int speed = -9; speed <= 99; ++speed) {
        // Both the single and the doubled speed are checked, because both are rounded for display.
        // The doubled value can lie near a half when the single one does not.
        for (double knots : {KnotsFromMetresPerSecond(speed), 2 * KnotsFromMetresPerSecond(speed)}) {
            // trunc cuts toward zero and abs drops the sign, so negative speeds are measured the
            // same way: -9 m/s is about -17.495 knots, a fraction of 0.495, some 0.005 away from a
            // half.
            const double fraction = std::abs(knots - std::trunc(knots));
            QVERIFY2(std::abs(fraction - 0.5) > 1e-6, qPrintable(QString::number(speed)));
        }
    }
}

void ConversionTest::rounding_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("rounded");

    QTest::newRow("0.5 to even 0") << 0.5 << qint64(0);
    QTest::newRow("1.5 to even 2") << 1.5 << qint64(2);
    QTest::newRow("2.5 to even 2") << 2.5 << qint64(2);
    QTest::newRow("-0.5 to even 0") << -0.5 << qint64(0);
    QTest::newRow("-1.5 to even -2") << -1.5 << qint64(-2);
    QTest::newRow("-2.5 to even -2") << -2.5 << qint64(-2);
    // This is the largest double below 0.5. Rounding by adding 0.5 and taking the floor would give
    // 1, because the sum itself rounds up to 1.0.
    QTest::newRow("just below a half") << 0.49999999999999994 << qint64(0);
    QTest::newRow("just above a half") << 2.5000000000000004 << qint64(3);
    QTest::newRow("-1.6") << -1.6 << qint64(-2);
    // Converting NaN, an infinity or an out-of-range double straight to an integer is undefined in
    // C++, so these rows pin a result for each: NaN gives 0, the others the nearer qint64 limit.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
    QTest::newRow("+infinity") << std::numeric_limits<double>::infinity() << Int64Max;
    QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << Int64Min;
    // 2^63 is one more than the largest qint64, while -2^63 is exactly the smallest. The two ends
    // therefore need different range checks.
    QTest::newRow("2^63 saturates") << 9223372036854775808.0 << Int64Max;
    QTest::newRow("-2^63 fits") << -9223372036854775808.0 << Int64Min;
    QTest::newRow("below -2^63 saturates") << -1e19 << Int64Min;
    // Doubles just below 2^63 are 1024 apart, so this is 2^63 - 1024. It must come through exactly
    // and not be caught by the saturation.
    QTest::newRow("largest double below 2^63") << 9223372036854774784.0 << qint64(9223372036854774784);
}

void ConversionTest::rounding()
{
    QFETCH(double, x);
    QFETCH(qint64, rounded);
    QCOMPARE(RoundToInteger(x), rounded);
}

void ConversionTest::direction_cells_data()
{
    QTest::addColumn<int>("toDirection");
    QTest::addColumn<int>("magneticNorth");
    QTest::addColumn<int>("cell");

    // The expected cell is the opposite of the direction plus the magnetic offset, brought into 1
    // to 360. Here 360 turns to 180, and a magnetic north of 353 counts as -7, giving 173.
    QTest::newRow("initial values") << 360 << 353 << 173;
    // A full circle is written 360 and never 0, so a plain remainder by 360 is not enough.
    QTest::newRow("to 180, no offset") << 180 << 360 << 360;
    QTest::newRow("to 181, +180") << 181 << 180 << 181;
    QTest::newRow("to 1, no offset") << 1 << 360 << 181;
    QTest::newRow("magnetic 181 is -179") << 360 << 181 << 1;
    QTest::newRow("magnetic 7 is +7") << 360 << 7 << 187;
    // 185 turns to 365, which is 5, and 5 - 7 = -2 wraps to 358.
    QTest::newRow("below 1 wraps: to 185, -7") << 185 << 353 << 358;
    QTest::newRow("above 360 wraps: to 175, +10") << 175 << 10 << 5;
    QTest::newRow("to 0 while typing") << 0 << 353 << 173;
    QTest::newRow("to 400 while typing") << 400 << 353 << 213;
    QTest::newRow("empty magnetic north reads 1") << 360 << 1 << 181;
    // INT32_MAX leaves 127 when divided by 360, so the cell is 127 + 180 + 127 = 434, less 360,
    // which is 74. Adding 180 to the raw int would overflow before any reduction.
    QTest::newRow("INT32_MAX to, INT32_MAX north") << Int32Max << Int32Max << 74;
    QTest::newRow("INT32_MIN to, INT32_MIN north") << Int32Min << Int32Min << 284;
    QTest::newRow("INT32_MAX to, INT32_MIN north") << Int32Max << Int32Min << 179;
}

void ConversionTest::direction_cells()
{
    QFETCH(int, toDirection);
    QFETCH(int, magneticNorth);
    QFETCH(int, cell);
    QCOMPARE(TableDirection(toDirection, magneticNorth), cell);
}

void ConversionTest::temperature_cells_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<QList<qint64>>("rows");

    // The rows lie 0, 2, 4, 13 and 52 degrees below the entered temperature, so 25 ends at 25 - 52
    // = -27.
    QTest::newRow("initial 25") << 25 << QList<qint64>{25, 23, 21, 12, -27};
    QTest::newRow("-99") << -99 << QList<qint64>{-99, -101, -103, -112, -151};
    QTest::newRow("99") << 99 << QList<qint64>{99, 97, 95, 86, 47};
    QTest::newRow("999 while typing") << 999 << QList<qint64>{999, 997, 995, 986, 947};
    // Int32Min is widened before the subtraction here, as the difference does not fit in 32 bits.
    QTest::newRow("INT32_MIN does not wrap")
        << Int32Min << QList<qint64>{qint64(Int32Min), qint64(Int32Min) - 2, qint64(Int32Min) - 4,
                                     qint64(Int32Min) - 13, qint64(Int32Min) - 52};
}

void ConversionTest::temperature_cells()
{
    QFETCH(int, temperature);
    QFETCH(QList<qint64>, rows);

    QList<qint64> computed;
    // The loop follows the size of TemperatureOffsets, so an offset added or removed there makes
    // the list lengths differ and fails the comparison.
    for (std::size_t row = 0; row < TemperatureOffsets.size(); ++row)
        computed << RowTemperature(temperature, row);
    QCOMPARE(computed, rows);
}

void ConversionTest::integer_text_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("positive") << qint64(173) << "173";
    QTest::newRow("negative") << qint64(-27) << "-27";
    QTest::newRow("INT64_MAX") << Int64Max << "9223372036854775807";
    // The magnitude of INT64_MIN has no positive qint64, so a conversion that negates first and
    // then writes the digits would fail on this row.
    QTest::newRow("INT64_MIN") << Int64Min << "-9223372036854775808";
}

void ConversionTest::integer_text()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(IntegerText(value)), text);
}

// The guiless main creates only a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(ConversionTest)
#include "tst_conversion.moc"
