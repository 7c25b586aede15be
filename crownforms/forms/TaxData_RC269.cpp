#include "TaxData_RC269.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_RC269_tab1.h"
#include "TaxForm_RC269_tab2.h"

using namespace amountrules;

namespace {

// CPP figures of the tax year.
constexpr double kMaxPensionableEarnings = 71300.0;
constexpr double kAdditionalMaxPensionableEarnings = 81200.0;
constexpr double kBasicExemption = 3500.0;
constexpr double kSecondAdditionalEarnings = kAdditionalMaxPensionableEarnings - kMaxPensionableEarnings;  // 9,900
constexpr double kFirstAdditionalEarnings = kMaxPensionableEarnings - kBasicExemption;                     // 67,800
constexpr double kMoneyPurchaseLimit = 33810.0;

// Lowers an amount to a limit it is above.
void lowerTo(CFloatField& f, double limit)
{
    if (f.value > limit)
        f.value = limit;
}

} // namespace

TaxData_RC269::TaxData_RC269() : CTaxData_Form(ENUMTYPE_FORM(kFormId))
{
    addField(fld_cpp_months, "fld_cpp_months");
    addField(fld_YMPE, "fld_YMPE");
    addField(fld_YAMPE, "fld_YAMPE");
    addField(fld_BasicExempt, "fld_BasicExempt");
    addField(fld_cpp_earning, "fld_cpp_earning");
    addField(fld_qpp_earning, "fld_qpp_earning");
    addField(fld_selfemp_inc, "fld_selfemp_inc");
    addField(fld_51180, "fld_51180");
    addField(fld_total_earning, "fld_total_earning");
    addField(fld_pension_earning, "fld_pension_earning");
    addField(fld_YMPE1, "fld_YMPE1");
    addField(fld_IncSubj2ndCPP, "fld_IncSubj2ndCPP");
    addField(fld_Line7, "fld_Line7");
    addField(fld_cpp_exempt, "fld_cpp_exempt");
    addField(fld_IncSubj1stCPP, "fld_IncSubj1stCPP");
    addField(fld_1stCppInc_1, "fld_1stCppInc_1");
    addField(fld_BaseCPP, "fld_BaseCPP");
    addField(fld_F30800, "fld_F30800");
    addField(fld_F31000, "fld_F31000");
    addField(fld_ln15, "fld_ln15");
    addField(fld_ln16, "fld_ln16");
    addField(fld_1stCppInc_2, "fld_1stCppInc_2");
    addField(fld_EnhCPP, "fld_EnhCPP");
    addField(fld_2ndCppInc_1, "fld_2ndCppInc_1");
    addField(fld_2ndCPP, "fld_2ndCPP");
    addField(fld_AddnCPP, "fld_AddnCPP");
    addField(fld_F22215, "fld_F22215");
    addField(fld_F22200, "fld_F22200");
    addField(fld_ln22, "fld_ln22");
    addField(fld_ln23, "fld_ln23");
    addField(fld_ln23_1, "fld_ln23_1");
    addField(fld_ln24, "fld_ln24");
    addField(fld_ln25, "fld_ln25");
    addField(fld_ln26, "fld_ln26");
    addField(fld_51190, "fld_51190");
    addField(fld_51200, "fld_51200");
    addField(fld_ln29, "fld_ln29");
    addField(fld_51201, "fld_51201");
    addField(fld_ln31, "fld_ln31");
    addField(fld_51210, "fld_51210");
    addField(fld_Line20PartA, "fld_Line20PartA");
    addField(fld_Line24PartA, "fld_Line24PartA");
    addField(fld_partB_2, "fld_partB_2");
    addField(fld_partB_3, "fld_partB_3");
    addField(fld_51220, "fld_51220");
    addField(fld_partB_4, "fld_partB_4");
    addField(fld_partB_5, "fld_partB_5");
    addField(fld_partB_6, "fld_partB_6");
    addField(fld_51220_1, "fld_51220_1");
    addField(fld_partC_1, "fld_partC_1");
    addField(fld_purchase_limit, "fld_purchase_limit");
    addField(fld_51230, "fld_51230");
    addFieldOldName("fld_51180", "fld_5118");
    addFieldOldName("fld_51200", "fld_5120");
}

TaxData_RC269::~TaxData_RC269() = default;

int TaxData_RC269::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_RC269_tab1(1, this, parent));
    pages.push_back(new TaxForm_RC269_tab2(2, this, parent));
    return 1;
}

