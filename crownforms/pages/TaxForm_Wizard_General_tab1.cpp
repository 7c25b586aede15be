#include "TaxForm_Wizard_General_tab1.h"
#include "TaxData_Wizard_General.h"
#include "ui_TaxForm_Wizard_General_tab1.h"

TaxForm_Wizard_General_tab1::TaxForm_Wizard_General_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_Wizard_General_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_Wizard_General_tab1::TaxForm_Wizard_General_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent), m_ui(new Ui::TaxForm_Wizard_General_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_Wizard_General_tab1::~TaxForm_Wizard_General_tab1() { delete m_ui; }

void TaxForm_Wizard_General_tab1::AssociateFormData()
{
    auto* g = dynamic_cast<TaxData_Wizard_General*>(m_form);
    if (!g)
        return;
    Ui::TaxForm_Wizard_General_tab1& u = *m_ui;
    bindChoice(u.fld_language, g->fld_language);
    bindChoice(u.fld_citizen, g->fld_citizen);
    bindChoice(u.fld_elector, g->fld_elector);
    bindChoice(u.fld_foreignprop, g->fld_foreignprop);
    bindChoice(u.fld_samename, g->fld_samename);
    bindAmount(u.fld_otherdonation, g->fld_otherdonation);
    bindAmount(u.fld_342, g->fld_342);
    bindAmount(u.fld_uniondue, g->fld_uniondue);
    bindAmount(u.fld_taxinstalment, g->fld_taxinstalment);
    bindAmount(u.fld_StudentLoanInterest, g->fld_StudentLoanInterest);
    bindCheck(u.fld_bFireFighter, g->fld_bFireFighter);
    bindCheck(u.fld_bRescueVol, g->fld_bRescueVol);
}
