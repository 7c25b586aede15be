#include "TaxForm_ON_Tax_tab2.h"
#include "TaxData_ON_Tax.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "ui_TaxForm_ON_Tax_tab2.h"
#include <memory>

TaxForm_ON_Tax_tab2::TaxForm_ON_Tax_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_ON_Tax_tab2::TaxForm_ON_Tax_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_ON_Tax_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_ON_Tax_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_ON_Tax_tab2::~TaxForm_ON_Tax_tab2() { delete m_ui; }

void TaxForm_ON_Tax_tab2::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_ON_Tax*>(m_form);
    if (!f)
        return;
    m_ui->fld_DisabilityAmt->setLineId(58440);
    m_ui->fld_5848->setLineId(58480);
    bindAmount(m_ui->fld_b4_58360_1, f->fld_b4_58360_1);
    bindAmount(m_ui->fld_5836, f->fld_5836);
    bindAmount(m_ui->fld_b4_58440, f->fld_b4_58440);
    bindCheck(m_ui->fld_5844_fld_ws5844_claim, f->fld_5844.fld_bClaim);
    bindAmount(m_ui->fld_DisabilityAmt, f->fld_DisabilityAmt);
    bindAmount(m_ui->fld_5848, f->fld_5848);
    bindAmount(m_ui->fld_after_58480, f->fld_after_58480);
    bindAmount(m_ui->fld_5852, f->fld_5852);
    bindAmount(m_ui->fld_5856, f->fld_5856);
    bindAmount(m_ui->fld_5864, f->fld_5864);
    bindAmount(m_ui->fld_b4_med, f->fld_b4_med);
    bindAmount(m_ui->fld_5868, f->fld_5868);
    bindAmount(m_ui->fld_F23600, f->fld_F23600);
    bindAmount(m_ui->fld_3PcntF23600, f->fld_3PcntF23600);
    bindAmount(m_ui->fld_after_5868, f->fld_after_5868);
    bindAmount(m_ui->fld_b4_5872, f->fld_b4_5872);
    bindAmount(m_ui->fld_5872, f->fld_5872);
    bindAmount(m_ui->fld_5876, f->fld_5876);
    bindShownAmount(m_ui->fld_5876_1, f->fld_5876);
    bindAmount(m_ui->fld_5880, f->fld_5880);
    bindAmount(m_ui->fld_5884, f->fld_5884);
    bindAmount(m_ui->fld_345FromS9, f->fld_345FromS9);
    bindAmount(m_ui->fld_credit_345FromS9, f->fld_credit_345FromS9);
    bindAmount(m_ui->fld_347FromS9, f->fld_347FromS9);
    bindAmount(m_ui->fld_credit_347FromS9, f->fld_credit_347FromS9);
    bindAmount(m_ui->fld_5896, f->fld_5896);
    bindShownAmount(m_ui->fld_5896_1, f->fld_5896);
    bindAmount(m_ui->fld_6150, f->fld_6150);
    bindAmount(m_ui->fld_tax_calc_line8, f->fld_tax_calc_line8);
    bindAmount(m_ui->fld_nonref_credit_1, f->fld_nonref_credit_1);
    bindAmount(m_ui->fld_b4_61510, f->fld_b4_61510);
    bindAmount(m_ui->fld_61510, f->fld_61510);
    bindAmount(m_ui->fld_after_61510, f->fld_after_61510);
    bindAmount(m_ui->fld_b4_61520, f->fld_b4_61520);
    bindAmount(m_ui->fld_61520, f->fld_61520);
    bindAmount(m_ui->fld_temp48, f->fld_temp48);
    bindAmount(m_ui->fld_427FromS1, f->fld_427FromS1);
    bindAmount(m_ui->fld_temp49, f->fld_temp49);
    bindAmount(m_ui->fld_6154, f->fld_6154);
    bindAmount(m_ui->fld_after_6154, f->fld_after_6154);
}

PpgWizardPage* TaxForm_ON_Tax_tab2::getWorksheetEditDlg(int line, long, QString&)
{
    auto* f = dynamic_cast<TaxData_ON_Tax*>(m_form);
    if (!f || line != 58440)
        return nullptr;
    return new WS58440_DisabilitySelf_tab1(&f->fld_5844, f, this);
}

int TaxForm_ON_Tax_tab2::getWorksheetEditDlg(int line, long, QString&, std::list<PpgWizardPage*>& pages)
{
    auto* f = dynamic_cast<TaxData_ON_Tax*>(m_form);
    if (!f || line != 58480)
        return int(pages.size());
    int n = 0;
    for (CWSDisabilityTransferAmtData* dep :
         {&f->fld_5848_dep1, &f->fld_5848_dep2, &f->fld_5848_dep3, &f->fld_5848_dep4, &f->fld_5848_dep5}) {
        auto* page = new WS58480_DisabilityDepTransfer_tab1(dep, f, this);
        // Marks the first page of the group for the worksheet dialog.
        if (n == 0)
            page->pageTag = -20;
        page->setTitle(tr("Dependant %1").arg(++n));
        pages.push_back(page);
    }
    return int(pages.size());
}
