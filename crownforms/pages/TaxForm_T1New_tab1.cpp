#include "TaxForm_T1New_tab1.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab1.h"

TaxForm_T1New_tab1::TaxForm_T1New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : TaxForm_T1New_Page1_Base(title, form, parent), m_ui(buildLayout<Ui::TaxForm_T1New_tab1>())
{
}

TaxForm_T1New_tab1::~TaxForm_T1New_tab1() { delete m_ui; }

void TaxForm_T1New_tab1::AssociateFormData()
{
    associateFirstPage(*m_ui, [](TaxData_T1New&) {});
}
