#include "TaxForm_T1206New_tab2.h"
#include "PageDecimals.h"
#include "TaxData_T1206New.h"
#include "ui_TaxForm_T1206New_tab2.h"
#include <memory>

TaxForm_T1206New_tab2::TaxForm_T1206New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1206New_tab2::TaxForm_T1206New_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1206New_tab2::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1206New_tab2>();
    ui->setupUi(this);
    m_ui = ui.release();
    bindOnlyTo<TaxData_T1206New>();
    setEntryDecimals(this, {"fld_ws_7a"}, 4);
}

TaxForm_T1206New_tab2::~TaxForm_T1206New_tab2() { delete m_ui; }

void TaxForm_T1206New_tab2::AssociateFormData()
{
    SameNameBindingPage::AssociateFormData();
    // Line 8 is shown a second time on the row of line 8A.
    if (auto* form = dynamic_cast<TaxData_T1206New*>(m_form))
        bindShownAmount(m_ui->fld_Line8, form->fld_taxonsplitincome);
}
