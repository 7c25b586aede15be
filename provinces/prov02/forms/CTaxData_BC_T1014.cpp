#include "CTaxData_BC_T1014.h"
#include "AmountRules.h"
#include "BCResidenceCheck.h"
#include "NetfileWriters.h"
#include "TaxForm_BC_T1014_tab1.h"
#include "TaxForm_BC_T1014_tab2.h"


CTaxData_BC_T1014::CTaxData_BC_T1014()
    : CTaxData_Form(FORM_BC_T1014)
    , fld_bPart1CompleteLevel1(0, 0)
    , fld_Part1Level1(0.0, 0)
    , fld_bPart1CompleteLevel2(0, 0)
    , fld_Part1Level2(0.0, 0)
    , fld_6343(0.0, 63430)
    , fld_bPart2CompleteLevel3(0, 0)
    , fld_6344(0.0, 63440)
    , fld_bPart2CompleteLevel4(0, 0)
    , fld_6345(0.0, 63450)
    , fld_after_6345(0.0, 0)
    , fld_bPart3Yes(0, 0)
    , fld_Part3_FromLine3(0.0, 0)
    , fld_Part3_FromLine8(0.0, 0)
    , fld_grant(0.0, 0)
    , fld_Part3Line12(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6346(false, 0.0, 63460, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6343_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_6345_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6346_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FinalResult(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_bPart1CompleteLevel1, "fld_bPart1CompleteLevel1");
    addField(fld_Part1Level1, "fld_Part1Level1");
    addField(fld_bPart1CompleteLevel2, "fld_bPart1CompleteLevel2");
    addField(fld_Part1Level2, "fld_Part1Level2");
    addField(fld_6343, "fld_6343");
    addField(fld_bPart2CompleteLevel3, "fld_bPart2CompleteLevel3");
    addField(fld_6344, "fld_6344");
    addField(fld_bPart2CompleteLevel4, "fld_bPart2CompleteLevel4");
    addField(fld_6345, "fld_6345");
    addField(fld_after_6345, "fld_after_6345");
    addField(fld_bPart3Yes, "fld_bPart3Yes");
    addField(fld_Part3_FromLine3, "fld_Part3_FromLine3");
    addField(fld_Part3_FromLine8, "fld_Part3_FromLine8");
    addField(fld_grant, "fld_grant");
    addField(fld_Part3Line12, "fld_Part3Line12");
    addField(fld_6346, "fld_6346");
    addField(fld_6343_1, "fld_6343_1");
    addField(fld_after_6345_1, "fld_after_6345_1");
    addField(fld_6346_1, "fld_6346_1");
    addField(fld_FinalResult, "fld_FinalResult");
}

CTaxData_BC_T1014::~CTaxData_BC_T1014() = default;

int CTaxData_BC_T1014::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_T1014_tab1(1, this, parent));
    pages.push_back(new TaxForm_BC_T1014_tab2(2, this, parent));
    return 1;
}

int CTaxData_BC_T1014::Calculate01()
{
    fld_Part1Level1 = fld_bPart1CompleteLevel1.isChecked() ? 1000.0 : 0.0;
    fld_Part1Level2 = fld_bPart1CompleteLevel2.isChecked() ? 1000.0 : 0.0;
    fld_6343 = fld_Part1Level1 + fld_Part1Level2;
    fld_6344 = fld_bPart2CompleteLevel3.isChecked() ? 2000.0 : 0.0;
    fld_6345 = fld_bPart2CompleteLevel4.isChecked() ? 2500.0 : 0.0;
    fld_after_6345 = fld_6344 + fld_6345;
    if (fld_bPart3Yes.isChecked()) {
        fld_Part3_FromLine3 = fld_6343.value;
        fld_Part3_FromLine8 = fld_after_6345.value;
        fld_Part3Line12 = fld_6343 + fld_after_6345 + fld_grant;
        fld_6346 = fld_Part3Line12 * 0.5;
    } else {
        CFloatField* cleared[] = {&fld_Part3_FromLine3, &fld_Part3_FromLine8, &fld_grant, &fld_Part3Line12, &fld_6346};
        for (CFloatField* f : cleared)
            *f = 0.0;
    }
    fld_6343_1 = fld_6343.value;
    fld_after_6345_1 = fld_after_6345.value;
    fld_6346_1 = fld_6346.value;
    fld_FinalResult = fld_6346 + fld_6343 + fld_after_6345;
    return 0;
}

int CTaxData_BC_T1014::Validate(unsigned char, std::list<CString>& messages)
{
    if (bcforms::checkResidence(*this, messages))
        return 1;
    if (amountrules::exceeds(fld_6346, (fld_6344 + fld_6345 + 2000.0) / 2.0)) {
        messages.push_back(
            CString("Field 6346 should NOT be greater than a half of the total of field 6344+6345+$2000."));
        return 1;
    }
    return 0;
}

void CTaxData_BC_T1014::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(63430, fld_6343, param);
    NETFILE_DOLLAR_FIELD_Func(63440, fld_6344, param);
    NETFILE_DOLLAR_FIELD_Func(63450, fld_6345, param);
    NETFILE_DOLLAR_FIELD_Func(63460, fld_6346, param);
}
