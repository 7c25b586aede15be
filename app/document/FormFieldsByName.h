#pragma once
#include "CString.h"

class CField;
class CTaxData_Form;

// Reads and writes a form's registered fields by name, for the checks and transfers that
// must work with any class registering that name. A name "worksheet.field" is a field of one of
// the form's registered worksheets. An absent form or field reads as 0 (or empty) and takes no
// value.
namespace FormFieldsByName {

// The field, or null.
CField* find(const CTaxData_Form* form, const char* name);

double number(const CTaxData_Form* form, const char* name);
bool flag(const CTaxData_Form* form, const char* name);
CString text(const CTaxData_Form* form, const char* name);
// False when the form has no number, check box or choice field of that name.
bool setNumber(CTaxData_Form* form, const char* name, double value);
bool setText(CTaxData_Form* form, const char* name, const CString& value);

} // namespace FormFieldsByName
