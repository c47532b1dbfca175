// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include <cstdint>
#include <optional>

class TSpinButton;

// An integer field whose text may be anything while the user edits it: the
// value is read from the text every time (an unreadable text reads as the
// minimum) and a value written is clamped to the range. The Up and Down keys
// and the two buttons at the right-hand end step it by one. Typing takes
// only what can become a number; leaving brings the text back into range.
// Its context menu holds the usual editing entries, then the actions the
// window gave the field.
class TSpinEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int value READ value WRITE setValue)

public:
    static constexpr int ButtonWidth = 15;
    // Text, selected text and outline against what lies behind them.
    static constexpr double MinimumContrast = 4.5;

    explicit TSpinEdit(QWidget *parent = nullptr);

    int minValue() const { return m_minValue; }
    void setMinValue(int minValue) { m_minValue = minValue; }
    int maxValue() const { return m_maxValue; }
    void setMaxValue(int maxValue) { m_maxValue = maxValue; }

    // The integer the text holds, if it holds one.
    std::optional<std::int32_t> heldInteger() const;
    // Not clamped: while the user types, the text may lie outside the range.
    int value() const;
    // Clamped to the range; writing the text already shown changes nothing.
    void setValue(int value);
    void stepBy(int steps);
    // Replaces the text from start up to end as if the user had selected it
    // and typed the given text, as tools that write for the user do: each
    // character the keys would refuse beeps and goes no further, and the
    // maximum length holds.
    void typeOver(int start, int end, const QString &typed);

    TSpinButton *upButton() const { return m_upButton; }
    TSpinButton *downButton() const { return m_downButton; }

Q_SIGNALS:
    // The focus is leaving for another field; the range check follows.
    void exited();
    // After the field's own handling of the key (an arrow has already stepped).
    void keyDown(int key);
    // A typed character was refused; the application beeps.
    void characterRefused();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void writeClamped(qint64 value);
    // A character that may stand in a number as it is typed.
    bool takes(QChar typed) const;
    bool refuses(const QKeyEvent *event) const;
    void enterFromButton();
    void bringIntoRange();
    void followParentPalette();
    void keepSelectionReadable();

    TSpinButton *m_upButton;
    TSpinButton *m_downButton;
    int m_minValue = 0;
    int m_maxValue = 100;
    // Focus went to another window or a popup, and comes back without the field being entered anew.
    bool m_focusOnLoan = false;
};
