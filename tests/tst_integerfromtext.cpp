// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntegerFromText.h"

#include <QTest>

// Runs conversion::IntegerFromText over a table of texts and compares each result with the
// expected integer, or with an empty optional where the text must be refused. reads_data fills the
// table, and Qt Test then calls reads once for each row. The optional travels through the table as
// a QVariant, so its type is made known to Qt's meta-type system before the first column uses it.
Q_DECLARE_METATYPE(std::optional<std::int32_t>)

class IntegerFromTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
};

void IntegerFromTextTest::reads_data()
{
    using Read = std::optional<std::int32_t>;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Read>("integer");

    QTest::newRow("digits") << "42" << Read(42);
    QTest::newRow("leading zeros") << "007" << Read(7);
    QTest::newRow("plus sign") << "+5" << Read(5);
    QTest::newRow("minus sign") << "-9" << Read(-9);
    QTest::newRow("leading spaces") << "  12" << Read(12);
    QTest::newRow("space after sign") << "- 1" << Read();
    QTest::newRow("trailing space") << "12 " << Read();
    QTest::newRow("leading tab") << "\t1" << Read();
    QTest::newRow("empty") << "" << Read();
    QTest::newRow("only spaces") << "   " << Read();
    QTest::newRow("lone minus") << "-" << Read();
    QTest::newRow("lone plus") << "+" << Read();
    QTest::newRow("two signs") << "+-1" << Read();
    QTest::newRow("decimal separator") << "1.5" << Read();
    QTest::newRow("lone decimal separator") << "," << Read();
    QTest::newRow("letters") << "abc" << Read();
    QTest::newRow("dollar hex") << "$1F" << Read(31);
    QTest::newRow("x hex") << "x10" << Read(16);
    QTest::newRow("X hex") << "Xff" << Read(255);
    QTest::newRow("0x hex") << "0x2A" << Read(42);
    QTest::newRow("0X hex") << "0X2a" << Read(42);
    QTest::newRow("signed hex") << "-$10" << Read(-16);
    QTest::newRow("hex prefix without digits") << "0x" << Read();
    QTest::newRow("hex digits without prefix") << "1F" << Read();
    QTest::newRow("hex prefix twice") << "$0x1" << Read();
    // Both limits from either side: the last value that fits must read, and one step further must
    // give an empty optional, not a wrapped number.
    QTest::newRow("INT32_MAX") << "2147483647" << Read(INT32_MAX);
    QTest::newRow("INT32_MIN") << "-2147483648" << Read(INT32_MIN);
    QTest::newRow("INT32_MAX + 1") << "2147483648" << Read();
    QTest::newRow("INT32_MIN - 1") << "-2147483649" << Read();
    QTest::newRow("hex INT32_MAX") << "$7FFFFFFF" << Read(INT32_MAX);
    // Hex digits give a magnitude, not a bit pattern: this is 4294967295, beyond INT32_MAX, and
    // must not read as -1.
    QTest::newRow("hex beyond 32 bits") << "$FFFFFFFF" << Read();
    QTest::newRow("many digits") << "99999999999999999999999" << Read();
    // Leading zeros must not count towards overflow, however many there are.
    QTest::newRow("many leading zeros") << "0000000000000000000001" << Read(1);
    // Unicode classes this and the next character as decimal digits of value 1, so both rows fail
    // a reader that accepts more than '0' to '9'.
    QTest::newRow("full-width digit") << QString::fromUtf16(u"\uFF11") << Read();
    QTest::newRow("arabic-indic digit") << QString::fromUtf16(u"\u0661") << Read();
}

void IntegerFromTextTest::reads()
{
    QFETCH(QString, text);
    QFETCH(std::optional<std::int32_t>, integer);
    const QStringView view(text);
    QCOMPARE(conversion::IntegerFromText(std::u16string_view(view.utf16(), view.size())), integer);
}

QTEST_GUILESS_MAIN(IntegerFromTextTest)
#include "tst_integerfromtext.moc"
