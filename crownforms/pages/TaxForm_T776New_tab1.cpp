#include "TaxForm_T776New_tab1.h"
#include "ui_TaxForm_T776New_tab1.h"

TaxForm_T776New_tab1::TaxForm_T776New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T776New_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab1::TaxForm_T776New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T776New_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab1::~TaxForm_T776New_tab1() { delete m_ui; }

void TaxForm_T776New_tab1::AssociateFormData()
{
    loadProvinceLists();
    for (DoubleLineEdit* percent : {m_ui->fld_ownership_percent, m_ui->fld_coowner_percent_1, m_ui->fld_coowner_percent_2,
                                    m_ui->fld_coowner_percent_3, m_ui->fld_coowner_percent_4})
        percent->m_decimals = 4;
    SameNameBindingPage::AssociateFormData();
}
