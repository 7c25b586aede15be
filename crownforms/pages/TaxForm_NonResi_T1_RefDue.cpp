#include "TaxForm_NonResi_T1_RefDue.h"
#include "T1SyncPreparerEvent.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab4.h"
#include <memory>

TaxForm_NonResi_T1_RefDue::TaxForm_NonResi_T1_RefDue(const char* title, CTaxData_Form* form, QWidget* parent)
    : T1FormPage(title, form, parent)
{
    auto ui = std::make_unique<Ui::TaxForm_NonResi_T1_tab4>();
    ui->setupUi(this);
    m_ui = ui.release();
    connect(m_ui->btnCOPY_TAXPREPARER_INFO, &QAbstractButton::clicked, this,
            &TaxForm_NonResi_T1_RefDue::OnCopyTaxPreparerAddr);
}

TaxForm_NonResi_T1_RefDue::~TaxForm_NonResi_T1_RefDue() { delete m_ui; }

void TaxForm_NonResi_T1_RefDue::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    Ui::TaxForm_NonResi_T1_tab4& u = *m_ui;

    u.fld_452->setLineId(45200);

    bindRefund(u, *t);
    bindAmount(u.fld_420, t->fld_420);
    bindAmount(u.fld_421, t->fld_421);
    bindAmount(u.fld_42120, t->fld_42120);
    bindAmount(u.fld_422, t->fld_422);
    bindAmount(u.fld_428, t->fld_428);
    bindShownAmount(u.fld_435, t->fld_435);
    bindAmount(u.fld_438, t->fld_438);
    bindShownAmount(u.fld_After438, t->fld_After438);
    bindShownAmount(u.fld_After438_1, t->fld_After438);
    bindAmount(u.fld_450_after, t->fld_450_after);
    bindShownAmount(u.fld_451, t->fld_451);
    bindShownAmount(u.fld_451_1, t->fld_451);
    bindShownAmount(u.fld_469, t->fld_469);
    bindShownAmount(u.fld_482, t->fld_482);
    bindShownAmount(u.fld_483, t->fld_483);
    bindShownAmount(u.fld_484, t->fld_484);
    bindShownAmount(u.fld_485, t->fld_485);
}

PpgWizardPage* TaxForm_NonResi_T1_RefDue::getWorksheetEditDlg(int line, long, QString& title)
{
    return line == 45200 ? lineWorksheet(line, title) : nullptr;
}

void TaxForm_NonResi_T1_RefDue::OnCopyTaxPreparerAddr()
{
    T1SyncPreparerEvent event;
    sendToReceiver(&event);
}
