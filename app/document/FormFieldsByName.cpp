#include "FormFieldsByName.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include <cstring>

namespace FormFieldsByName {

CField* find(const CTaxData_Form* form, const char* name)
{
    if (!form || !name)
        return nullptr;
    const char* dot = std::strchr(name, '.');
    if (!dot)
        return form->findField(name);
    const CWSBaseData* ws = form->findWorksheet(CString(std::string(name, size_t(dot - name))));
    return ws ? ws->findField(dot + 1) : nullptr;
}

double number(const CTaxData_Form* form, const char* name)
{
    const CField* f = find(form, name);
    if (!f)
        return 0.0;
    switch (f->kind()) {
    case CField::Float:
    case CField::Percent:
        return static_cast<const CFloatField*>(f)->value;
    case CField::Int:
        return static_cast<const CIntField*>(f)->value;
    case CField::Bool:
        return static_cast<const CBoolField*>(f)->value;
    default:
        return 0.0;
    }
}

bool flag(const CTaxData_Form* form, const char* name) { return number(form, name) != 0.0; }

CString text(const CTaxData_Form* form, const char* name)
{
    const CField* f = find(form, name);
    return f && f->kind() == CField::String ? static_cast<const CStringField*>(f)->value : CString();
}

bool setNumber(CTaxData_Form* form, const char* name, double value)
{
    CField* f = find(form, name);
    if (!f)
        return false;
    switch (f->kind()) {
    case CField::Float:
    case CField::Percent:
        static_cast<CFloatField*>(f)->value = value;
        return true;
    case CField::Int:
        static_cast<CIntField*>(f)->value = int(value);
        return true;
    case CField::Bool:
        static_cast<CBoolField*>(f)->value = value != 0.0 ? 1 : 0;
        return true;
    default:
        return false;
    }
}

bool setText(CTaxData_Form* form, const char* name, const CString& value)
{
    CField* f = find(form, name);
    if (!f || f->kind() != CField::String)
        return false;
    static_cast<CStringField*>(f)->value = value;
    return true;
}

} // namespace FormFieldsByName
