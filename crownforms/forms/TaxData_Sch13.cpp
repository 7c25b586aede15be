#include "TaxData_Sch13.h"
#include "NetfileWriters.h"
#include "TaxForm_Sch13_tab1.h"
#include <algorithm>

TaxData_Sch13::TaxData_Sch13()
    : CTaxData_Form(FORM_Sch13)
    , fld_1(0.0, 1)
    , fld_ws_53550(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65536)
    , fld_5493(true, 0.0, 54493, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5494(true, 0.0, 54494, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_4(false, 0.0, 4, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5(false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5478(true, 0.0, 54780, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_5478_overwrite(0, 0)
    , fld_7(false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8(false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_NonQCResult(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_QCResult(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_1, "fld_1");
    addField(fld_ws_53550, "fld_ws_53550");
    addField(fld_5493, "fld_5493");
    addField(fld_5494, "fld_5494");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_5478, "fld_5478");
    addField(fld_5478_overwrite, "fld_5478_overwrite");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_8_1, "fld_8_1");
    addField(fld_NonQCResult, "fld_NonQCResult");
    addField(fld_8_2, "fld_8_2");
    addField(fld_QCResult, "fld_QCResult");
}

TaxData_Sch13::~TaxData_Sch13() = default;

int TaxData_Sch13::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch13_tab1(1, this, parent));
    return 1;
}

int TaxData_Sch13::Calculate()
{
    fld_1 = std::max(0.0, m_dSelfEmployedNetIncome - fld_ws_53550.value);
    fld_4 = fld_1.value + fld_5493.value + fld_5494.value;
    fld_5 = kMaxInsurableEarnings;
    fld_7 = std::max(0.0, kMaxInsurableEarnings - fld_5478.value);
    fld_8 = std::min(fld_4.value, fld_7.value);
    if (getMainTaxProvince() == PROV_QC) {
        fld_8_1 = 0.0;
        fld_NonQCResult = 0.0;
        fld_8_2 = fld_8.value;
        fld_QCResult = fld_8.value * kQuebecRate;
    } else {
        fld_8_1 = fld_8.value;
        fld_NonQCResult = fld_8.value * kRate;
        fld_8_2 = 0.0;
        fld_QCResult = 0.0;
    }
    return 0;
}

double TaxData_Sch13::getResult() const
{
    return getMainTaxProvince() == PROV_QC ? fld_QCResult.value : fld_NonQCResult.value;
}

int TaxData_Sch13::Warning(std::list<CString>& messages)
{
    messages.push_back("Schedule 13 should be used only when the tax payer participated in the EI program for access "
                       "to EI special benefits.");
    return 1;
}

int TaxData_Sch13::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_Sch13::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(53550, fld_ws_53550, param);
    NETFILE_DOLLAR_FIELD_Func(54493, fld_5493, param);
    NETFILE_DOLLAR_FIELD_Func(54494, fld_5494, param);
}
