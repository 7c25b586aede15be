#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include <memory>

TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit(int pageNumber, CTaxData_Form* form,
                                                                           QWidget* parent)
    : T1FormPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit(const char* title, CTaxData_Form* form,
                                                                           QWidget* parent)
    : T1FormPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_NonResi_T1_Sch1_NonRefCredit::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_NonResi_T1_Sch1_NonRefCredit>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_NonResi_T1_Sch1_NonRefCredit::~TaxForm_NonResi_T1_Sch1_NonRefCredit() { delete m_ui; }

void TaxForm_NonResi_T1_Sch1_NonRefCredit::AssociateFormData()
{
    TaxData_T1New* t = returnForm();
    if (!t)
        return;
    bindAmount(m_ui->fld_T1F260, t->fld_T1F260);
    bindFederalCredit(*m_ui, *t);
}
