// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A white rounded rectangle with a one-pixel black outline. Its corners are
// quarter-ellipses a quarter of the shorter side across, rounded down.
class TShape : public QWidget
{
    Q_OBJECT

public:
    explicit TShape(QWidget *parent = nullptr);

    int cornerDiameter() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isClearOfOutline(const QRect &patch) const;
};
