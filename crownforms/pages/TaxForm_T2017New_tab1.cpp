#include "TaxForm_T2017New_tab1.h"
#include "TaxData_T2017New.h"
#include "ui_TaxForm_T2017New_tab1.h"

TaxForm_T2017New_tab1::TaxForm_T2017New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2017New_tab1)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_T2017New>();
}

TaxForm_T2017New_tab1::TaxForm_T2017New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T2017New_tab1)
{
    m_ui->setupUi(this);
    bindOnlyTo<TaxData_T2017New>();
}

TaxForm_T2017New_tab1::~TaxForm_T2017New_tab1() { delete m_ui; }
