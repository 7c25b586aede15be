#include "TaxForm_GST370_tab1.h"
#include "CTaxData_GST370.h"
#include "ui_TaxForm_GST370_tab1.h"

TaxForm_GST370_tab1::TaxForm_GST370_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_GST370_tab1)
{
    m_ui->setupUi(this);
    bindOnlyTo<CTaxData_GST370>();
}

TaxForm_GST370_tab1::TaxForm_GST370_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_GST370_tab1)
{
    m_ui->setupUi(this);
    bindOnlyTo<CTaxData_GST370>();
}

TaxForm_GST370_tab1::~TaxForm_GST370_tab1() { delete m_ui; }
