#include "DlgPrintOption_Info.h"
#include "ui_DlgPrintOption_Info.h"

DlgPrintOption_Info::DlgPrintOption_Info(bool condensedAvailable, int clientLetterSetting, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgPrintOption_Info)
{
    ui->setupUi(this);
    ui->fld_PrintOption_0->setChecked(true);
    if (!condensedAvailable) {
        ui->fld_PrintOption_1->setEnabled(false);
        ui->fld_PrintOption_1->setText(tr("Condensed print, not applicable"));
    }
    // The report maker has no engagement cover to print: a box that changes nothing is not shown.
    ui->fld_EngagementCover->hide();
    Values().clientLetter = clientLetterSetting != 0 ? 1 : 0;
    ui->fld_ClientLetter->setChecked(clientLetterSetting != 0);
}

DlgPrintOption_Info::~DlgPrintOption_Info() { delete ui; }

PrintOptionValues& DlgPrintOption_Info::Values()
{
    static PrintOptionValues values;
    return values;
}

void DlgPrintOption_Info::on_btnPrint_clicked()
{
    PrintOptionValues& v = Values();
    v.condensed = ui->fld_PrintOption_1->isChecked() ? 1 : 0;
    v.currentFormOnly = ui->fld_CurFormOnly->isChecked() ? 1 : 0;
    v.clientLetter = ui->fld_ClientLetter->isChecked() ? 1 : 0;
    v.fullSin = ui->fld_FullSIN->isChecked() ? 1 : 0;
    v.invoice = ui->fld_Invoice->isChecked() ? 1 : 0;
    accept();
}

void DlgPrintOption_Info::on_btnCancel_clicked() { reject(); }
