#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include <memory>

TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit(int pageNumber, CTaxData_Form* form,
                                                                           QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit(const char* title, CTaxData_Form* form,
                                                                           QWidget* parent)
    : BaseTaxPage(title, form, parent)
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
    auto* t = dynamic_cast<TaxData_T1New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_NonResi_T1_Sch1_NonRefCredit& u = *m_ui;

    bindAmount(u.fld_T1F260, t->fld_T1F260);
    DoubleLineEdit* const bracketCells[] = {u.fld_33_1, u.fld_33_2, u.fld_33_3, u.fld_33_4, u.fld_33_5,
                                            u.fld_35_1, u.fld_35_2, u.fld_35_3, u.fld_35_4, u.fld_35_5,
                                            u.fld_37_1, u.fld_37_2, u.fld_37_3, u.fld_37_4, u.fld_37_5,
                                            u.fld_39_1, u.fld_39_2, u.fld_39_3, u.fld_39_4, u.fld_39_5};
    CFloatField* const bracketFields[] = {&t->fld_33_1, &t->fld_33_2, &t->fld_33_3, &t->fld_33_4, &t->fld_33_5,
                                          &t->fld_35_1, &t->fld_35_2, &t->fld_35_3, &t->fld_35_4, &t->fld_35_5,
                                          &t->fld_37_1, &t->fld_37_2, &t->fld_37_3, &t->fld_37_4, &t->fld_37_5,
                                          &t->fld_39_1, &t->fld_39_2, &t->fld_39_3, &t->fld_39_4, &t->fld_39_5};
    for (int i = 0; i < 20; ++i)
        bindAmount(bracketCells[i], *bracketFields[i]);
    bindAmount(u.fld_300, t->fld_300);
    bindAmount(u.fld_301, t->fld_301);
    bindAmount(u.fld_303, t->fld_303);
    bindAmount(u.fld_30400, t->fld_30400);
    bindAmount(u.fld_30425, t->fld_30425);
    bindAmount(u.fld_30450, t->fld_30450);
    // A number of children.
    u.fld_30499->m_decimals = 0;
    bindAmount(u.fld_30499, t->fld_30499);
    bindCheck(u.fld_ws_30499_overwrite, t->fld_ws_30499_overwrite);
    bindAmount(u.fld_30500, t->fld_30500);
    bindAmount(u.fld_After_F30500, t->fld_After_F30500);
}
