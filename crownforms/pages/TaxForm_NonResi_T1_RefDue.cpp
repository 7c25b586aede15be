#include "TaxForm_NonResi_T1_RefDue.h"
#include "T1SyncPreparerEvent.h"
#include "T1WorksheetPages.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab4.h"
#include <memory>

TaxForm_NonResi_T1_RefDue::TaxForm_NonResi_T1_RefDue(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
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
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_NonResi_T1_tab4& u = *m_ui;

    u.fld_452->setLineId(45200);

    bindAmount(u.fld_420, t->fld_420);
    bindAmount(u.fld_421, t->fld_421);
    bindAmount(u.fld_42120, t->fld_42120);
    bindAmount(u.fld_422, t->fld_422);
    bindAmount(u.fld_428, t->fld_428);
    bindShownAmount(u.fld_435, t->fld_435);
    bindAmount(u.fld_437, t->fld_437);
    bindAmount(u.fld_438, t->fld_438);
    bindShownAmount(u.fld_After438, t->fld_After438);
    bindShownAmount(u.fld_After438_1, t->fld_After438);
    bindAmount(u.fld_440, t->fld_440);
    bindAmount(u.fld_448, t->fld_448);
    bindAmount(u.fld_450, t->fld_450);
    bindAmount(u.fld_450_after, t->fld_450_after);
    bindShownAmount(u.fld_451, t->fld_451);
    bindShownAmount(u.fld_451_1, t->fld_451);
    bindAmount(u.fld_452, t->fld_452);
    bindAmount(u.fld_453, t->fld_453);
    bindAmount(u.fld_45350, t->fld_45350);
    bindAmount(u.fld_45355, t->fld_45355);
    bindAmount(u.fld_454, t->fld_454);
    bindAmount(u.fld_456, t->fld_456);
    bindAmount(u.fld_457, t->fld_457);
    bindAmount(u.fld_468, t->fld_468);
    bindShownAmount(u.fld_469, t->fld_469);
    bindAmount(u.fld_47555, t->fld_47555);
    bindAmount(u.fld_47556, t->fld_47556);
    bindAmount(u.fld_476, t->fld_476);
    bindAmount(u.fld_479, t->fld_479);
    bindShownAmount(u.fld_482, t->fld_482);
    bindShownAmount(u.fld_482_1, t->fld_482);
    bindShownAmount(u.fld_483, t->fld_483);
    bindShownAmount(u.fld_484, t->fld_484);
    bindShownAmount(u.fld_485, t->fld_485);
    bindText(u.fld_EfilerID, t->fld_EfilerID);
    bindChoice(u.fld_490, t->fld_490);
    bindText(u.fld_profname, t->fld_profname);
    bindText(u.fld_profphone, t->fld_profphone);
    bindChoice(u.fld_FileStatus, t->fld_FileStatus);
    bindText(u.fld_ConfirmCode, t->fld_ConfirmCode);
    bindText(u.fld_FileDate, t->fld_FileDate);
}

PpgWizardPage* TaxForm_NonResi_T1_RefDue::getWorksheetEditDlg(int line, long, QString& title)
{
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t || line != 45200)
        return nullptr;
    return T1WorksheetPages::create(line, *t, this, title, tr("Field 45200 - Refundable Medical Expense Supplement"));
}

void TaxForm_NonResi_T1_RefDue::OnCopyTaxPreparerAddr()
{
    T1SyncPreparerEvent event;
    sendToReceiver(&event);
}
