#include "CTaxData_T2222.h"
#include "FormRowFields.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "TaxForm_T2222New_tab1.h"
#include "TaxForm_T2222New_tab2.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr double kZoneARate = 11.00;
constexpr double kZoneBRate = 5.50;
constexpr double kNetIncomeShare = 0.2;
constexpr int kTrips = 20;
constexpr int kIndividuals = 4;
const char kDaysMessage[] = "Total number of days lived in northern zone cannot be greater than 365/366 days.";

bool isZero(double v) { return std::fabs(v) < formkit::kMinAmount; }
} // namespace

int CTaxData_T2222::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T2222New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T2222New_tab2(2, this, parent));
    return 1;
}

int CTaxData_T2222::Calculate01()
{
    const double days = GetDaysInYear(2025);
    for (CFloatField* f : {&fld_ZoneA_Days, &fld_ZoneA_AddDays, &fld_ZoneB_Days, &fld_ZoneB_AddDays})
        if (f->value > days)
            f->value = days;

    fld_ZoneA_BasicAmt = fld_ZoneA_Days.value * kZoneARate;
    fld_ZoneA_AddAmt = fld_ZoneA_AddDays.value * kZoneARate;
    fld_6749 = fld_ZoneA_BasicAmt.value + fld_ZoneA_AddAmt.value;
    fld_ZoneA_Final = std::max(0.0, fld_6749.value - fld_6757.value);
    fld_ZoneA_Final1 = fld_ZoneA_Final.value;

    fld_ZoneB_BasicAmt = fld_ZoneB_Days.value * kZoneBRate;
    fld_ZoneB_AddAmt = fld_ZoneB_AddDays.value * kZoneBRate;
    fld_6752 = fld_ZoneB_BasicAmt.value + fld_ZoneB_AddAmt.value;
    fld_ZoneB_Final = std::max(0.0, fld_6752.value - fld_6759.value);

    fld_Zone_total = fld_ZoneA_Final.value + fld_ZoneB_Final.value;
    fld_Line236_Partial = fld_Line236.value * kNetIncomeShare;
    fld_Residency_Deduction = std::min(fld_Zone_total.value, fld_Line236_Partial.value);

    for (int k = 1; k <= kIndividuals; ++k) {
        double total = 0.0;
        for (int g = 1; g <= 3; ++g)
            total += namedField<CFloatField>(*this, CString::asprintf("fld_indv%d_amt_%d", k, g).c_str()).value;
        rowField<CFloatField>(*this, "fld_indv1_total_%d", k) = total;
    }

    double zoneA = 0.0, zoneB = 0.0;
    for (int n = 1; n <= kTrips; ++n) {
        double lowest = rowField<CFloatField>(*this, "fld_Other_Col3_%d", n).value;
        lowest = std::min(lowest, rowField<CFloatField>(*this, "fld_Other_Col4_%d", n).value);
        lowest = std::min(lowest, rowField<CFloatField>(*this, "fld_Other_Col5_%d", n).value);
        CFloatField& col6 = rowField<CFloatField>(*this, "fld_Other_Col6_%d", n);
        CFloatField& col7 = rowField<CFloatField>(*this, "fld_Other_Col7_%d", n);
        const int zone = rowField<CIntField>(*this, "fld_OtherTravel_AorB_%d", n).value;
        col6.value = zone == 1 ? lowest : 0.0;
        col7.value = zone == 2 ? lowest : 0.0;
        zoneA += col6.value;
        zoneB += col7.value;
    }
    fld_A_total = zoneA;
    fld_B_total = zoneB;
    fld_6754 = fld_A_total.value;
    fld_6756 = fld_B_total.value;
    fld_6756_after = fld_B_total.value * 0.5;
    fld_Travel_Deduction = fld_6754.value + fld_6756_after.value;
    fld_Residency_Deduction_1 = fld_Residency_Deduction.value;
    fld_Travel_Deduction_1 = fld_Travel_Deduction.value;
    fld_Total_Deduction = fld_Residency_Deduction_1.value + fld_Travel_Deduction_1.value;
    return 0;
}

int CTaxData_T2222::Validate(unsigned char, std::list<CString>& messages)
{
    const double days = GetDaysInYear(2025);
    const size_t before = messages.size();
    if (fld_ZoneA_Days.value - days >= formkit::kMinAmount)
        messages.push_back(kDaysMessage);
    if (fld_ZoneB_Days.value - days >= formkit::kMinAmount)
        messages.push_back(kDaysMessage);
    if (fld_ZoneA_Days.value + fld_ZoneB_Days.value - days >= formkit::kMinAmount)
        messages.push_back(kDaysMessage);
    if (isZero(fld_6749.value) && !isZero(fld_6757.value))
        messages.push_back("Field 6757 cannot be claimed if field 6749 is zero.");
    if (isZero(fld_6752.value) && !isZero(fld_6759.value))
        messages.push_back("Field 6759 cannot be claimed if field 6752 is zero.");
    return int(messages.size() - before);
}

void CTaxData_T2222::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(67490, fld_6749, param);
    NETFILE_DOLLAR_FIELD_Func(67507, fld_6757, param);
    NETFILE_DOLLAR_FIELD_Func(67520, fld_6752, param);
    NETFILE_DOLLAR_FIELD_Func(67529, fld_6759, param);
    NETFILE_DOLLAR_FIELD_Func(67540, fld_6754, param);
    NETFILE_DOLLAR_FIELD_Func(67560, fld_6756, param);
}
