#include "TaxData_UnusedForm.h"

TaxData_UnusedForm::TaxData_UnusedForm()
    : CTaxData_Form(FORM_UnusedForm)
    , fld_separate90_notused(-1, FIELD_ATTR_NONE)
    , fld_prison90(-1, FIELD_ATTR_NONE)
    , fld_child18(-1, FIELD_ATTR_NONE)
    , fld_Tax46(true, 0, 0, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_Tax46_spouse(0, 0)
    , fld_NonRefCredit(true, 0, 0, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_NonRefCredit_spouse(true, 0, 496, false, FIELD_ATTR_NONE, 1, 65536)
{
    addField(fld_separate90_notused, "fld_separate90_notused");
    addField(fld_prison90, "fld_prison90");
    addField(fld_child18, "fld_child18");
    addField(fld_Tax46, "fld_Tax46");
    addField(fld_Tax46_spouse, "fld_Tax46_spouse");
    addField(fld_NonRefCredit, "fld_NonRefCredit");
    addField(fld_NonRefCredit_spouse, "fld_NonRefCredit_spouse");
}

TaxData_UnusedForm::~TaxData_UnusedForm() = default;
