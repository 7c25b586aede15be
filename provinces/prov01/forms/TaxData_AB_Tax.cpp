#include "TaxData_AB_Tax.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_AB_Tax_tab1.h"
#include "TaxForm_AB_Tax_tab2.h"
#include "TaxForm_AB_Tax_tab3.h"
#include <algorithm>

using amountrules::floorAtZero;

TaxData_AB_Tax::TaxData_AB_Tax() : CTaxData_Form(FORM_AB_Tax)
{
    addField(fld_t1_260, "fld_t1_260");
    addField(fld_t1_260_1, "fld_t1_260_1");
    addField(fld_basic_inc, "fld_basic_inc");
    addField(fld_margin_inc, "fld_margin_inc");
    addField(fld_rate, "fld_rate");
    addField(fld_margin_tax, "fld_margin_tax");
    addField(fld_base_tax, "fld_base_tax");
    addField(fld_tax_inc_tax, "fld_tax_inc_tax");
    addField(fld_5804, "fld_5804");
    addField(fld_5808, "fld_5808");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_5812, "fld_5812");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_fDependantLine236, "fld_fDependantLine236");
    addField(fld_5816, "fld_5816");
    addField(fld_m_iDepIdx, "fld_m_iDepIdx");
    addField(fld_5820, "fld_5820");
    addField(fld_after_58200, "fld_after_58200");
    addField(fld_b4_58240, "fld_b4_58240");
    addField(fld_5824, "fld_5824");
    addField(fld_5824_rc269, "fld_5824_rc269");
    addField(fld_5828, "fld_5828");
    addField(fld_5832, "fld_5832");
    addField(fld_5829, "fld_5829");
    addField(fld_5833, "fld_5833");
    addField(fld_after_58330, "fld_after_58330");
    addField(fld_b4_58360, "fld_b4_58360");
    addField(fld_5836, "fld_5836");
    addField(fld_ws5836_2, "fld_ws5836_2");
    addField(fld_ws5836_4, "fld_ws5836_4");
    addField(fld_ws5836_5, "fld_ws5836_5");
    addField(fld_5840, "fld_5840");
    addField(fld_after_58400, "fld_after_58400");
    addField(fld_5844, "fld_5844");
    addField(fld_5848, "fld_5848");
    addField(fld_after_58480, "fld_after_58480");
    addField(fld_5852, "fld_5852");
    addField(fld_5856, "fld_5856");
    addField(fld_5864, "fld_5864");
    addField(fld_b4_med, "fld_b4_med");
    addField(fld_5868, "fld_5868");
    addField(fld_ws_5868, "fld_ws_5868");
    addField(fld_ws_5868_1, "fld_ws_5868_1");
    addField(fld_ws_5868_2, "fld_ws_5868_2");
    addField(fld_ws_5868_3, "fld_ws_5868_3");
    addField(fld_ws_5868_4, "fld_ws_5868_4");
    addField(fld_F23600, "fld_F23600");
    addField(fld_3PcntF23600, "fld_3PcntF23600");
    addField(fld_5868_after, "fld_5868_after");
    addField(fld_5872_before, "fld_5872_before");
    addField(fld_5872, "fld_5872");
    addField(fld_5876, "fld_5876");
    addField(fld_5880, "fld_5880");
    addField(fld_nonref_rate, "fld_nonref_rate");
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_345_credit, "fld_345_credit");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_347_credit, "fld_347_credit");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");
    addField(fld_before_6151, "fld_before_6151");
    addField(fld_6151, "fld_6151");
    addField(fld_after_6151, "fld_after_6151");
    addField(fld_nonref_credit, "fld_nonref_credit");
    addField(fld_6152, "fld_6152");
    addField(fld_427FromS1, "fld_427FromS1");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_fromT691, "fld_fromT691");
    addField(fld_AB_AMT, "fld_AB_AMT");
    addField(fld_after_T691, "fld_after_T691");
    addField(fld_t2203_ab_percent, "fld_t2203_ab_percent");
    addField(fld_t2203_ab_49, "fld_t2203_ab_49");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_on_percent, "fld_t2203_not_on_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_t2203_split_inc, "fld_t2203_split_inc");
    addField(fld_t2203_split_tax, "fld_t2203_split_tax");
    addField(fld_t2203_adjusted_inctax, "fld_t2203_adjusted_inctax");
    addField(fld_from_T2036, "fld_from_T2036");
    addField(fld_after_T2036, "fld_after_T2036");
    addField(fld_6003, "fld_6003");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_after_polcredit, "fld_after_polcredit");
    addField(fld_61545, "fld_61545");
    addField(fld_ABTax, "fld_ABTax");
    addWorksheet(fld_ws_5808, "fld_ws_5808");
    addWorksheet(fld_5820_dep1, "fld_5820_dep1");
    addWorksheet(fld_5820_dep2, "fld_5820_dep2");
    addWorksheet(fld_5820_dep3, "fld_5820_dep3");
    addWorksheet(fld_ws58330, "fld_ws58330");
    addWorksheet(fld_5840_dep1, "fld_5840_dep1");
    addWorksheet(fld_5840_dep2, "fld_5840_dep2");
    addWorksheet(fld_5840_dep3, "fld_5840_dep3");
    addWorksheet(fld_ws_5844, "fld_ws_5844");
    addWorksheet(fld_5848_dep1, "fld_5848_dep1");
    addWorksheet(fld_5848_dep2, "fld_5848_dep2");
    addWorksheet(fld_5848_dep3, "fld_5848_dep3");
    addWorksheet(fld_5848_dep4, "fld_5848_dep4");
    addWorksheet(fld_5848_dep5, "fld_5848_dep5");
    addWorksheet(fld_5872_dep1, "fld_5872_dep1");
    addWorksheet(fld_5872_dep2, "fld_5872_dep2");
    addWorksheet(fld_5872_dep3, "fld_5872_dep3");
    addWorksheet(fld_ws_6152, "fld_ws_6152");
    fld_m_iDepIdx = 0;
}

