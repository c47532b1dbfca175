// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of the system's font rules the first frame's configuration keeps, and of which files.

#include "FontRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Feeds small fontconfig files to LayoutFontRulesOf() and folders of empty files to
// RuleFileNames(), and compares the outcome exactly. The first test checks two results that belong
// together: whether a file is kept whole and, if not, the text of the rules taken from it, each
// ended by a newline. Its rows are put together from the rule constants and the two helpers that
// wrap a fragment in markup. The second test checks which names in a folder count as rule files,
// and their order.
QByteArray File(const QByteArray &body)
{
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n" + body
        + "\n</fontconfig>\n";
}

const QByteArray scanRule = "<match target=\"scan\"><test name=\"family\"><string>Delicious</string></test>"
                            "<edit name=\"weight\"><const>heavy</const></edit></match>";
const QByteArray hintRule = "<match target=\"font\"><edit mode=\"append\" name=\"hintstyle\"><const>hintslight</const>"
                            "</edit></match>";
const QByteArray aliasRule = "<alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>";

// The edit is one that is kept for a matched font, so whether the rule stays depends on the test
// passed in alone.
QByteArray UnhintedFor(const QByteArray &test)
{
    return "<match target=\"font\">" + test + "<edit name=\"hinting\"><bool>false</bool></edit></match>";
}

} // namespace

class FontRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kept_data();
    void kept();
    void rule_files_read_as_fontconfig_reads_them_data();
    void rule_files_read_as_fontconfig_reads_them();
};

// When whole is true the expected rules are empty, even for a file that also holds a rule that
// would be kept by itself.
void FontRulesTest::kept_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QByteArray>("rules");

    // What Qt reads of a matched font.
    for (const QByteArray &rule : {hintRule,
             QByteArray("<match target=\"font\"><edit name=\"antialias\"><bool>true</bool></edit></match>"),
             QByteArray("<match target=\"font\"><edit name=\"autohint\"><bool>true</bool></edit></match>"),
             QByteArray("<match target='font'><edit name='rgba'><const>rgb</const></edit></match>"),
             QByteArray("<match target=\"font\"><edit name=\"lcdfilter\"><const>lcddefault</const></edit></match>")})
        QTest::newRow(rule.mid(rule.indexOf("name=") + 6, 8)) << File(aliasRule + rule) << false << rule + '\n';

    // Kept whole: what these name is found from the file's own place.
    QTest::newRow("the user's settings") << File("<include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/fonts.conf"
                                                 "</include>\n" + hintRule)
                                         << true << QByteArray();
    QTest::newRow("a font folder") << File("<dir>/opt/fonts</dir>") << true << QByteArray();
    QTest::newRow("a cache folder") << File("<cachedir prefix=\"xdg\">fontconfig</cachedir>") << true << QByteArray();

    // Rules for scanning fonts, as they stand.
    QTest::newRow("scanning, among other rules") << File(aliasRule + scanRule + "<match target=\"font\"><edit name="
                                                                                "\"embolden\"><bool>true</bool></edit></match>")
                                                 << false << scanRule + '\n';
    QTest::newRow("two, in order") << File(hintRule + aliasRule + scanRule) << false << hintRule + '\n' + scanRule + '\n';
    // A rule inside a comment does not count as a rule.
    QTest::newRow("set aside in a comment") << File("<!-- " + scanRule + " -->") << false << QByteArray();
    // The closing tag inside the comment must not end the rule early, and the comment itself is
    // missing from the kept text.
    QTest::newRow("around a comment") << File("<match target=\"scan\"><!-- </match> --><edit name=\"a\"/></match>")
                                      << false << QByteArray("<match target=\"scan\"><edit name=\"a\"/></match>\n");
    // The self-closed match yields nothing and must not swallow the rule that follows it.
    QTest::newRow("after an empty rule") << File("<match target=\"scan\"/>" + scanRule) << false << scanRule + '\n';
    // Without its closing tag the rule is dropped, not kept in part.
    QTest::newRow("unfinished") << File("<match target=\"scan\"><edit name=\"a\"/>") << false << QByteArray();

    // Rules for other families never reach the layout's.
    const QByteArray otherFamily = UnhintedFor("<test name=\"family\"><string>DejaVu Sans</string></test>"
                                               "<test compare=\"less\" name=\"pixelsize\"><double>7.5</double></test>");
    QTest::newRow("for another family") << File(otherFamily) << false << QByteArray();
    // Rules that must stay. Family names match regardless of case and spaces, so "CaptureIt 2"
    // meets "Capture it 2", and one matching name among several is enough. A test with not_eq,
    // with qual="all", without a literal name, or on something other than the family does not rule
    // the layout's families out.
    for (const QByteArray &test :
        {QByteArray("<test name=\"family\"><string>tahoma</string></test>"),
            QByteArray("<test name='family'><string>CaptureIt 2</string></test>"),
            QByteArray("<test name=\"family\"><string>DejaVu Sans</string><string>Tahoma</string></test>"),
            QByteArray("<test name=\"family\" compare=\"not_eq\"><string>DejaVu Sans</string></test>"),
            QByteArray("<test qual=\"all\" name=\"family\"><string>DejaVu Sans</string></test>"),
            QByteArray("<test name=\"family\"><name>family</name></test>"),
            QByteArray("<test name=\"foundry\"><string>farsiweb</string></test>")}) {
        const QByteArray rule = UnhintedFor(test);
        QTest::newRow(test.constData()) << File(rule) << false << rule + '\n';
    }

    QTest::newRow("aliases") << File(aliasRule) << false << QByteArray();
    // Dropped although its target is font and it tests no family: embolden is not among the edits
    // kept above.
    QTest::newRow("synthetic bold") << File("<match target=\"font\"><test name=\"weight\" compare=\"less_eq\">"
                                            "<const>medium</const></test><edit name=\"embolden\" mode=\"assign\">"
                                            "<bool>true</bool></edit></match>")
                                    << false << QByteArray();
    QTest::newRow("font selection") << File("<selectfont><rejectfont><glob>*.pcf.gz</glob></rejectfont></selectfont>")
                                    << false << QByteArray();
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
}

