#include "TaxForm_T929New_tab1.h"
#include "TaxData_T929New.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T929New_tab1.h"
#include <memory>

TaxForm_T929New_tab1::TaxForm_T929New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T929New_tab1::TaxForm_T929New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T929New_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T929New_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
    bindOnlyTo<TaxData_T929New>();
    setEntryDecimals(this, {"fld_8a"}, 0);
}

TaxForm_T929New_tab1::~TaxForm_T929New_tab1() { delete m_ui; }