TaxData_AB_Tax::~TaxData_AB_Tax() = default;

// Day ratios go through div: a return without days in its year prorates to 0, not a fault.
double TaxData_AB_Tax::scaled(double amount, double days) const { return div(amount, daysInTaxYear, 0.0) * days; }
double TaxData_AB_Tax::periodFactor() const { return div(daysInReturnPeriod, daysInTaxYear, 0.0); }

int TaxData_AB_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_AB_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_AB_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_AB_Tax_tab3(3, this, parent));
    return 1;
}

std::vector<int> TaxData_AB_Tax::infirmSelections() const
{
    return {fld_5820_dep1.getDepIndex(), fld_5820_dep2.getDepIndex(), fld_5820_dep3.getDepIndex()};
}

std::vector<int> TaxData_AB_Tax::caregiverSelections() const
{
    return {fld_5840_dep1.getDepIndex(), fld_5840_dep2.getDepIndex(), fld_5840_dep3.getDepIndex()};
}

// Stage 4 --------------------------------------------------------------------------------------

int TaxData_AB_Tax::CalculateBeforeS11()
{
    fld_t1_260_1.value = fld_t1_260;
    fld_margin_inc = fld_t1_260 - fld_basic_inc;
    fld_margin_tax = fld_margin_inc * fld_rate;
    fld_tax_inc_tax = fld_margin_tax + fld_base_tax;
    fld_before_6151.value = fld_tax_inc_tax;
    fld_after_6151 = fld_tax_inc_tax + fld_6151;

    CalculateLine5804ByWorkSheet();
    CalculateLine5808ByWorkSheet();

    if (!hasMaritalChange && !hasSpouse) {
        claimSpouseAmount = false;
        fld_5812.value = 0.0;
    } else if (!claimSpouseAmount) {
        fld_5812.value = 0.0;
    } else {
        spouseBaseAmount = scaled(kBasicPersonalAmount, daysInCanada);
        fld_5812 = spouseBaseAmount - fld_Spouse236FromT1;
        if (fld_5812 > scaled(kBasicPersonalAmount, daysInCanada))
            fld_5812.value = scaled(kBasicPersonalAmount, daysInCanada);
        fld_5812.value = std::max(0.0, fld_5812.value) * periodFactor();
    }

    CalculateLine5816ByWorkSheet();
    CalculateLine5820ByWorkSheet();
    // The adoption amount of the calculation before: it is worked out again only in stage 5.
    fld_after_58330 = fld_5824 + fld_5824_rc269 + fld_5828 + fld_5832 + fld_5829 + fld_5833;
    CalculateLine5840ByWorkSheet();
    CalculateLine5844ByWorkSheet();
    CalculateLine5848ByWorkSheet();
    return 0;
}

