#include "TaxForm_T776New_tab3.h"
#include "TaxData_T776New.h"
#include "ui_TaxForm_T776New_tab3.h"

TaxForm_T776New_tab3::TaxForm_T776New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), m_ui(new Ui::TaxForm_T776New_tab3)
{
    m_ui->setupUi(this);
}

TaxForm_T776New_tab3::~TaxForm_T776New_tab3() { delete m_ui; }

void TaxForm_T776New_tab3::AssociateFormData()
{
    auto* t = qobject_cast<TaxData_T776New*>(m_form);
    if (!t)
        return;
    Ui::TaxForm_T776New_tab3& u = *m_ui;
    bindChoice(u.fld_elect_105, t->fld_elect_105);
}
