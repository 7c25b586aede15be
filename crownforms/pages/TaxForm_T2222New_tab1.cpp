#include "TaxForm_T2222New_tab1.h"
#include "CTaxData_T2222.h"
#include "ui_TaxForm_T2222New_tab1.h"

TaxForm_T2222New_tab1::TaxForm_T2222New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T2222New_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T2222New_tab1::TaxForm_T2222New_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent), m_ui(new Ui::TaxForm_T2222New_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_T2222New_tab1::~TaxForm_T2222New_tab1() { delete m_ui; }

void TaxForm_T2222New_tab1::AssociateFormData()
{
    auto* t2222 = dynamic_cast<CTaxData_T2222*>(form());
    if (!t2222)
        return;
    // Filled before binding: filling a list is no edit.
    loadProvinceLists();
    SameNameBindingPage::AssociateFormData();
    // The "_1" copy of line 10 binds by its name; line 5's copy carries "_2".
    bindShownAmount(m_ui->fld_ZoneA_Final_2, t2222->fld_ZoneA_Final);
}