int TaxData_AB_Tax::CalculateLine5804ByWorkSheet()
{
    fld_5804 = scaled(kBasicPersonalAmount, daysForBasicAmount);
    return 0;
}

int TaxData_AB_Tax::CalculateLine5808ByWorkSheet()
{
    fld_ws_5808.SetAgeParameter(kAgeAmount, kAgeThreshold, kAgeRate, daysInCanada, daysInReturnPeriod,
                                isAgeNotUnder65, netIncForCredit);
    fld_ws_5808.Calculate();
    fld_5808.value = fld_ws_5808.getResult();
    return 0;
}

int TaxData_AB_Tax::CalculateLine5816ByWorkSheet()
{
    fld_dep_base_amt = scaled(kBasicPersonalAmount, daysInCanada);
    const DependantInfoStruct* deps = GetDepInfo();
    // A row past the dependant table has no dependant to claim.
    if (fld_m_iDepIdx > 0 && deps && fld_m_iDepIdx <= deps->count()) {
        fld_fDependantLine236.value = deps->GetDepNetIncConsideringF185(fld_m_iDepIdx - 1);
        fld_5816 = fld_dep_base_amt - fld_fDependantLine236;
        fld_5816.value = std::max(0.0, fld_5816.value) * periodFactor();
    } else {
        fld_fDependantLine236.value = 0.0;
        fld_5816.value = 0.0;
    }
    return 0;
}

int TaxData_AB_Tax::CalculateLine5820ByWorkSheet()
{
    fld_5820 = provtax::infirmDependantClaims({&fld_5820_dep1, &fld_5820_dep2, &fld_5820_dep3}, GetDepInfo(),
                                              scaled(kInfirmBase, daysInCanada),
                                              scaled(kCaregiverMaximum, daysInCanada), fld_m_iDepIdx, fld_5816);
    fld_5820.value *= periodFactor();
    return 0;
}

int TaxData_AB_Tax::CalculateLine5840ByWorkSheet()
{
    fld_5840 = provtax::caregiverClaims({&fld_5840_dep1, &fld_5840_dep2, &fld_5840_dep3}, GetDepInfo(),
                                        scaled(kCaregiverBase, daysInCanada), scaled(kCaregiverMaximum, daysInCanada),
                                        fld_m_iDepIdx, fld_5816);
    fld_5840.value *= periodFactor();
    return 0;
}

int TaxData_AB_Tax::CalculateLine5844ByWorkSheet()
{
    fld_ws_5844.SetF5844Parameter(kDisabilitySupplement, kDisabilityCareThreshold, isAgeUnder18);
    if (!fld_ws_5844.isClaimed()) {
        fld_5844.value = 0.0;
        return 0;
    }
    fld_ws_5844.Calculate();
    fld_5844 = kDisabilityAmount + fld_ws_5844.getSupplement();
    fld_5844.value *= periodFactor();
    return 0;
}

