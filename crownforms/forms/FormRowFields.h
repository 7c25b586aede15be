#pragma once
#include "CString.h"
#include "CTaxData_Form.h"

// The field of a numbered row ("fld_kid_exp_%d", 3) of a form that registers its rows as
// separate fields. The caller names a field the form registers with that kind; a missing one
// is a programming error caught by the tests.
template <typename FieldT>
FieldT& rowField(const CTaxData_Form& form, const char* pattern, int row)
{
    return *static_cast<FieldT*>(form.findField(CString::asprintf(pattern, row)));
}

template <typename FieldT>
FieldT& namedField(const CTaxData_Form& form, const char* name)
{
    return *static_cast<FieldT*>(form.findField(CString(name)));
}
