#include "TaxForm_T2203_LastPage.h"
#include "TaxData_T2203.h"
#include "ui_TaxForm_T2203_LastPage.h"
#include <memory>

TaxForm_T2203_LastPage::TaxForm_T2203_LastPage(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T2203_LastPage::TaxForm_T2203_LastPage(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T2203_LastPage::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T2203_LastPage>();
    ui->setupUi(this);
    m_ui = ui.release();
    bindOnlyTo<TaxData_T2203>();
}

TaxForm_T2203_LastPage::~TaxForm_T2203_LastPage() { delete m_ui; }
