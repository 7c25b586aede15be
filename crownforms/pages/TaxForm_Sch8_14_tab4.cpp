#include "TaxForm_Sch8_14_tab4.h"
#include "ui_TaxForm_Sch8_14_tab4.h"

TaxForm_Sch8_14_tab4::TaxForm_Sch8_14_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch8_14_tab4::TaxForm_Sch8_14_tab4(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Sch8_14_tab4::~TaxForm_Sch8_14_tab4() { delete m_ui; }

void TaxForm_Sch8_14_tab4::setupLayout()
{
    m_ui = new Ui::TaxForm_Sch8_14_tab4;
    m_ui->setupUi(this);
}