int TaxData_AB_Tax::CalculateLine5848ByWorkSheet()
{
    double total = 0.0;
    for (CWSDisabilityTransferAmtData* ws :
         {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3, &fld_5848_dep4, &fld_5848_dep5}) {
        ws->ValidateAndCorrectDepIndex(GetDepInfo());
        ws->SetF5848Parameter(scaled(kDisabilityAmount, daysInCanada), scaled(kDisabilitySupplement, daysInCanada),
                              scaled(kDisabilityCareThreshold, daysInCanada));
        ws->Calculate();
        total += ws->getResult();
    }
    fld_5848 = total;
    fld_5848.value *= periodFactor();
    return 0;
}

// Stage 5 --------------------------------------------------------------------------------------

int TaxData_AB_Tax::CalculateAdoptionAmount()
{
    fld_5833 = fld_ws58330.CalcResult(kAdoptionMaximum);
    if (!isResidentInAB())
        fld_5833.value = 0.0;
    return 0;
}

int TaxData_AB_Tax::CalculateBeforeAMT()
{
    CalculateAdoptionAmount();
    fld_3PcntF23600.value = fld_F23600 * 0.03;
    if (fld_3PcntF23600 < 0.0) {
        fld_3PcntF23600.value = 0.0;
        fld_5868_after.value = 0.0;
    } else {
        fld_5868_after.value = std::min(kMedicalFloorCap, fld_3PcntF23600.value);
    }
    fld_5872_before = fld_5868 - fld_5868_after;
    floorAtZero(fld_5872_before);
    fld_5876 = fld_5872_before + fld_5872;
    floorAtZero(fld_5876);
    if (!isResidentInAB()) {
        fld_5833.value = 0.0;
        fld_5836.value = 0.0;
    }
    fld_after_58200 = fld_5804 + fld_5808 + fld_5812 + fld_5816 + fld_5820;
    fld_b4_58360 = fld_after_58200 + fld_after_58330;
    fld_after_58400 = fld_b4_58360 + fld_5836 + fld_5840;
    fld_after_58480 = fld_after_58400 + fld_5844 + fld_5848;
    fld_b4_med = fld_after_58480 + fld_5852 + fld_5856 + fld_5864;
    fld_5880 = fld_b4_med + fld_5876;
    fld_nonref_rate.value = kRate;
    fld_5884 = fld_5880 * kRate;
    CalculateDonationCredit();
    fld_6150 = fld_5896 + fld_5884;
    fld_nonref_credit.value = fld_6150;
    CalculateLine6152ByWorkSheet();
    fld_6154 = fld_427FromS1 * 0.35;
    fld_after_6154 = fld_nonref_credit + fld_6152 + fld_6154;
    fld_before_AMT = fld_after_6151 - fld_after_6154;
    floorAtZero(fld_before_AMT);
    return 0;
}

int TaxData_AB_Tax::CalculateDonationCredit()
{
    fld_345_credit = fld_345FromS9 * 0.6;
    fld_347_credit = fld_347FromS9 * 0.21;
    fld_5896 = fld_345_credit + fld_347_credit;
    return 0;
}

