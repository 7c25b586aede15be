#include "TaxForm_Sch3_PrincipalResiDesgn.h"
#include "ui_TaxForm_Sch3_PrincipalResiDesgn.h"

TaxForm_Sch3_PrincipalResiDesgn::TaxForm_Sch3_PrincipalResiDesgn(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_Sch3_PrincipalResiDesgn::TaxForm_Sch3_PrincipalResiDesgn(const char* title, CTaxData_Form* form,
                                                                 QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_Sch3_PrincipalResiDesgn::setupLayout()
{
    Ui::TaxForm_Sch3_PrincipalResiDesgn().setupUi(this);
}
