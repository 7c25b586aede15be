#include "TaxForm_T776New_tab3.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T776New_tab3.h"

TaxForm_T776New_tab3::TaxForm_T776New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T776New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab3::TaxForm_T776New_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T776New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab3::~TaxForm_T776New_tab3() { delete m_ui; }

void TaxForm_T776New_tab3::AssociateFormData()
{
    // The class rates and the agreement's shares are percentages with four decimals.
    setEntryDecimals(this, {"fld_a_Rate_", "fld_epop_pcnt_"}, 4);
    SameNameBindingPage::AssociateFormData();
}
