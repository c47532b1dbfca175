// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One keystroke into a field, timed from the key event until the field's
// cells are rewritten and the window has repainted. QBENCHMARK reports the
// mean; every single keystroke is timed too, for the median and the 99th
// percentile, which a mean would hide.
#include "DisplayConnection.h"
#include "Unit1.h"

#include <QApplication>

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

double Percentile(std::vector<double> samples, double fraction)
{
    const auto rank = static_cast<std::size_t>(fraction * double(samples.size() - 1));
    std::nth_element(samples.begin(), samples.begin() + rank, samples.end());
    return samples[rank];
}

} // namespace

class KeystrokeBench : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keystroke_data();
    void keystroke();

private:
    std::unique_ptr<TForm1> m_form;
};

void KeystrokeBench::initTestCase()
{
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void KeystrokeBench::keystroke_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::newRow("SpinEdit1, three speed cells") << "SpinEdit1";
    QTest::newRow("SpinEdit8, five direction cells") << "SpinEdit8";
}

void KeystrokeBench::keystroke()
{
    QFETCH(QString, fieldName);
    auto *field = m_form->findChild<QLineEdit *>(fieldName);
    QVERIFY(field);
    // "1" and "12" alternate, so every keystroke gives the cells new texts.
    field->setText(QStringLiteral("1"));
    field->end(false);
    QCoreApplication::processEvents();

    std::vector<double> samples;
    bool typeDigit = true;
    QBENCHMARK
    {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(field, typeDigit ? Qt::Key_2 : Qt::Key_Backspace);
        QCoreApplication::processEvents();
        samples.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        typeDigit = !typeDigit;
    }
    qInfo("%s: %zu keystrokes, median %.4f ms, 99th percentile %.4f ms", qPrintable(fieldName), samples.size(),
        Percentile(samples, 0.5), Percentile(samples, 0.99));
}

// As the program itself does, before the application object exists.
int main(int argc, char *argv[])
{
    PrepareDisplayConnection();
    QApplication application(argc, argv);
    KeystrokeBench bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "keystroke_bench.moc"
