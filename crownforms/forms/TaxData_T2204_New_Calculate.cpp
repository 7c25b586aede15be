#include "NetfileWriters.h"
#include "TaxData_T2204_New.h"
#include "TaxForm_T2204_New_tab2.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr double kBasicExemption = 2000.0;
} // namespace

int TaxData_T2204_New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T2204_New_tab2(1, this, parent));
    return 1;
}

int TaxData_T2204_New::Calculate()
{
    m_dInsurableEarnings = std::min(m_dInsurableEarnings, kMaxInsurableEarnings);
    fld_part2_TotalEarning = std::min(kMaxInsurableEarnings, fld_part2_1.value + fld_part2_OtherEarning.value);
    fld_part2_TotalPremium = fld_part2_PremiumDeducted1.value + fld_part2_Line10Sch13.value;
    fld_Line3 = fld_part2_TotalEarning.value;
    fld_part2_7 = std::max(0.0, fld_part2_TotalEarning.value - kBasicExemption);
    fld_part2_8 = std::max(0.0, fld_part2_TotalPremium.value - fld_part2_7.value);
    fld_part2_PremiumDeducted = fld_part2_PremiumDeducted1.value;
    const double line1 = fld_part2_1.value;
    if (m_bQuebecRate) {
        fld_Line1NonQC = 0.0;
        fld_Line1QC = line1;
        fld_Line10 = 0.0;
        fld_Line11 = std::min(line1 * kQuebecRate, kMaxInsurableEarnings * kQuebecRate);
        fld_part2_RequiredPremium = fld_Line11.value;
    } else {
        fld_Line1NonQC = line1;
        fld_Line1QC = 0.0;
        fld_Line10 = std::min(line1 * kRate, kMaxInsurableEarnings * kRate);
        fld_Line11 = 0.0;
        fld_part2_RequiredPremium = fld_Line10.value;
    }
    fld_part2_11 = std::max(0.0, fld_part2_PremiumDeducted.value - fld_part2_RequiredPremium.value);
    fld_Line14 = std::max(fld_part2_11.value, fld_part2_8.value);
    fld_part2_12 = std::min(fld_Line14.value, fld_part2_PremiumDeducted.value);
    fld_F31200 = std::min({fld_part2_7.value, fld_part2_PremiumDeducted.value, fld_part2_RequiredPremium.value});
    return 0;
}

int TaxData_T2204_New::Validate(unsigned char, std::list<CString>& messages)
{
    if (m_bQuebecEmployment && std::fabs(m_dPpipPremiums) < formkit::kMinAmount
        && fld_part2_PremiumDeducted1.value - fld_part2_12.value >= formkit::kMinAmount) {
        messages.push_back("Please enter your PPIP premium amount on box 55 of your T4 tax slip.");
        return 1;
    }
    return 0;
}

void TaxData_T2204_New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    const bool ppip = m_dPpipPremiums >= formkit::kMinAmount;
    if (m_bAllEIExempt || ppip)
        NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(54780, m_dInsurableEarnings, param);
    else
        NETFILE_DOLLAR_VALUE_Func(54780, m_dInsurableEarnings, param);
    NETFILE_DOLLARCENT_VALUE_Func(50280, fld_part2_PremiumDeducted1.value - m_dPpipPremiums, param);
    const double kept = std::max(0.0, fld_part2_PremiumDeducted1.value - fld_part2_12.value);
    if (ppip || m_bQuebecEmployment) {
        NETFILE_DOLLARCENT_VALUE_Func(50260, kept, param);
        NETFILE_DOLLARCENT_VALUE_Func(50270, m_dPpipPremiums, param);
    } else {
        NETFILE_DOLLARCENT_VALUE_Func(31200, kept, param);
    }
}
