#include "Unit1.h"

#include "LayoutFonts.h"
#include "conversion.h"
#include "ui_Unit1.h"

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

void WriteSpeedCell(TLabel *cell, double knots)
{
    cell->setText(CellText(conversion::RoundToInteger(knots)));
}

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    EnsureLayoutFonts();
    ui->setupUi(this);
    // No maximize: the layout is fixed in size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size(), screen()->availableGeometry()));

    connect(ui->SpinEdit1, &TSpinEdit::textChanged, this, &TForm1::SpinEdit1Change);
    connect(ui->SpinEdit2, &TSpinEdit::textChanged, this, &TForm1::SpinEdit2Change);
    connect(ui->SpinEdit3, &TSpinEdit::textChanged, this, &TForm1::SpinEdit3Change);
    connect(ui->SpinEdit4, &TSpinEdit::textChanged, this, &TForm1::SpinEdit4Change);
    connect(ui->SpinEdit5, &TSpinEdit::textChanged, this, &TForm1::SpinEdit5Change);
    connect(ui->SpinEdit6, &TSpinEdit::textChanged, this, &TForm1::SpinEdit6Change);
    connect(ui->SpinEdit7, &TSpinEdit::textChanged, this, &TForm1::SpinEdit7Change);
    connect(ui->SpinEdit8, &TSpinEdit::textChanged, this, &TForm1::SpinEdit8Change);
    connect(ui->Label28, &TLabel::mouseEnter, this, &TForm1::Label28MouseEnter);
    connect(ui->Label28, &TLabel::mouseLeave, this, &TForm1::Label28MouseLeave);

    FormCreate();
}

TForm1::~TForm1() = default;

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

void TForm1::Label28MouseEnter()
{
    ui->Label28->setText(QStringLiteral("Brennavoke"));
}

void TForm1::Label28MouseLeave()
{
    ui->Label28->setText(QString());
}
