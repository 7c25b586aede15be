#include "TaxForm_ON_Tax_tab1.h"
#include "TaxData_ON_Tax.h"
#include "WSAdoptionExpense_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSInfirmDepAmt_Dep.h"
#include "WSInfirmDepAmt_SpouseDep.h"
#include "ui_TaxForm_ON_Tax_tab1.h"
#include <memory>

TaxForm_ON_Tax_tab1::TaxForm_ON_Tax_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON_Tax_tab1::TaxForm_ON_Tax_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON_Tax_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON_Tax_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON_Tax_tab1::~TaxForm_ON_Tax_tab1() { delete m_ui; }

void TaxForm_ON_Tax_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON_Tax*>(m_form);
    if (!f)
        return;
    m_ui->fld_AgeAmount->setLineId(58080);
    m_ui->fld_5819->setLineId(58185);
    m_ui->fld_5833->setLineId(58330);
    // Without a spouse the form takes the adoption expenses of the return.
    if (!f->m_bHasSpouse)
        m_ui->fld_5833->setToolTip(tr("Please enter adoption expenses from federal field 31300."));
    bindAmount(m_ui->fld_t1_260, f->fld_t1_260);
    bindAmount(m_ui->fld_t1_260_1, f->fld_t1_260_1);
    bindAmount(m_ui->fld_base_inc, f->fld_base_inc);
    bindAmount(m_ui->fld_margin_inc, f->fld_margin_inc);
    m_ui->fld_tax_rate->m_decimals = 4;
    bindAmount(m_ui->fld_tax_rate, f->fld_tax_rate);
    bindAmount(m_ui->fld_margin_tax, f->fld_margin_tax);
    bindAmount(m_ui->fld_base_tax, f->fld_base_tax);
    bindAmount(m_ui->fld_tax_inc_tax, f->fld_tax_inc_tax);
    bindAmount(m_ui->fld_5804, f->fld_5804);
    bindAmount(m_ui->fld_AgeAmount, f->fld_AgeAmount);
    bindAmount(m_ui->fld_SpouseBaseAmt, f->m_spouseBaseAmount);
    bindAmount(m_ui->fld_Spouse236FromT1, f->fld_Spouse236FromT1);
    bindAmount(m_ui->fld_5812, f->fld_5812);
    bindShownAmount(m_ui->fld_5812_1, f->fld_5812);
    bindAmount(m_ui->fld_dep_base_amt, f->fld_dep_base_amt);
    bindAmount(m_ui->fld_Dep236FromT1, f->fld_Dep236FromT1);
    bindAmount(m_ui->fld_5816, f->fld_5816);
    bindShownAmount(m_ui->fld_5816_1, f->fld_5816);
    bindAmount(m_ui->fld_5819, f->fld_5819);
    bindAmount(m_ui->fld_after_58185, f->fld_after_58185);
    bindAmount(m_ui->fld_5824, f->fld_5824);
    bindAmount(m_ui->fld_5828, f->fld_5828);
    bindAmount(m_ui->fld_5832, f->fld_5832);
    bindAmount(m_ui->fld_5829, f->fld_5829);
    bindAmount(m_ui->fld_5833, f->fld_5833);
    bindAmount(m_ui->fld_after_5833, f->fld_after_5833);
    bindShownAmount(m_ui->fld_after_5833_1, f->fld_after_5833);
    bindAmount(m_ui->fld_b4_58360, f->fld_b4_58360);
}

PpgWizardPage* TaxForm_ON_Tax_tab1::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_ON_Tax*>(m_form);
    if (!f)
        return nullptr;
    switch (line) {
    case 58080: return new WSAgeAmount_tab1(&f->fld_5808, f, this);
    case 58330: return new WSAdoptionExpense_tab1(&f->fld_ws58330, f, this);
    default: return nullptr;
    }
}

int TaxForm_ON_Tax_tab1::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_ON_Tax*>(m_form);
    if (!f || line != 58185)
        return int(pages.size());
    // The eligible dependant's slot first, then the three infirm dependants of Schedule 5, whose
    // dependants are chosen there.
    auto* eligible = new WSInfirmDepAmt_SpouseDep(&f->fld_5819_dep0, f, this);
    eligible->setTitle(tr("Eligible dependant"));
    pages.push_back(eligible);
    int n = 0;
    for (CWSInfirmDepAmtData* slot : {&f->fld_5819_dep1, &f->fld_5819_dep2, &f->fld_5819_dep3}) {
        auto* page = new WSInfirmDepAmt_Dep(slot, f, this);
        page->setCanSelDep(false);
        page->setTitle(tr("Infirm dependant %1").arg(++n));
        pages.push_back(page);
    }
    return int(pages.size());
}
