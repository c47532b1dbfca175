#pragma once

// The shown window and lookups of its children by their layout names.

#include "TLabel.h"
#include "TSpinEdit.h"
#include "Unit1.h"

#include <QMap>
#include <QStringList>
#include <QTest>

using CellTexts = QMap<QString, QString>;
Q_DECLARE_METATYPE(CellTexts)

class FormFixture
{
public:
    // The fifteen computed cells, row by row: direction, speed, temperature.
    inline static const QStringList AllCells = {
        "Label20", "Label15", "Label24", // 00
        "Label21", "Label17", "Label25", // 01
        "Label45", "Label44", "Label46", // 02
        "Label22", "Label18", "Label26", // 07
        "Label23", "Label19", "Label27", // 26
    };

    // Shows a new window and waits until it is active, as the user would see it at start.
    bool open()
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        return QTest::qWaitForWindowActive(m_form.get());
    }
    void close() { m_form.reset(); }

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
