#include "TaxForm_BC_Credit_tab3.h"

TaxForm_BC_Credit_tab3::TaxForm_BC_Credit_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : GenericFormPage(form, parent, QStringLiteral("BC479 page 3"))
{
    (void)pageNumber;
    keepFieldRange(QStringLiteral("fld_RentAddr_1"), QStringLiteral("fld_bc_credit"));
}
