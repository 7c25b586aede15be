#include "TaxData_NU_Sch11.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_NU_Sch11_tab1.h"
#include <algorithm>

TaxData_NU_Sch11::TaxData_NU_Sch11() : CTaxData_Form(FORM_NU_Sch11)
{
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_ColB_Edu_Month, "fld_ColB_Edu_Month");
    addField(fld_ColB_Edu, "fld_ColB_Edu");
    addField(fld_ColB_Txt_Month, "fld_ColB_Txt_Month");
    addField(fld_ColB_Txt, "fld_ColB_Txt");
    addField(fld_5916, "fld_5916");
    addField(fld_ColC_Edu_Month, "fld_ColC_Edu_Month");
    addField(fld_ColC_Edu, "fld_ColC_Edu");
    addField(fld_ColC_Txt_Month, "fld_ColC_Txt_Month");
    addField(fld_ColC_Txt, "fld_ColC_Txt");
    addField(fld_5918, "fld_5918");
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

TaxData_NU_Sch11::~TaxData_NU_Sch11() = default;

int TaxData_NU_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NU_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_NU_Sch11::CalculateSchedule11()
{
    amountrules::floorAtZero(fld_1);
    amountrules::floorAtZero(fld_2);
    fld_ColB_Edu_Month = std::clamp(fld_ColB_Edu_Month.value, 0.0, 12.0);
    fld_ColC_Edu_Month = std::clamp(fld_ColC_Edu_Month.value, 0.0, 12.0);
    if (fed32005) {
        fld_ColC_Edu_Month = fld_ColC_Edu_Month + fld_ColB_Edu_Month;
        fld_ColB_Edu_Month.value = 0.0;
    }
    fld_ColB_Edu = fld_ColB_Edu_Month * 120.0;
    fld_ColB_Txt_Month.value = fld_ColB_Edu_Month;
    fld_ColC_Txt_Month.value = fld_ColC_Edu_Month;
    fld_ColB_Txt = fld_ColB_Txt_Month * 20.0;
    fld_5916 = fld_ColB_Edu + fld_ColB_Txt;
    fld_ColC_Edu = fld_ColC_Edu_Month * 400.0;
    fld_ColC_Txt = fld_ColC_Txt_Month * 65.0;
    fld_5918 = fld_ColC_Edu + fld_ColC_Txt;
    fld_5 = fld_2 + fld_5916 + fld_5918;
    provtax::tuitionClaimLines({fld_1, fld_5, fld_6, fld_7, fld_8, fld_9, fld_10, fld_11, fld_12, fld_13, fld_14,
                                fld_15, fld_16, fld_17, fld_18, fld_19, fld_20, fld_21});
    return 0;
}

bool TaxData_NU_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return amountrules::isPresent(fld_21); }

void TaxData_NU_Sch11::ChangeToNewYearData(bool keep)
{
    provtax::rollCarriedAmountIntoLine1(*this, keep, fld_21, fld_1);
}

int TaxData_NU_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    if (fld_ColB_Edu_Month + fld_ColC_Edu_Month <= 12.0)
        return 0;
    messages.push_back(CString("Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12."));
    return 1;
}

void TaxData_NU_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(59200, fld_20, param);
}
