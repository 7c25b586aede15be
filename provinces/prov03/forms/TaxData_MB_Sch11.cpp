#include "TaxData_MB_Sch11.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_MB_Sch11_tab1.h"
#include <algorithm>

TaxData_MB_Sch11::TaxData_MB_Sch11()
    : CTaxData_Form(FORM_MB_Sch11)
    , fld_1(0.0, 1)
    , fld_2(true, 0.0, 59140, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_ColB_Edu_Month(0.0, 0)
    , fld_3(false, 0.0, 59160, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_ColC_Edu_Month(0.0, 0)
    , fld_4(false, 0.0, 59180, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_5(false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_6(false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line8ProvTax(0.0, 0)
    , fld_7(false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8(false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_9(false, 0.0, 9, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_10(false, 0.0, 10, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_11(false, 0.0, 11, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_12(false, 0.0, 12, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_13(false, 0.0, 13, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_14(false, 0.0, 14, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_15(false, 0.0, 15, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_16(false, 0.0, 16, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_17(false, 0.0, 17, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_18(false, 0.0, 18, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_19(false, 0.0, 19, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_20(true, 0.0, 59200, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_21(false, 0.0, 21, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_ColB_Edu_Month, "fld_ColB_Edu_Month");
    addField(fld_3, "fld_3");
    addField(fld_ColC_Edu_Month, "fld_ColC_Edu_Month");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_6, "fld_6");
    addField(fld_Line8ProvTax, "fld_Line8ProvTax");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
    addField(fld_11, "fld_11");
    addField(fld_12, "fld_12");
    addField(fld_13, "fld_13");
    addField(fld_14, "fld_14");
    addField(fld_15, "fld_15");
    addField(fld_16, "fld_16");
    addField(fld_17, "fld_17");
    addField(fld_18, "fld_18");
    addField(fld_19, "fld_19");
    addField(fld_20, "fld_20");
    addField(fld_21, "fld_21");
}

TaxData_MB_Sch11::~TaxData_MB_Sch11() = default;

using amountrules::capAt;
using amountrules::floorAtZero;

int TaxData_MB_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_MB_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_MB_Sch11::Calculate01()
{
    floorAtZero(fld_1);
    floorAtZero(fld_2);
    for (CFloatField* months : {&fld_ColB_Edu_Month, &fld_ColC_Edu_Month}) {
        floorAtZero(*months);
        capAt(*months, 12.0);
    }
    if (m_bFed32005) {
        fld_ColC_Edu_Month = fld_ColC_Edu_Month + fld_ColB_Edu_Month;
        fld_ColB_Edu_Month = 0.0;
    }
    fld_3 = fld_ColB_Edu_Month * kPartTimeMonth;
    fld_4 = fld_ColC_Edu_Month * kFullTimeMonth;
    fld_5 = fld_2 + fld_3 + fld_4;
    fld_6 = fld_1 + fld_5;
    fld_9 = fld_7 - fld_8;
    floorAtZero(fld_9);
    fld_10 = std::min(fld_9.value, fld_1.value);
    fld_11 = fld_9 - fld_10;
    fld_12 = std::min(fld_5.value, fld_11.value);
    fld_13 = fld_12 + fld_10;
    fld_14.value = fld_6;
    fld_15.value = fld_13;
    fld_16 = fld_14 - fld_15;
    fld_17 = std::min(fld_5.value, kTransferMaximum);
    fld_18.value = fld_12;
    fld_19 = fld_17 - fld_18;
    floorAtZero(fld_19);
    floorAtZero(fld_20);
    capAt(fld_20, fld_19);
    fld_21 = fld_16 - fld_20;
    return 0;
}

int TaxData_MB_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    if (fld_ColB_Edu_Month + fld_ColC_Edu_Month > 12.0) {
        messages.push_back(CString("Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."));
        return 1;
    }
    return 0;
}

void TaxData_MB_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(59200, fld_20, param);
}

bool TaxData_MB_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return amountrules::isPresent(fld_21);
}

void TaxData_MB_Sch11::ChangeToNewYearData(bool keepAll)
{
    const double carried = fld_21;
    CTaxData_Form::ChangeToNewYearData(keepAll);
    if (!keepAll)
        fld_1 = carried;
}