void FontRulesTest::kept()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, whole);
    QFETCH(QByteArray, rules);
    // The view points into file, which outlives the call, and carries its length, so the empty row
    // works as well. The two names are the families that the rows' family tests are measured
    // against.
    const LayoutFontRules kept = LayoutFontRulesOf(std::string_view(file.constData(), file.size()), {"Tahoma", "Capture it 2"});
    QCOMPARE(kept.whole, whole);
    QCOMPARE(QByteArray::fromStdString(kept.rules), rules);
}

void FontRulesTest::rule_files_read_as_fontconfig_reads_them_data()
{
    QTest::addColumn<QStringList>("folder"); // in the order the files are made
    QTest::addColumn<QStringList>("read");

    QTest::newRow("numbered .conf files, 0 to 9, in order")
        << QStringList{"90-synthetic.conf", "50-user.conf", "10-hinting-slight.conf", "05-early.conf", "99-local.conf"}
        << QStringList{"05-early.conf", "10-hinting-slight.conf", "50-user.conf", "90-synthetic.conf", "99-local.conf"};
    // Compared as text, "1" sorts before "9", so the numbers' own values do not matter.
    QTest::newRow("ordered byte by byte: 10 before 9")
        << QStringList{"9-late.conf", "10-early.conf"} << QStringList{"10-early.conf", "9-late.conf"};
    // The digit must come first, which leaves out a1.conf, and the name must end in .conf with its
    // dot, which leaves out 53-settings.myconf as well as the backup copies.
    QTest::newRow("not numbered, or not .conf: left out")
        << QStringList{"README", "local.conf", "51-local.conf.bak", "52-local.conf~", "53-settings.myconf", "a1.conf", "30-kept.conf"}
        << QStringList{"30-kept.conf"};
    QTest::newRow("an empty folder") << QStringList{} << QStringList{};
}

void FontRulesTest::rule_files_read_as_fontconfig_reads_them()
{
    QFETCH(QStringList, folder);
    QFETCH(QStringList, read);
    // Removes the folder and its files when the test returns, also after a failed check.
    const QTemporaryDir made;
    QVERIFY(made.isValid());
    for (const QString &name : folder) {
        QFile file(QDir(made.path()).filePath(name));
        // Opening for writing is enough to create the file. It stays empty, as only the names
        // matter here.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList names;
    // The folder is passed with a closing slash. The names are collected in the order returned,
    // without sorting, so the comparison checks the order too.
    for (const std::string &name : RuleFileNames(QFile::encodeName(made.path()).toStdString() + '/'))
        names << QString::fromStdString(name);
    QCOMPARE(names, read);
}

// No application object is created: these tests need only byte arrays and files.
QTEST_APPLESS_MAIN(FontRulesTest)
#include "tst_fontrules.moc"
