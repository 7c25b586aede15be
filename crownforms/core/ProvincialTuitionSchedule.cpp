#include "ProvincialTuitionSchedule.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "ProvincialTaxHelpers.h"

using amountrules::capAt;
using amountrules::floorAtZero;

ProvincialTuitionSchedule::ProvincialTuitionSchedule(ENUMTYPE_FORM formId, bool keepsLine8ProvTax,
                                                     double partTimeMonth, double fullTimeMonth)
    : CTaxData_Form(formId), m_partTimeMonth(partTimeMonth), m_fullTimeMonth(fullTimeMonth)
{
    addField(fld_1, "fld_1");
    addField(fld_2, "fld_2");
    addField(fld_ColB_Edu_Month, "fld_ColB_Edu_Month");
    addField(fld_3, "fld_3");
    addField(fld_ColC_Edu_Month, "fld_ColC_Edu_Month");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_6, "fld_6");
    if (keepsLine8ProvTax)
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

ProvincialTuitionSchedule::~ProvincialTuitionSchedule() = default;

int ProvincialTuitionSchedule::Calculate01()
{
    floorAtZero(fld_1);
    floorAtZero(fld_2);
    for (CFloatField* months : {&fld_ColB_Edu_Month, &fld_ColC_Edu_Month}) {
        floorAtZero(*months);
        capAt(*months, 12.0);
    }
    if (fed32005) {
        fld_ColC_Edu_Month = fld_ColC_Edu_Month + fld_ColB_Edu_Month;
        fld_ColB_Edu_Month = 0.0;
        fld_3 = 0.0;
    } else {
        fld_3 = fld_ColB_Edu_Month * m_partTimeMonth;
    }
    fld_4 = fld_ColC_Edu_Month * m_fullTimeMonth;
    fld_5 = fld_2 + fld_3 + fld_4;
    provtax::tuitionClaimLines({fld_1, fld_5, fld_6, fld_7, fld_8, fld_9, fld_10, fld_11, fld_12, fld_13, fld_14,
                                fld_15, fld_16, fld_17, fld_18, fld_19, fld_20, fld_21});
    return 0;
}

int ProvincialTuitionSchedule::checkMonths(std::list<CString>& messages, const char* text) const
{
    if (fld_ColB_Edu_Month + fld_ColC_Edu_Month <= 12.0)
        return 0;
    messages.push_back(CString(text));
    return 1;
}

int ProvincialTuitionSchedule::Validate(unsigned char, std::list<CString>& messages)
{
    return checkMonths(messages, "Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12.");
}

void ProvincialTuitionSchedule::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(59200, fld_20, param);
}

bool ProvincialTuitionSchedule::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return amountrules::isPresent(fld_21);
}

void ProvincialTuitionSchedule::ChangeToNewYearData(bool keep)
{
    provtax::rollCarriedAmountIntoLine1(*this, keep, fld_21, fld_1);
}