int TaxData_AB_Tax::CalculateLine6152ByWorkSheet()
{
    fld_ws_6152.SetParameter(0.0218, 0.0812);
    fld_ws_6152.Calculate();
    fld_6152.value = isResidentInAB() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

int TaxData_AB_Tax::CalculateAMT()
{
    fld_AB_AMT = fld_fromT691 * 0.35;
    floorAtZero(fld_AB_AMT);
    fld_after_T691 = fld_AB_AMT + fld_before_AMT;
    return 0;
}

int TaxData_AB_Tax::CalculateTax()
{
    fld_t2203_ab_49 = fld_after_T691 * fld_t2203_ab_percent / 100.0;
    if (isResidentInAB()) {
        fld_t2203_line58335836 = fld_5833 + fld_5836;
        fld_t2203_line58335836_credit = kRate * fld_t2203_line58335836;
        fld_t2203_DivCredit.value = fld_6152;
        fld_t2203_after_DivCredit = fld_6152 + fld_t2203_line58335836_credit;
        fld_t2203_not_on_percent = 100.0 - fld_t2203_ab_percent;
        fld_t2203_line_tmp28 = fld_t2203_after_DivCredit * fld_t2203_not_on_percent / 100.0;
        fld_t2203_split_inc.value = fld_6151;
        fld_t2203_split_tax = fld_6151 * fld_t2203_not_on_percent / 100.0;
    } else {
        for (CFloatField* f : {&fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
                               &fld_t2203_after_DivCredit, &fld_t2203_line_tmp28, &fld_t2203_split_inc,
                               &fld_t2203_split_tax, &fld_from_T2036})
            f->value = 0.0;
        fld_t2203_not_on_percent.value = 0.0;
    }
    fld_t2203_line_tmp29 = fld_t2203_ab_49 - fld_t2203_line_tmp28;
    floorAtZero(fld_t2203_line_tmp29);
    fld_t2203_adjusted_inctax = fld_t2203_line_tmp29 + fld_t2203_split_tax;
    fld_after_T2036 = fld_t2203_adjusted_inctax - fld_from_T2036;
    floorAtZero(fld_after_T2036);
    CalculatePoliticalContributionCredit();
    if (fld_polcredit > kPoliticalMaximum)
        fld_polcredit.value = kPoliticalMaximum;
    fld_after_polcredit = fld_after_T2036 - fld_polcredit;
    floorAtZero(fld_after_polcredit);
    CalculateSupplementTaxCredit();
    fld_ABTax = fld_after_polcredit - fld_61545;
    floorAtZero(fld_ABTax);
    return 0;
}

int TaxData_AB_Tax::CalculatePoliticalContributionCredit()
{
    floorAtZero(fld_6003);
    static const std::vector<provtax::PoliticalTier> kTiers = {
        {0.0, 0.75, 0.0}, {200.0, 0.5, 150.0}, {1100.0, 0.3333, 600.0}};
    const provtax::PoliticalCredit c = provtax::politicalCredit(fld_6003, kTiers, 2300.0, kPoliticalMaximum);
    if (fld_6003 > 2300.0) {
        // Above the last band the maximum; the step lines keep what they showed.
        fld_polcredit.value = kPoliticalMaximum;
        return 0;
    }
    m_polThreshold.value = c.threshold;
    m_polRate.value = c.rate;
    m_polCreditBelow.value = c.creditBelow;
    m_polExcess = c.excess;
    m_polExcessAtRate = c.excessAtRate;
    m_polCredit = c.creditBelow + c.excessAtRate;
    fld_polcredit.value = m_polCredit;
    return 0;
}

int TaxData_AB_Tax::CalculateSupplementTaxCredit()
{
    const double x = (fld_5880 - fld_5856) * kRate - kSupplementThreshold;
    fld_61545 = x < 0.0 ? 0.0 : x * 0.25;
    return 0;
}

// Checks and filing records ----------------------------------------------------------------------

int TaxData_AB_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    return provtax::checkInfirmAndCaregiverSelections(messages, GetDepInfo(), infirmSelections(),
                                                      caregiverSelections());
}

void TaxData_AB_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(56200, fld_5820, param);
    NETFILE_DOLLAR_FIELD_Func(58330, fld_5833, param);
    NETFILE_DOLLAR_FIELD_Func(56270, fld_5840, param);
    NETFILE_DOLLAR_FIELD_Func(56340, fld_5844, param);
    NETFILE_DOLLAR_FIELD_Func(56410, fld_5848, param);
    NETFILE_DOLLAR_FIELD_Func(56480, fld_5864, param);
    NETFILE_DOLLAR_FIELD_Func(57860, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57940, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, param);
    NETFILE_DOLLAR_FIELD_Func(60030, fld_6003, param);
    NETFILE_DOLLARCENT_VALUE_Func(61545, fld_61545, param);
}
