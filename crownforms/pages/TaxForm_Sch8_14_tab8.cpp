#include "TaxForm_Sch8_14_tab8.h"
#include "ui_TaxForm_Sch8_14_tab8.h"

TaxForm_Sch8_14_tab8::TaxForm_Sch8_14_tab8(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch8_14_tab8::TaxForm_Sch8_14_tab8(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

TaxForm_Sch8_14_tab8::~TaxForm_Sch8_14_tab8() { delete m_ui; }

void TaxForm_Sch8_14_tab8::setupLayout()
{
    m_ui = new Ui::TaxForm_Sch8_14_tab8;
    m_ui->setupUi(this);
}
