// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The shown window and lookups of its children by their layout names.

#include "TLabel.h"
#include "TSpinEdit.h"
#include "TableCells.h"
#include "Unit1.h"
#include "WaylandLimits.h"

#include <QMap>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <initializer_list>

using CellTexts = QMap<QString, QString>;
Q_DECLARE_METATYPE(CellTexts)

class FormFixture
{
public:
    // The fifteen computed cells, row by row: direction, speed, temperature.
    inline static const QStringList AllCells = [] {
        QStringList names;
        for (const TableCell &cell : TableCells)
            names << QString::fromLatin1(cell.name);
        return names;
    }();

    // The cells of a column ("direction", "speed", "temperature") in the rows
    // of the given altitude codes, top to bottom; all five rows by default.
    static QStringList Cells(const char *column, std::initializer_list<const char *> rows = {})
    {
        const auto inRows = [&](const TableCell &cell) {
            return rows.size() == 0
                || std::any_of(rows.begin(), rows.end(), [&](const char *row) { return qstrcmp(row, cell.row) == 0; });
        };
        QStringList names;
        for (const TableCell &cell : TableCells) {
            if (qstrcmp(column, cell.column) == 0 && inRows(cell))
                names << QString::fromLatin1(cell.name);
        }
        return names;
    }
    static QString Cell(const char *column, const char *row) { return Cells(column, {row}).value(0); }

    // The same text in each of the cells.
    static CellTexts Showing(const QStringList &cells, const QString &text)
    {
        CellTexts texts;
        for (const QString &cell : cells)
            texts.insert(cell, text);
        return texts;
    }
    // A column's five texts, top to bottom.
    static CellTexts InRows(const char *column, const QStringList &texts)
    {
        CellTexts cells;
        const QStringList names = Cells(column);
        for (qsizetype row = 0; row < names.size(); ++row)
            cells.insert(names[row], texts.value(row));
        return cells;
    }

    // The speed cells of the rows the 10 m wind feeds: 00 shows the speed, 01 and 02 twice it.
    static CellTexts SpeedsAt10m(const QString &single, const QString &doubled)
    {
        CellTexts texts = Showing(Cells("speed", {"01", "02"}), doubled);
        texts.insert(Cell("speed", "00"), single);
        return texts;
    }

    // The direction cells: rows 00 to 02 follow the 10 m wind, 07 the 2000 m one, 26 the 8000 m one.
    static CellTexts Directions(const QString &rows00To02, const QString &row07, const QString &row26)
    {
        CellTexts texts = Showing(Cells("direction", {"00", "01", "02"}), rows00To02);
        texts.insert(Cell("direction", "07"), row07);
        texts.insert(Cell("direction", "26"), row26);
        return texts;
    }

    // Every label but the hover tag, which lies over the picture alone, in a
    // box the layout makes lower than its font: the captions and the cells.
    static QList<TLabel *> CaptionsAndCells(const QWidget *form)
    {
        QList<TLabel *> labels = form->findChildren<TLabel *>();
        labels.removeIf([](const TLabel *label) { return label->objectName() == QLatin1String("Label28"); });
        return labels;
    }

    // Shows a new window and waits until it is active, as the user would see it at start.
    bool open()
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        return QTest::qWaitForWindowActive(m_form.get());
    }
    void close()
    {
        if (m_form)
            WaitForLastFrameAnswered(m_form.get());
        m_form.reset();
    }

    // Gives the field the focus, as Tab would, with part of its text selected; false if it never gets it.
    static bool EditSelecting(TSpinEdit *edited, int start, int length)
    {
        edited->setFocus(Qt::TabFocusReason);
        if (!QTest::qWaitFor([edited] { return edited->hasFocus(); }))
            return false;
        edited->setSelection(start, length);
        return true;
    }

    TForm1 *form() const { return m_form.get(); }
    TLabel *label(const QString &name) const { return m_form->findChild<TLabel *>(name); }
    TSpinEdit *field(const QString &name) const { return m_form->findChild<TSpinEdit *>(name); }

    CellTexts cellTexts() const
    {
        CellTexts texts;
        for (const QString &name : AllCells)
            texts.insert(name, label(name)->text());
        return texts;
    }

private:
    std::unique_ptr<TForm1> m_form;
};
