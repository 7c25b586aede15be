#include "TaxForm_T1163New_tab4.h"
#include "ui_TaxForm_T1163New_tab4.h"

TaxForm_T1163New_tab4::TaxForm_T1163New_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T1163New_tab4)
{
    m_ui->setupUi(this);
}

TaxForm_T1163New_tab4::TaxForm_T1163New_tab4(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T1163New_tab4)
{
    m_ui->setupUi(this);
}

TaxForm_T1163New_tab4::~TaxForm_T1163New_tab4() { delete m_ui; }
