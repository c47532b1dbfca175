// SPDX-FileCopyrightText: 2026 Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "AboutBox.h"
#include "Announce.h"
#include "CentringFilter.h"
#include "FieldsAsLaidOut.h"
#include "FixedSizeHints.h"
#include "FormAccessible.h"
#include "LayoutFonts.h"
#include "ResultAnnouncer.h"
#include "ResultTable.h"
#include "ResultTableAccessible.h"
#include "TableText.h"
#include "conversion.h"
#include "ui_Unit1.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStyle>

namespace {

QString CellText(std::int64_t value)
{
    return QString::fromStdString(conversion::IntegerText(value));
}

// A single digit sits against the slash; anything longer fills the box from the right.
void AlignSpeedCell(TLabel *cell)
{
    cell->setAlignment(cell->text().size() == 1 ? Qt::AlignLeft : Qt::AlignRight);
}

void ResetIfEmpty(TSpinEdit *field, int resetValue)
{
    if (field->text().isEmpty())
        field->setValue(resetValue);
}

// Enter moves on whatever modifiers are held, as Tab would without them.
void MoveOnEnter(int key, TSpinEdit *next)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        next->setFocus(Qt::OtherFocusReason);
}

void WriteSpeedCell(TLabel *cell, double knots)
{
    cell->setText(CellText(conversion::RoundToInteger(knots)));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    EnsureLayoutFonts();
    // Before the layout: a screen reader's interface for the window, made
    // while it is laid out (Qt 6.8 makes one), is kept for its lifetime.
    InstallFormAccessible<TForm1>();
    ui->setupUi(this);
    Fields = std::make_unique<const FieldsAsLaidOut>(this);
    // No maximize and, on Windows, a thin frame without a sizing border: the layout is fixed in size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    HintFixedSize(this);
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(), screen()->availableGeometry()));
    ReadableByScreenReaders();
    // After every child is made, the screen readers' table among them: each moves with the layout.
    new CentringFilter(this, ui->Image1);
    ConnectHandlers();
    FormCreate();
    AnnounceChanges();
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers()
{
    connect(ui->SpinEdit1, &TSpinEdit::textChanged, this, &TForm1::SpinEdit1Change);
    connect(ui->SpinEdit2, &TSpinEdit::textChanged, this, &TForm1::SpinEdit2Change);
    connect(ui->SpinEdit3, &TSpinEdit::textChanged, this, &TForm1::SpinEdit3Change);
    connect(ui->SpinEdit4, &TSpinEdit::textChanged, this, &TForm1::SpinEdit4Change);
    connect(ui->SpinEdit5, &TSpinEdit::textChanged, this, &TForm1::SpinEdit5Change);
    connect(ui->SpinEdit6, &TSpinEdit::textChanged, this, &TForm1::SpinEdit6Change);
    connect(ui->SpinEdit7, &TSpinEdit::textChanged, this, &TForm1::SpinEdit7Change);
    connect(ui->SpinEdit8, &TSpinEdit::textChanged, this, &TForm1::SpinEdit8Change);
    connect(ui->SpinEdit1, &TSpinEdit::exited, this, &TForm1::SpinEdit1Exit);
    connect(ui->SpinEdit2, &TSpinEdit::exited, this, &TForm1::SpinEdit2Exit);
    connect(ui->SpinEdit3, &TSpinEdit::exited, this, &TForm1::SpinEdit3Exit);
    connect(ui->SpinEdit4, &TSpinEdit::exited, this, &TForm1::SpinEdit4Exit);
    connect(ui->SpinEdit5, &TSpinEdit::exited, this, &TForm1::SpinEdit5Exit);
    connect(ui->SpinEdit6, &TSpinEdit::exited, this, &TForm1::SpinEdit6Exit);
    connect(ui->SpinEdit7, &TSpinEdit::exited, this, &TForm1::SpinEdit7Exit);
    connect(ui->SpinEdit8, &TSpinEdit::exited, this, &TForm1::SpinEdit8Exit);
    connect(ui->SpinEdit1, &TSpinEdit::keyDown, this, &TForm1::SpinEdit1KeyDown);
    connect(ui->SpinEdit2, &TSpinEdit::keyDown, this, &TForm1::SpinEdit2KeyDown);
    connect(ui->SpinEdit3, &TSpinEdit::keyDown, this, &TForm1::SpinEdit3KeyDown);
    connect(ui->SpinEdit4, &TSpinEdit::keyDown, this, &TForm1::SpinEdit4KeyDown);
    connect(ui->SpinEdit5, &TSpinEdit::keyDown, this, &TForm1::SpinEdit5KeyDown);
    connect(ui->SpinEdit6, &TSpinEdit::keyDown, this, &TForm1::SpinEdit6KeyDown);
    connect(ui->SpinEdit7, &TSpinEdit::keyDown, this, &TForm1::SpinEdit7KeyDown);
    connect(ui->SpinEdit8, &TSpinEdit::keyDown, this, &TForm1::SpinEdit8KeyDown);
    connect(ui->Label28, &TLabel::mouseEnter, this, &TForm1::Label28MouseEnter);
    connect(ui->Label28, &TLabel::mouseLeave, this, &TForm1::Label28MouseLeave);
    connect(ui->ActionCopyTable, &QAction::triggered, this, &TForm1::ActionCopyTableExecute);
    connect(ui->ActionAbout, &QAction::triggered, this, &TForm1::ActionAboutExecute);
}

