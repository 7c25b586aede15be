#include "TaxForm_T2125_New_T1139Page1.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2125_New.h"
#include "ui_TaxForm_T2125_New_T1139Page1.h"

TaxForm_T2125_New_T1139Page1::TaxForm_T2125_New_T1139Page1(const char* title, TaxData_T2125_New* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_business(form)
{
    buildLayout();
}

TaxForm_T2125_New_T1139Page1::TaxForm_T2125_New_T1139Page1(const char* title, TaxData_T2042New* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_farming(form)
{
    buildLayout();
}

TaxForm_T2125_New_T1139Page1::~TaxForm_T2125_New_T1139Page1() { delete m_ui; }

void TaxForm_T2125_New_T1139Page1::buildLayout()
{
    m_ui = new Ui::TaxForm_T2125_New_T1139Page1;
    m_ui->setupUi(this);
}
