#include "TaxForm_GST370_tab3.h"
#include "CTaxData_GST370.h"
#include "ui_TaxForm_GST370_tab3.h"

TaxForm_GST370_tab3::TaxForm_GST370_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_GST370_tab3)
{
    m_ui->setupUi(this);
    bindOnlyTo<CTaxData_GST370>();
}

TaxForm_GST370_tab3::TaxForm_GST370_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_GST370_tab3)
{
    m_ui->setupUi(this);
    bindOnlyTo<CTaxData_GST370>();
}

TaxForm_GST370_tab3::~TaxForm_GST370_tab3() { delete m_ui; }
