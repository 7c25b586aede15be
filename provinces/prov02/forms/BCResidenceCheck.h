#pragma once
#include "CString.h"
#include "CTaxData_Form.h"
#include "FormkitTypes.h"
#include <list>

namespace bcforms {

// The forms only a British Columbia resident may use: one fixed message when the person's
// province at the end of the year is another. Returns the number of messages appended.
inline int checkResidence(const CTaxData_Form& form, std::list<CString>& messages)
{
    if (form.getMainTaxProvince() == PROV_BC)
        return 0;
    messages.push_back(
        CString("This tax form or schedule can not be used if the tax payer's year end residence is not B.C."));
    return 1;
}

} // namespace bcforms
