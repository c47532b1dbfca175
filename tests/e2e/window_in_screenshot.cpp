// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finds the one window on a screenshot of a plain-coloured desktop and reads
// its frame: the border around the content, the bar above it, and the marks
// drawn on the bar (icon, title, buttons), found as columns of pixels that
// stand out from the bar's own colour.
// Usage: window_in_screenshot SCREENSHOT.png DESKTOP-RRGGBB CONTENT-WIDTH CONTENT-HEIGHT
// Prints "frame WxH+X+Y", "border N", "bar N", "marks X0-X1 ..." and
// "buttons N": the marks right of the one at the bar's middle (the title).
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Mark
{
    int left;
    int right;
};

// The rows and columns that hold at least a hundred pixels off the desktop's colour: a window does,
// the pointer, where the compositor draws one, does not.
QRect FrameOn(const QImage &shot, QRgb desktop)
{
    QList<int> perRow(shot.height()), perColumn(shot.width());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != desktop) {
                ++perRow[y];
                ++perColumn[x];
            }
    constexpr int Least = 100;
    const auto isFull = [](int count) { return count >= Least; };
    const auto top = std::find_if(perRow.cbegin(), perRow.cend(), isFull);
    const auto left = std::find_if(perColumn.cbegin(), perColumn.cend(), isFull);
    if (top == perRow.cend() || left == perColumn.cend())
        return QRect();
    const auto bottom = std::find_if(perRow.crbegin(), perRow.crend(), isFull);
    const auto right = std::find_if(perColumn.crbegin(), perColumn.crend(), isFull);
    return QRect(QPoint(int(left - perColumn.cbegin()), int(top - perRow.cbegin())),
                 QPoint(int(perColumn.crend() - right) - 1, int(perRow.crend() - bottom) - 1));
}

QRgb CommonestColour(const QImage &shot, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

bool StandsOut(QRgb pixel, QRgb bar)
{
    const int difference = std::max({std::abs(qRed(pixel) - qRed(bar)), std::abs(qGreen(pixel) - qGreen(bar)),
                                      std::abs(qBlue(pixel) - qBlue(bar))});
    return difference > 24;
}

// Runs of columns holding a pixel that stands out; gaps narrower than a few pixels join letters into one mark.
QList<Mark> MarksOn(const QImage &shot, const QRect &bar)
{
    const QRgb colour = CommonestColour(shot, bar);
    constexpr int JoiningGap = 4;
    QList<Mark> marks;
    for (int x = bar.left(); x <= bar.right(); ++x) {
        bool marked = false;
        for (int y = bar.top(); y <= bar.bottom() && !marked; ++y)
            marked = StandsOut(shot.pixel(x, y), colour);
        if (!marked)
            continue;
        if (!marks.isEmpty() && x - marks.last().right <= JoiningGap)
            marks.last().right = x;
        else
            marks.append({x, x});
    }
    return marks;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.png DESKTOP-RRGGBB CONTENT-WIDTH CONTENT-HEIGHT\n", argv[0]);
        return 2;
    }
    const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QRgb desktop = QColor(QStringLiteral("#") + QString::fromLatin1(argv[2])).rgb();
    const QSize content(std::atoi(argv[3]), std::atoi(argv[4]));

    const QRect frame = FrameOn(shot, desktop);
    std::printf("frame %dx%d+%d+%d\n", frame.width(), frame.height(), frame.x(), frame.y());
    // The border is as wide at the sides as at the bottom; the rest above the content is the bar.
    const int border = (frame.width() - content.width()) / 2;
    const int bar = frame.height() - content.height() - border;
    std::printf("border %d\nbar %d\n", border, bar);
    if (frame.isEmpty() || border < 0 || bar <= border)
        return 0;

    const QRect strip(frame.left() + border, frame.top() + border, frame.width() - 2 * border, bar - border);
    const QList<Mark> marks = MarksOn(shot, strip);
    std::printf("marks");
    for (const Mark &mark : marks)
        std::printf(" %d-%d", mark.left - frame.left(), mark.right - frame.left());
    const int middle = frame.left() + frame.width() / 2;
    const auto title = std::find_if(marks.cbegin(), marks.cend(),
                                    [middle](const Mark &mark) { return mark.left <= middle && middle <= mark.right; });
    std::printf("\nbuttons %d\n", title == marks.cend() ? -1 : int(marks.cend() - title - 1));
    return 0;
}
