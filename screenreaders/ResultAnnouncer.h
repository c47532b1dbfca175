// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class ResultTable;

// Waits for the typing to pause: every change starts the wait again, and the
// action runs once it has lasted. Replaceable, so that a test keeps the clock.
class TypingPause
{
public:
    virtual ~TypingPause() = default;
    // Starts (or starts again) the wait that ends in the action.
    virtual void restart(const std::function<void()> &action) = 0;
};

// Speaks the rows a change has altered once the typing pauses, never once
// per keystroke, so that the user hears the results without leaving the field.
class ResultAnnouncer : public QObject
{
    Q_OBJECT

public:
    static constexpr int PauseMs = 600;

    explicit ResultAnnouncer(ResultTable *table);
    ~ResultAnnouncer() override;

    void setPause(std::unique_ptr<TypingPause> pause) { m_pause = std::move(pause); }
    // A field changed: the table may change with it.
    void noteChange();
    // What is spoken for the rows that differ from those last spoken; empty when none do.
    QString changedRows();

private:
    ResultTable *const m_table;
    std::unique_ptr<TypingPause> m_pause;
    QList<QStringList> m_lastSpoken;
};
