// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultAnnouncer.h"

#include "Announce.h"
#include "ResultTable.h"

#include <QTimer>

namespace {

// Gathers a burst of table changes into one announcement. Noting a change restarts a single-shot
// timer; when it runs out, the table's spoken texts are compared with the snapshot of the last
// comparison, and the rows that differ go to the table's window as one message.
class TimerPause : public TypingPause
{
public:
    TimerPause()
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(ResultAnnouncer::PauseMs);
    }

    void restart(const std::function<void()> &action) override
    {
        // Drops the action of the previous restart; otherwise connections would pile up and one
        // timeout would run them all.
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, action);
        m_timer.start();
    }

private:
    QTimer m_timer;
};

// Each cell as a listener needs it, the row's altitude code first.
QList<QStringList> SpokenRows(const ResultRows &table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ResultRows::ColumnCount; ++column)
            cells << table.spokenText(row, column);
        rows << cells;
    }
    return rows;
}

} // namespace

ResultAnnouncer::ResultAnnouncer(ResultTable *table)
    : QObject(table)
    , m_table(table)
    , m_pause(std::make_unique<TimerPause>())
    , m_lastSpoken(SpokenRows(table->rows()))
{ }

ResultAnnouncer::~ResultAnnouncer() = default;

void ResultAnnouncer::noteChange()
{
    m_pause->restart([this] {
        // Typing that ends where it began leaves no difference, so nothing is announced.
        const QString message = changedRows();
        if (!message.isEmpty())
            Announce(m_table->window(), message);
    });
}

QString ResultAnnouncer::changedRows()
{
    const QList<QStringList> now = SpokenRows(m_table->rows());
    QStringList changed;
    for (qsizetype row = 0; row < now.size(); ++row) {
        // A row missing from the snapshot reads as an empty list here and so counts as changed.
        if (now[row] == m_lastSpoken.value(row))
            continue;
        QStringList cells;
        // Column 0 opens the row's message, so the comparison starts at 1.
        for (int column = 1; column < ResultRows::ColumnCount; ++column) {
            if (now[row][column] != m_lastSpoken.value(row).value(column))
                cells << m_table->rows().shownText(ResultRows::HeaderRow, column) + u' ' + now[row][column];
        }
        changed << now[row][0] + QStringLiteral(": ") + cells.join(QStringLiteral("; "));
    }
    m_lastSpoken = now;
    return changed.join(QStringLiteral(". "));
}
