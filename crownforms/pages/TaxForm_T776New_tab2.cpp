#include "TaxForm_T776New_tab2.h"
#include "ui_TaxForm_T776New_tab2.h"

TaxForm_T776New_tab2::TaxForm_T776New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T776New_tab2)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab2::TaxForm_T776New_tab2(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T776New_tab2)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab2::~TaxForm_T776New_tab2() { delete m_ui; }

void TaxForm_T776New_tab2::AssociateFormData()
{
    // Where the three lines come from; the user may still type over them until the next
    // recalculation.
    m_ui->fld_9366->setToolTip(QStringLiteral("calculated from Chart A on page 4"));
    m_ui->fld_9367->setToolTip(QStringLiteral("calculated from Chart B on page 4"));
    m_ui->fld_9936->setToolTip(QStringLiteral("calculated from CCA table on page 3"));
    SameNameBindingPage::AssociateFormData();
}
