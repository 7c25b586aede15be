#include "TaxForm_T1032_New_tab2.h"
#include "TaxData_T1032_New.h"
#include "ui_TaxForm_T1032_New_tab2.h"

TaxForm_T1032_New_tab2::TaxForm_T1032_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
    , m_ui(new Ui::TaxForm_T1032_New_tab2)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_T1032_New>();
    m_ui->fld_Line27->m_decimals = 4;  // the ratio of line 25 to line 26
}

TaxForm_T1032_New_tab2::~TaxForm_T1032_New_tab2() { delete m_ui; }

void TaxForm_T1032_New_tab2::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    // Line 35 shown again in the line 36 proportion.
    if (auto* t1032 = dynamic_cast<TaxData_T1032_New*>(m_form))
        bindShownAmount(m_ui->fld_6804_1, t1032->fld_68040);
}

void TaxForm_T1032_New_tab2::GetDataFromDoc()
{
    SameNameBindingPage::GetDataFromDoc();
    const auto* t1032 = dynamic_cast<const TaxData_T1032_New*>(m_form);
    if (!t1032)
        return;
    const bool transferee = t1032->fld_IsPensioner.value == 1;
    m_ui->fld_LineM_review->setEnabled(transferee);
    m_ui->fld_6804_overwrite->setEnabled(!transferee);
    m_ui->fld_68040->setEnabled(transferee ? !t1032->isCoupledReturn() : t1032->fld_6804_overwrite.value != 0);
}
