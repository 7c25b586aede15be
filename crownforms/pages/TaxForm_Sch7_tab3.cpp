#include "TaxForm_Sch7_tab3.h"
#include "ui_TaxForm_Sch7_tab3.h"

TaxForm_Sch7_tab3::TaxForm_Sch7_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch7_tab3::TaxForm_Sch7_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Sch7_tab3::~TaxForm_Sch7_tab3() { delete m_ui; }

void TaxForm_Sch7_tab3::setupLayout()
{
    m_ui = new Ui::TaxForm_Sch7_tab3;
    m_ui->setupUi(this);
}
