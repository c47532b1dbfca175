// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's floor for start-up time and memory: a window of Quorvale's
// size with as many plain labels and line edits as it has, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setFixedSize(514, 336);
    constexpr int labels = 45;
    constexpr int fields = 8;
    for (int i = 0; i < labels; ++i) {
        auto *label = new QLabel(QStringLiteral("Label %1").arg(i + 1), &window);
        label->move(10 + (i % 5) * 100, 10 + (i / 5) * 24);
    }
    for (int i = 0; i < fields; ++i) {
        auto *field = new QLineEdit(QStringLiteral("0"), &window);
        field->setGeometry(10 + (i % 4) * 120, 240 + (i / 4) * 30, 56, 22);
    }
    window.show();
    return application.exec();
}
