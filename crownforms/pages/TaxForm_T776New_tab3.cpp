#include "TaxForm_T776New_tab3.h"
#include "TaxData_T776New.h"
#include "ui_TaxForm_T776New_tab3.h"

TaxForm_T776New_tab3::TaxForm_T776New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    Ui::TaxForm_T776New_tab3().setupUi(this);
}

void TaxForm_T776New_tab3::AssociateFormData()
{
    auto* t = qobject_cast<TaxData_T776New*>(m_form);
    // The layout's radio group is a child of the page under its field's name.
    if (auto* agreement = findChild<QButtonGroup*>(QStringLiteral("fld_elect_105")); t && agreement)
        bindChoice(agreement, t->fld_elect_105);
}
