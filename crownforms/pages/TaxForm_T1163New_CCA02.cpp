#include "TaxForm_T1163New_CCA02.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T1163New_CCA02.h"

TaxForm_T1163New_CCA02::TaxForm_T1163New_CCA02(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T1163New_CCA02)
{
    m_ui->setupUi(this);
}

TaxForm_T1163New_CCA02::TaxForm_T1163New_CCA02(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T1163New_CCA02)
{
    m_ui->setupUi(this);
}

TaxForm_T1163New_CCA02::~TaxForm_T1163New_CCA02() { delete m_ui; }

void TaxForm_T1163New_CCA02::AssociateFormData()
{
    setEntryDecimals(this, {"fld_epop_pcnt_"}, 4);
    SameNameBindingPage::AssociateFormData();
}
