#include "TaxData_T1014_2.h"
#include "AmountRules.h"

using amountrules::capAt;
using amountrules::floorAtZero;
#include "BCResidenceCheck.h"
#include "TaxForm_T1014_2_tab1.h"


TaxData_T1014_2::TaxData_T1014_2()
    : CTaxData_Form(FORM_T1014_2)
    , fld_BasicTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CompletionTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhancedTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TotalTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_name(0, "", 80, 65536)
    , fld_ITANumber(0, "", 80, 65536)
    , fld_ProgName(0, "", 80, 65536)
    , fld_part2_Salary(0.0, 0)
    , fld_part2_10(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3_salary(0.0, 0)
    , fld_part3_14(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3_salary_level4(0.0, 0)
    , fld_part3_17(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part3_TC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_bClaimPart4(0, 0)
    , fld_part4_line21(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhancedBasicTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_part4_28(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhancedCompletionTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_EnhancedTotalTC(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_BasicTC, "fld_BasicTC");
    addField(fld_CompletionTC, "fld_CompletionTC");
    addField(fld_EnhancedTC, "fld_EnhancedTC");
    addField(fld_TotalTC, "fld_TotalTC");
    addField(fld_name, "fld_name");
    addField(fld_ITANumber, "fld_ITANumber");
    addField(fld_ProgName, "fld_ProgName");
    addField(fld_part2_Salary, "fld_part2_Salary");
    addField(fld_part2_10, "fld_part2_10");
    addField(fld_part3_salary, "fld_part3_salary");
    addField(fld_part3_14, "fld_part3_14");
    addField(fld_part3_salary_level4, "fld_part3_salary_level4");
    addField(fld_part3_17, "fld_part3_17");
    addField(fld_part3_TC, "fld_part3_TC");
    addField(fld_bClaimPart4, "fld_bClaimPart4");
    addField(fld_part4_line21, "fld_part4_line21");
    addField(fld_EnhancedBasicTC, "fld_EnhancedBasicTC");
    addField(fld_part4_28, "fld_part4_28");
    addField(fld_EnhancedCompletionTC, "fld_EnhancedCompletionTC");
    addField(fld_EnhancedTotalTC, "fld_EnhancedTotalTC");
}

TaxData_T1014_2::~TaxData_T1014_2() = default;

int TaxData_T1014_2::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1014_2_tab1(1, this, parent));
    return 1;
}

int TaxData_T1014_2::Calculate01()
{
    constexpr double kCap = 5250.0;
    fld_part2_10 = fld_part2_Salary * 0.2;
    capAt(fld_part2_10, kCap);
    fld_BasicTC = fld_part2_10.value;
    fld_part3_14 = fld_part3_salary * 0.2;
    capAt(fld_part3_14, kCap);
    fld_part3_17 = fld_part3_salary_level4 * 0.2;
    capAt(fld_part3_17, kCap);
    fld_part3_TC = fld_part3_17 + fld_part3_14;
    fld_CompletionTC = fld_part3_TC.value;
    if (fld_bClaimPart4.isChecked()) {
        fld_part4_line21 = fld_BasicTC.value;
        fld_part4_28 = fld_part3_TC.value;
        fld_EnhancedBasicTC = fld_BasicTC * 0.5;
    } else {
        fld_part4_line21 = 0.0;
        fld_part4_28 = 0.0;
        fld_EnhancedBasicTC = 0.0;
    }
    fld_EnhancedCompletionTC = fld_part4_28 * 0.5;
    fld_EnhancedTotalTC = fld_EnhancedBasicTC + fld_EnhancedCompletionTC;
    fld_EnhancedTC = fld_EnhancedTotalTC.value;
    fld_TotalTC = fld_BasicTC + fld_CompletionTC + fld_EnhancedTC;
    return 0;
}

int TaxData_T1014_2::Validate(unsigned char, std::list<CString>& messages)
{
    return bcforms::checkResidence(*this, messages);
}

void TaxData_T1014_2::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
