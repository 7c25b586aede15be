#include "TaxForm_Sch6_tab3.h"
#include "ui_TaxForm_Sch6_tab3.h"

TaxForm_Sch6_tab3::TaxForm_Sch6_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch6_tab3::TaxForm_Sch6_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Sch6_tab3::~TaxForm_Sch6_tab3() { delete m_ui; }

void TaxForm_Sch6_tab3::setupLayout()
{
    m_ui = new Ui::TaxForm_Sch6_tab3;
    m_ui->setupUi(this);
}

void TaxForm_Sch6_tab3::AssociateFormData()
{
    m_ui->fld_38120->setToolTip(tr("From box 10 of RC210 tax slip"));
    m_ui->fld_38122->setToolTip(tr("From box 11 of RC210 tax slip"));
    SameNameBindingPage::AssociateFormData();
}
