#include "CTaxData_T1DD.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "TaxForm_T1DD_tab1.h"

namespace {
// Digits only. The framework's digit test lets blanks through, but a bank number with a
// space is as wrong as one with a dash. An empty text is left to the completeness check.
bool isBankDigits(const CStringField& field)
{
    return isNumericStr(field.value, true) && field.value.Find(" ") < 0;
}
} // namespace

CTaxData_T1DD::CTaxData_T1DD()
    : CTaxData_Form(FORM_T1DD)
    , fld_firstname(0, "", 80, 65536)
    , fld_lastname(0, "", 80, 65536)
    , fld_SIN(0, "", 20, 65536)
    , fld_addr(0, "", 160, 65536)
    , fld_pobox(0, "", 40, 65536)
    , fld_city(0, "", 60, 65536)
    , fld_prov(0, 0, FIELD_ATTR_NONE)
    , fld_postcode(0, "", 12, 65536)
    , fld_460(460, "", 10, 65536)
    , fld_461(461, "", 10, 65536)
    , fld_462(462, "", 20, 65536)
{
    addField(fld_firstname, "fld_firstname");
    addField(fld_lastname, "fld_lastname");
    addField(fld_SIN, "fld_SIN");
    addField(fld_addr, "fld_addr");
    addField(fld_pobox, "fld_pobox");
    addField(fld_city, "fld_city");
    addField(fld_prov, "fld_prov");
    addField(fld_postcode, "fld_postcode");
    addField(fld_460, "fld_460");
    addField(fld_461, "fld_461");
    addField(fld_462, "fld_462");
}

CTaxData_T1DD::~CTaxData_T1DD() = default;

int CTaxData_T1DD::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1DD_tab1(1, this, parent));
    return 1;
}

int CTaxData_T1DD::Calculate01()
{
    for (CStringField* f : {&fld_460, &fld_461, &fld_462}) {
        f->value.TrimLeft();
        f->value.TrimRight();
    }
    return 0;
}

int CTaxData_T1DD::Validate(unsigned char, std::list<CString>& messages)
{
    int count = 0;
    if (fld_460.value.GetLength() != 5 || fld_461.value.GetLength() != 3 || fld_462.value.IsEmpty()) {
        messages.push_back("Account number for income tax refund or GST/HST credit is not complete. Make sure "
                           "5-digit branch number, 3-digit institution number and account number.");
        ++count;
    }
    if (!isBankDigits(fld_460) || !isBankDigits(fld_461) || !isBankDigits(fld_462)) {
        messages.push_back("Bank account must only contain digits, remove space and dash characters.");
        ++count;
    }
    return count;
}

void CTaxData_T1DD::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    if (mode == kModeEfile && param.outputKind != kOutputKindBarcode)
        privWriteNetfile(param);
}

void CTaxData_T1DD::privWriteNetfile(NetfileGenObjParamStru& param)
{
    NETFILE_STRING_VALUE_Func(46000, 5, fld_460.value.toStdStringUTF8().c_str(), param);
    NETFILE_STRING_VALUE_Func(46100, 3, fld_461.value.toStdStringUTF8().c_str(), param);
    NETFILE_STRING_VALUE_Func(46200, 0, fld_462.value.toStdStringUTF8().c_str(), param);
}