// The cells the labels paint, gathered into a table, and F6 to go into it
// and back: none of it is seen or takes a click.
void TForm1::ReadableByScreenReaders()
{
    InstallResultTableAccessible();
    Table = new ResultTable(ResultRows({ui->Label36, ui->Label37, ui->Label38},
        {
            {ui->Label39, ui->Label20, ui->Label49, ui->Label15, ui->Label24},
            {ui->Label40, ui->Label21, ui->Label50, ui->Label17, ui->Label25},
            {ui->Label41, ui->Label45, ui->Label53, ui->Label44, ui->Label46},
            {ui->Label48, ui->Label22, ui->Label51, ui->Label18, ui->Label26},
            {ui->Label42, ui->Label23, ui->Label52, ui->Label19, ui->Label27},
        }),
        this);
    FollowTableFocus(Table);
    auto *tableKey = new QAction(this);
    tableKey->setShortcut(Qt::Key_F6);
    addAction(tableKey);
    connect(tableKey, &QAction::triggered, this, &TForm1::ToggleTableFocus);
}

// From the cells as the start shows them; connected after the handlers, which
// have written the cells by the time the announcer looks.
void TForm1::AnnounceChanges()
{
    Announcer = new ResultAnnouncer(Table);
    for (TSpinEdit *field : {ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4, ui->SpinEdit5, ui->SpinEdit6,
             ui->SpinEdit7, ui->SpinEdit8})
        connect(field, &TSpinEdit::textChanged, Announcer, &ResultAnnouncer::noteChange);
}

void TForm1::ToggleTableFocus()
{
    if (Table->hasFocus())
        Table->leave();
    else
        Table->enterFrom(focusWidget());
}

void TForm1::FormCreate()
{
    ui->Label28->setText(QString());
    SpinEdit1Change();
    SpinEdit2Change();
    SpinEdit3Change();
    SpinEdit4Change();
    SpinEdit5Change();
    SpinEdit6Change();
    SpinEdit7Change();
    SpinEdit8Change();
}

void TForm1::SpinEdit1Change()
{
    if (ui->SpinEdit1->text().isEmpty())
        return;
    const double knots = conversion::KnotsFromMetresPerSecond(ui->SpinEdit1->value());
    WriteSpeedCell(ui->Label15, knots);
    WriteSpeedCell(ui->Label17, knots * 2);
    WriteSpeedCell(ui->Label44, knots * 2);
    AlignSpeedCell(ui->Label15);
    AlignSpeedCell(ui->Label17);
    AlignSpeedCell(ui->Label44);
}

void TForm1::SpinEdit2Change()
{
    if (ui->SpinEdit2->text().isEmpty())
        return;
    WriteSpeedCell(ui->Label18, conversion::KnotsFromMetresPerSecond(ui->SpinEdit2->value()));
    AlignSpeedCell(ui->Label18);
}

void TForm1::SpinEdit3Change()
{
    if (ui->SpinEdit3->text().isEmpty())
        return;
    WriteSpeedCell(ui->Label19, conversion::KnotsFromMetresPerSecond(ui->SpinEdit3->value()));
    AlignSpeedCell(ui->Label19);
}

void TForm1::SpinEdit4Change()
{
    if (ui->SpinEdit4->text().isEmpty())
        return;
    const QString direction = CellText(conversion::TableDirection(ui->SpinEdit4->value(), ui->SpinEdit8->value()));
    ui->Label20->setText(direction);
    ui->Label21->setText(direction);
    ui->Label45->setText(direction);
}

void TForm1::SpinEdit5Change()
{
    if (ui->SpinEdit5->text().isEmpty())
        return;
    ui->Label22->setText(CellText(conversion::TableDirection(ui->SpinEdit5->value(), ui->SpinEdit8->value())));
}

