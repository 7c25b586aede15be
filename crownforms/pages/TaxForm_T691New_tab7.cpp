#include "TaxForm_T691New_tab7.h"
#include "TaxData_T691New.h"
#include "ui_TaxForm_T691New_tab7.h"
#include <memory>

TaxForm_T691New_tab7::TaxForm_T691New_tab7(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T691New_tab7::TaxForm_T691New_tab7(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T691New_tab7::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T691New_tab7>();
    ui->setupUi(this);
    m_ui = ui.release();
    bindOnlyTo<TaxData_T691New>();
}

TaxForm_T691New_tab7::~TaxForm_T691New_tab7() { delete m_ui; }