int TaxData_RC269::Calculate01()
{
    // Months in which CPP applied prorate the year's maxima.
    if (fld_cpp_months.value < 0.0) {
        fld_cpp_months.value = 0.0;
        fld_YMPE.value = fld_YAMPE.value = fld_BasicExempt.value = 0.0;
    } else if (fld_cpp_months.value > 12.0) {
        fld_cpp_months.value = 12.0;
        fld_YMPE.value = kMaxPensionableEarnings;
        fld_YAMPE.value = kAdditionalMaxPensionableEarnings;
        fld_BasicExempt.value = kBasicExemption;
    } else {
        fld_YMPE.value = fld_cpp_months.value * kMaxPensionableEarnings / 12.0;
        fld_YAMPE.value = fld_cpp_months.value * kAdditionalMaxPensionableEarnings / 12.0;
        fld_BasicExempt.value = fld_cpp_months.value * kBasicExemption / 12.0;
    }

    fld_total_earning = fld_cpp_earning.value + fld_qpp_earning.value + fld_selfemp_inc.value + fld_51180.value;
    fld_pension_earning.value = fld_total_earning.value;
    lowerTo(fld_pension_earning, fld_YAMPE.value);
    fld_YMPE1.value = fld_YMPE.value;
    fld_IncSubj2ndCPP = fld_pension_earning.value - fld_YMPE1.value;
    floorAtZero(fld_IncSubj2ndCPP);
    lowerTo(fld_IncSubj2ndCPP, kSecondAdditionalEarnings);
    fld_Line7 = fld_pension_earning.value - fld_IncSubj2ndCPP.value;
    fld_cpp_exempt.value = fld_BasicExempt.value;
    fld_IncSubj1stCPP = fld_Line7.value - fld_cpp_exempt.value;
    floorAtZero(fld_IncSubj1stCPP);
    lowerTo(fld_IncSubj1stCPP, kFirstAdditionalEarnings);
    fld_1stCppInc_1 = fld_IncSubj1stCPP.value;
    fld_1stCppInc_2 = fld_IncSubj1stCPP.value;
    fld_BaseCPP = fld_IncSubj1stCPP.value * 0.0495;

    fld_ln15 = fld_F30800.value + fld_F31000.value;
    fld_ln16 = fld_BaseCPP.value - fld_ln15.value;
    floorAtZero(fld_ln16);

    fld_EnhCPP = fld_IncSubj1stCPP.value * 0.01;
    fld_2ndCppInc_1 = fld_IncSubj2ndCPP.value;
    fld_2ndCPP = fld_IncSubj2ndCPP.value * 0.04;
    fld_AddnCPP = fld_EnhCPP.value + fld_2ndCPP.value;

    fld_ln22.value = fld_F31000.value;
    fld_ln23 = fld_F22200.value - fld_F31000.value;
    fld_ln23_1 = fld_ln23.value;
    fld_ln24 = fld_ln23.value * 0.5;
    fld_ln25 = fld_F22215.value + fld_ln24.value;
    fld_ln26 = fld_AddnCPP.value - fld_ln25.value;
    floorAtZero(fld_ln26);

    lowerTo(fld_51190, fld_51180.value);
    fld_51200.value = fld_ln16.value;
    lowerTo(fld_51200, fld_51190.value);
    fld_ln29 = fld_51190.value - fld_51200.value;
    fld_51201.value = fld_ln26.value;
    lowerTo(fld_51201, fld_ln29.value);
    fld_ln31 = fld_51200.value + fld_51201.value;

    // Part 2: the employer-sponsored plan, plus what Part 1 left over.
    fld_Line20PartA.value = fld_51190.value;
    fld_Line24PartA.value = fld_ln31.value;
    fld_partB_2 = fld_Line20PartA.value - fld_Line24PartA.value;
    floorAtZero(fld_partB_2);
    fld_partB_3 = fld_partB_2.value + fld_51210.value;
    fld_partB_4 = fld_51220.value * 0.09;
    fld_partB_5 = kMoneyPurchaseLimit / 2.0;
    fld_partB_6.value = fld_partB_3.value;
    lowerTo(fld_partB_6, fld_partB_4.value);
    lowerTo(fld_partB_6, fld_partB_5.value);

    // Pension adjustment.
    fld_51220_1.value = fld_51220.value;
    fld_partC_1 = fld_51220_1.value * 0.18;
    fld_purchase_limit.value = kMoneyPurchaseLimit;
    fld_51230.value = fld_partC_1.value;
    lowerTo(fld_51230, kMoneyPurchaseLimit);
    return 0;
}

int TaxData_RC269::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (isZero(fld_51180.value) != isZero(fld_51190.value))
        messages.push_back("Field 51180 requires an amount in field 51190, and vice versa.");
    const bool noContributions = isZero(fld_51190.value) && isZero(fld_51210.value);
    if (isZero(fld_51220.value) && (exceeds(fld_51190.value, fld_51200.value) || !isZero(fld_51210.value)))
        messages.push_back(
            "Field 51220 is required if there is a claim in field 51210, or field 51190 is greater than field 51200.");
    if (!isZero(fld_51220.value) && noContributions)
        messages.push_back("Field 51220 requires an amount in field 51190 or field 51210.");
    if (!isZero(fld_51230.value) && noContributions)
        messages.push_back("Field 51230 requires an amount in field 51190 or field 51210.");
    return int(messages.size() - before);
}

void TaxData_RC269::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(51180, fld_51180, param);
    NETFILE_DOLLAR_FIELD_Func(51190, fld_51190, param);
    NETFILE_DOLLAR_FIELD_Func(51200, fld_51200, param);
    NETFILE_DOLLAR_FIELD_Func(51201, fld_51201, param);
    NETFILE_DOLLAR_FIELD_Func(51210, fld_51210, param);
    NETFILE_DOLLAR_FIELD_Func(51220, fld_51220, param);
    NETFILE_DOLLAR_FIELD_Func(51230, fld_51230, param);
}
