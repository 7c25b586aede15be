#include "DlgImportOption_Info.h"
#include "PriorYearImportOptions.h"
#include "ui_DlgImportOption_Info.h"

DlgImportOption_Info::DlgImportOption_Info(PriorYearImportOptions* options, QWidget* parent)
    : QDialog(parent), ui(new Ui::DlgImportOption_Info), m_pOptions(options)
{
    ui->setupUi(this);
    if (!m_pOptions)
        return;
    ui->fld_KeepForms->setChecked(m_pOptions->fld_KeepForms != 0);
    ui->fld_KeepNotes->setChecked(m_pOptions->fld_KeepNotes != 0);
    ui->fld_bIncludeSFD->setChecked(m_pOptions->fld_bIncludeSFD != 0);
    ui->fld_bMakeCoupled->setChecked(m_pOptions->fld_bMakeCoupled != 0);
    (m_pOptions->fld_iCopyData != 0 ? ui->fld_iCopyData_1 : ui->fld_iCopyData_0)->setChecked(true);
}

DlgImportOption_Info::~DlgImportOption_Info() { delete ui; }

void DlgImportOption_Info::on_btnImport_clicked()
{
    if (m_pOptions) {
        m_pOptions->fld_KeepForms = ui->fld_KeepForms->isChecked() ? 1 : 0;
        m_pOptions->fld_KeepNotes = ui->fld_KeepNotes->isChecked() ? 1 : 0;
        m_pOptions->fld_bIncludeSFD = ui->fld_bIncludeSFD->isChecked() ? 1 : 0;
        m_pOptions->fld_iCopyData = ui->fld_iCopyData_1->isChecked() ? 1 : 0;
        m_pOptions->fld_bMakeCoupled = ui->fld_bMakeCoupled->isChecked() ? 1 : 0;
    }
    accept();
}

void DlgImportOption_Info::on_btnCancel_clicked() { reject(); }
