#include "TaxForm_T1223_tab2.h"
#include "CTaxData_T1223.h"
#include "ui_TaxForm_T1223_tab2.h"

TaxForm_T1223_tab2::TaxForm_T1223_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T1223_tab2)
{
    m_ui->setupUi(this);
    bindOnlyTo<CTaxData_T1223>();
}

TaxForm_T1223_tab2::TaxForm_T1223_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T1223_tab2)
{
    m_ui->setupUi(this);
    bindOnlyTo<CTaxData_T1223>();
}

TaxForm_T1223_tab2::~TaxForm_T1223_tab2() { delete m_ui; }
