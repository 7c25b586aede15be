#include "TaxForm_T1163New_tab3.h"
#include "ui_TaxForm_T1163New_tab3.h"

TaxForm_T1163New_tab3::TaxForm_T1163New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T1163New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T1163New_tab3::TaxForm_T1163New_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T1163New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T1163New_tab3::~TaxForm_T1163New_tab3() { delete m_ui; }