void TForm1::SpinEdit6Change()
{
    if (ui->SpinEdit6->text().isEmpty())
        return;
    ui->Label23->setText(CellText(conversion::TableDirection(ui->SpinEdit6->value(), ui->SpinEdit8->value())));
}

void TForm1::SpinEdit7Change()
{
    if (ui->SpinEdit7->text().isEmpty())
        return;
    const int temperature = ui->SpinEdit7->value();
    const std::array cells = {ui->Label24, ui->Label25, ui->Label46, ui->Label26, ui->Label27};
    for (std::size_t row = 0; row < cells.size(); ++row)
        cells[row]->setText(CellText(conversion::RowTemperature(temperature, row)));
}

// Magnetic north has no emptiness test of its own: an empty field reads as its minimum.
void TForm1::SpinEdit8Change()
{
    SpinEdit4Change();
    SpinEdit5Change();
    SpinEdit6Change();
}

// One line each: together they read as a table.
// clang-format off
void TForm1::SpinEdit1Exit() { ResetIfEmpty(ui->SpinEdit1, Fields->startingValue(ui->SpinEdit1)); }
void TForm1::SpinEdit2Exit() { ResetIfEmpty(ui->SpinEdit2, Fields->startingValue(ui->SpinEdit2)); }
void TForm1::SpinEdit3Exit() { ResetIfEmpty(ui->SpinEdit3, Fields->startingValue(ui->SpinEdit3)); }
void TForm1::SpinEdit4Exit() { ResetIfEmpty(ui->SpinEdit4, Fields->startingValue(ui->SpinEdit4)); }
void TForm1::SpinEdit5Exit() { ResetIfEmpty(ui->SpinEdit5, Fields->startingValue(ui->SpinEdit5)); }
void TForm1::SpinEdit6Exit() { ResetIfEmpty(ui->SpinEdit6, Fields->startingValue(ui->SpinEdit6)); }
void TForm1::SpinEdit7Exit() { ResetIfEmpty(ui->SpinEdit7, Fields->startingValue(ui->SpinEdit7)); }
void TForm1::SpinEdit8Exit() { ResetIfEmpty(ui->SpinEdit8, Fields->startingValue(ui->SpinEdit8)); }

void TForm1::SpinEdit1KeyDown(int key) { MoveOnEnter(key, Fields->nextInTabOrder(ui->SpinEdit1)); }
void TForm1::SpinEdit2KeyDown(int key) { MoveOnEnter(key, Fields->nextInTabOrder(ui->SpinEdit2)); }
void TForm1::SpinEdit3KeyDown(int key) { MoveOnEnter(key, Fields->nextInTabOrder(ui->SpinEdit3)); }
void TForm1::SpinEdit4KeyDown(int key) { MoveOnEnter(key, Fields->nextInTabOrder(ui->SpinEdit4)); }
void TForm1::SpinEdit5KeyDown(int key) { MoveOnEnter(key, Fields->nextInTabOrder(ui->SpinEdit5)); }
void TForm1::SpinEdit6KeyDown(int key) { MoveOnEnter(key, Fields->nextInTabOrder(ui->SpinEdit6)); }
void TForm1::SpinEdit7KeyDown(int key) { MoveOnEnter(key, Fields->nextInTabOrder(ui->SpinEdit7)); }
void TForm1::SpinEdit8KeyDown(int key) { MoveOnEnter(key, Fields->nextInTabOrder(ui->SpinEdit8)); }
// clang-format on

void TForm1::Label28MouseEnter()
{
    ui->Label28->setText(QStringLiteral("Brennavoke"));
}

void TForm1::Label28MouseLeave()
{
    ui->Label28->setText(QString());
}

// Read off the cells as they show at this moment, whatever the fields hold,
// so that nothing pasted can disagree with the screen.
void TForm1::ActionCopyTableExecute()
{
    auto *table = new QMimeData;
    table->setText(TableText(Table->rows().shownRows()));
    // As drawn on screen, at the screen's own pixel ratio.
    table->setImageData(grab(ui->Shape1->geometry()).toImage());
    QGuiApplication::clipboard()->setMimeData(table);
    Announce(this, tr("Table copied"));
}

void TForm1::ActionAboutExecute()
{
    ShowAboutBox(this);
}

// Right-clicks on the lower panel, its captions and cells included, offer the
// table and the about box; the fields have menus of their own.
void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    if (!ui->Shape1->geometry().contains(event->pos())) {
        QWidget::contextMenuEvent(event);
        return;
    }
    auto *menu = new QMenu(this);
    menu->addAction(ui->ActionCopyTable);
    menu->addAction(ui->ActionAbout);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
