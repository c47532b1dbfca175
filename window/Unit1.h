// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one window. Data flow: the user edits a field (SpinEdit1..8), the
// field's text-change signal runs its handler (SpinEdit<N>Change), which
// reads the field's value afresh, runs it through the conversion library
// and writes the cells (Label15, Label20, ...) that depend on that field and
// on nothing else. Nothing is cached: the texts on screen are the only state.
// Leaving a field empty writes back the value the form starts it with
// (SpinEdit<N>Exit), which runs its handler again; Enter walks the fields in
// the form's tab order, round to the first (SpinEdit<N>KeyDown).
// Ctrl+Shift+C, or the lower panel's context menu, copies the table as the
// cells show it (ActionCopyTableExecute); the same menus open the about box
// (ActionAboutExecute). For screen readers the cells also form a table,
// which F6 enters, and changes are announced once typing pauses.

#include "FontHeight.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}
class FieldsAsLaidOut;
class ResultAnnouncer;
class ResultTable;

class TForm1 : public QWidget
{
    Q_OBJECT
    // The default for every child that sets none of its own: the fields.
    Q_PROPERTY(int fontHeight READ fontHeight WRITE setFontHeight)

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    int fontHeight() const { return FontHeight(this); }
    void setFontHeight(int pixels) { SetFontHeight(this, pixels); }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void ConnectHandlers();
    void FormCreate();

    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void SpinEdit4Change();
    void SpinEdit5Change();
    void SpinEdit6Change();
    void SpinEdit7Change();
    void SpinEdit8Change();

    void SpinEdit1Exit();
    void SpinEdit2Exit();
    void SpinEdit3Exit();
    void SpinEdit4Exit();
    void SpinEdit5Exit();
    void SpinEdit6Exit();
    void SpinEdit7Exit();
    void SpinEdit8Exit();

    void SpinEdit1KeyDown(int key);
    void SpinEdit2KeyDown(int key);
    void SpinEdit3KeyDown(int key);
    void SpinEdit4KeyDown(int key);
    void SpinEdit5KeyDown(int key);
    void SpinEdit6KeyDown(int key);
    void SpinEdit7KeyDown(int key);
    void SpinEdit8KeyDown(int key);

    void Label28MouseEnter();
    void Label28MouseLeave();

    void ActionCopyTableExecute();
    void ActionAboutExecute();

    void ReadableByScreenReaders();
    void AnnounceChanges();
    void ToggleTableFocus();

    const std::unique_ptr<Ui::TForm1> ui;
    // The starting values and the tab order, as the layout has them.
    std::unique_ptr<const FieldsAsLaidOut> Fields;
    // The output as a screen reader meets it: a table, and its changes spoken.
    ResultTable *Table = nullptr;
    ResultAnnouncer *Announcer = nullptr;
};
