#include "TaxData_SK_Tax.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "DependantTexts.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialCreditLines.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_SK_Tax_tab1.h"
#include "TaxForm_SK_Tax_tab2.h"
#include "TaxForm_SK_Tax_tab3.h"
#include <algorithm>

using amountrules::capAt;
using amountrules::floorAtZero;
using amountrules::isPresent;
using amountrules::isZero;

TaxData_SK_Tax::TaxData_SK_Tax() : CProvinceTaxData_Form(FORM_SK_Tax)
{
    addField(fld_t1_260, "fld_t1_260");
    addField(fld_t1_260_1, "fld_t1_260_1");
    addField(fld_basic_inc, "fld_basic_inc");
    addField(fld_margin_inc, "fld_margin_inc");
    addField(fld_rate, "fld_rate");
    addField(fld_margin_tax, "fld_margin_tax");
    addField(fld_base_tax, "fld_base_tax");
    addField(fld_tax_inc_tax, "fld_tax_inc_tax");
    addField(fld_bclaimspouseamount, "fld_bclaimspouseamount");
    addField(fld_base_amount, "fld_base_amount");
    addField(fld_age_amount, "fld_age_amount");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_spouse_amount, "fld_spouse_amount");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_Dep236FromT1, "fld_Dep236FromT1");
    addField(fld_dep_amount, "fld_dep_amount");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addField(fld_6370, "fld_6370");
    addField(fld_6370_overwrite, "fld_6370_overwrite");
    addField(fld_5821, "fld_5821");
    addField(fld_5822, "fld_5822");
    addField(fld_after_58220, "fld_after_58220");
    addField(fld_b4_58240, "fld_b4_58240");
    addField(fld_cpp_emp, "fld_cpp_emp");
    addField(fld_cpp_emp_rc269, "fld_cpp_emp_rc269");
    addField(fld_cpp_self, "fld_cpp_self");
    addField(fld_ei, "fld_ei");
    addField(fld_5829, "fld_5829");
    addField(fld_ws_b58315, "fld_ws_b58315");
    addField(fld_58315, "fld_58315");
    addField(fld_ws_b58316, "fld_ws_b58316");
    addField(fld_58316, "fld_58316");
    addField(fld_ws_b58317, "fld_ws_b58317");
    addField(fld_58317, "fld_58317");
    addField(fld_58340, "fld_58340");
    addField(fld_58357, "fld_58357");
    addField(fld_after_58357, "fld_after_58357");
    addField(fld_b4_58360, "fld_b4_58360");
    addField(fld_pension_inc, "fld_pension_inc");
    addField(fld_caregiver, "fld_caregiver");
    addField(fld_b4_58440, "fld_b4_58440");
    addField(fld_disability, "fld_disability");
    addField(fld_disability_transfer, "fld_disability_transfer");
    addField(fld_after_58480, "fld_after_58480");
    addField(fld_studentloan, "fld_studentloan");
    addField(fld_tuition, "fld_tuition");
    addField(fld_spouse_transfer, "fld_spouse_transfer");
    addField(fld_b4_med, "fld_b4_med");
    addField(fld_medexpense, "fld_medexpense");
    addField(fld_ws_5868, "fld_ws_5868");
    addField(fld_ws_5868_1, "fld_ws_5868_1");
    addField(fld_ws_5868_2, "fld_ws_5868_2");
    addField(fld_ws_5868_3, "fld_ws_5868_3");
    addField(fld_ws_5868_4, "fld_ws_5868_4");
    addField(fld_F23600, "fld_F23600");
    addField(fld_3PcntF23600, "fld_3PcntF23600");
    addField(fld_after_5868, "fld_after_5868");
    addField(fld_before_5872, "fld_before_5872");
    addField(fld_5872, "fld_5872");
    addField(fld_5876, "fld_5876");
    addField(fld_5880, "fld_5880");
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_345S9_credit, "fld_345S9_credit");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_347S9_credit, "fld_347S9_credit");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");
    addField(fld_before_6355, "fld_before_6355");
    addField(fld_6355, "fld_6355");
    addField(fld_before_6151, "fld_before_6151");
    addField(fld_6151, "fld_6151");
    addField(fld_after_6151, "fld_after_6151");
    addField(fld_6150_1, "fld_6150_1");
    addField(fld_6152, "fld_6152");
    addField(fld_427FromS1, "fld_427FromS1");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_fromT691, "fld_fromT691");
    addField(fld_minimum_tax, "fld_minimum_tax");
    addField(fld_after_t691, "fld_after_t691");
    addField(fld_t2203_sk_percent, "fld_t2203_sk_percent");
    addField(fld_t2203_sk_53, "fld_t2203_sk_53");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_sk_percent, "fld_t2203_not_sk_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_foreign_tax_credit, "fld_foreign_tax_credit");
    addField(fld_after_T2036, "fld_after_T2036");
    addField(fld_6368, "fld_6368");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_after_polcredit, "fld_after_polcredit");
    addField(fld_vc_sk, "fld_vc_sk");
    addField(fld_vc_fed, "fld_vc_fed");
    addField(fld_63557, "fld_63557");
    addField(fld_after_63557, "fld_after_63557");
    addField(fld_mineralcredit, "fld_mineralcredit");
    addField(fld_after_mineralcredit, "fld_after_mineralcredit");
    addField(fld_gradtuition_credit, "fld_gradtuition_credit");
    addField(fld_SK_tax, "fld_SK_tax");
    addField(fld_childname_1, "fld_childname_1");
    addField(fld_relation_1, "fld_relation_1");
    addField(fld_date_1, "fld_date_1");
    addField(fld_sin_1, "fld_sin_1");
    addField(fld_childname_2, "fld_childname_2");
    addField(fld_relation_2, "fld_relation_2");
    addField(fld_date_2, "fld_date_2");
    addField(fld_sin_2, "fld_sin_2");
    addField(fld_childname_3, "fld_childname_3");
    addField(fld_relation_3, "fld_relation_3");
    addField(fld_date_3, "fld_date_3");
    addField(fld_sin_3, "fld_sin_3");
    addField(fld_childname_4, "fld_childname_4");
    addField(fld_relation_4, "fld_relation_4");
    addField(fld_date_4, "fld_date_4");
    addField(fld_sin_4, "fld_sin_4");
    addWorksheet(fld_5808, "fld_5808");
    addWorksheet(fld_5816_dep, "fld_5816_dep");
    addWorksheet(fld_5820_dep1, "fld_5820_dep1");
    addWorksheet(fld_5820_dep2, "fld_5820_dep2");
    addWorksheet(fld_5820_dep3, "fld_5820_dep3");
    addWorksheet(fld_5840_dep1, "fld_5840_dep1");
    addWorksheet(fld_5840_dep2, "fld_5840_dep2");
    addWorksheet(fld_5840_dep3, "fld_5840_dep3");
    addWorksheet(fld_5844, "fld_5844");
    addWorksheet(fld_5848_dep1, "fld_5848_dep1");
    addWorksheet(fld_5848_dep2, "fld_5848_dep2");
    addWorksheet(fld_5848_dep3, "fld_5848_dep3");
    addWorksheet(fld_5872_dep1, "fld_5872_dep1");
    addWorksheet(fld_5872_dep2, "fld_5872_dep2");
    addWorksheet(fld_5872_dep3, "fld_5872_dep3");
    addWorksheet(fld_ws_6152, "fld_ws_6152");
}

TaxData_SK_Tax::~TaxData_SK_Tax() = default;

// Day ratios go through div: a return without days in its year prorates to 0, not a fault.
double TaxData_SK_Tax::scaled(double amount, double days) const { return div(amount, daysInTaxYear, 0.0) * days; }
double TaxData_SK_Tax::periodFactor() const { return div(daysInReturnPeriod, daysInTaxYear, 0.0); }

int TaxData_SK_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_SK_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_SK_Tax_tab3(3, this, parent));
    return 1;
}

std::vector<int> TaxData_SK_Tax::infirmSelections() const
{
    return {fld_5820_dep1.getDepIndex(), fld_5820_dep2.getDepIndex(), fld_5820_dep3.getDepIndex()};
}

std::vector<int> TaxData_SK_Tax::caregiverSelections() const
{
    return {fld_5840_dep1.getDepIndex(), fld_5840_dep2.getDepIndex(), fld_5840_dep3.getDepIndex()};
}

int TaxData_SK_Tax::getDependentChildrenCount() const
{
    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps)
        return 0;
    auto isChild = [deps](int index0) {
        const _OneDependantInfoStru* dep = deps->getDep(index0);
        return dep && dep->fld_DOB.IsValid() && formkit::kTaxYear - dep->fld_DOB.getYear() < 19;
    };
    int count = deps->GetDepNumberBetweenAgesAndRelation(0, 18, -1);
    // The dependant of line 58160 is claimed there, not as a child; a row past the table is none.
    const int eligible = fld_5816_dep.getDepIndex();
    if (eligible > 0 && eligible <= deps->count() && isChild(eligible - 1))
        --count;
    return count;
}

void TaxData_SK_Tax::chartChildren(const DependantInfoStruct& deps)
{
    struct ChartRow {
        CStringField& name;
        CStringField& relation;
        CDateField& birth;
    } rows[] = {{fld_childname_1, fld_relation_1, fld_date_1},
                {fld_childname_2, fld_relation_2, fld_date_2},
                {fld_childname_3, fld_relation_3, fld_date_3},
                {fld_childname_4, fld_relation_4, fld_date_4}};
    int taken = 0;
    for (int i = 0; i < deps.count() && taken < 4; ++i) {
        const _OneDependantInfoStru* dep = deps.getDep(i);
        CString name;
        if (!dep || !dep->MakeComboBoxString(name) || !dep->fld_DOB.IsValid())
            continue;
        const int age = formkit::kTaxYear - dep->fld_DOB.getYear();
        if (age < 0 || age > 18)
            continue;
        ChartRow& row = rows[taken++];
        row.name = name;
        row.relation = relationshipText(dep->fld_Relationship);
        row.birth = dep->fld_DOB.value;
    }
}

void TaxData_SK_Tax::loadTaxStairs(STRUCT_TAX_STAIRS_JURISDICTION& stairs)
{
    // The taxes on the thresholds are the published figures, not recomputed.
    stairs.clear();
    stairs.addLevel(0.0, kRate, 0.0);
    stairs.addLevel(kFirstBracketTop, 0.125, 5613.62);
    stairs.addLevel(152750.0, 0.145, 18024.49);
}

// Stage 4 --------------------------------------------------------------------------------------

int TaxData_SK_Tax::CalculateBeforeS11()
{
    fld_t1_260_1.value = fld_t1_260;
    fld_margin_inc = fld_t1_260 - fld_basic_inc;
    fld_margin_tax = fld_margin_inc * fld_rate;
    fld_tax_inc_tax = fld_margin_tax + fld_base_tax;

    fld_base_amount = scaled(kBasicPersonalAmount, daysForBasicAmount);
    CalculateLine5808ByWorkSheet();

    if (!hasMaritalChange && !hasSpouse) {
        fld_bclaimspouseamount = false;
        spouseBaseAmount = 0.0;
        fld_spouse_amount = 0.0;
    } else if (fld_bclaimspouseamount.isChecked()) {
        spouseBaseAmount = scaled(kSpouseBase, daysInCanada);
        double amount = std::max(0.0, spouseBaseAmount - fld_Spouse236FromT1);
        amount = std::min(amount, scaled(kBasicPersonalAmount, daysInCanada));
        fld_spouse_amount = amount * periodFactor();
    } else {
        spouseBaseAmount = 0.0;
        fld_spouse_amount = 0.0;
    }

    CalculateLine5816ByWorkSheet();
    CalculateLine5820ByWorkSheet();

    if (!fld_6370_overwrite.isChecked())
        fld_6370 = double(getDependentChildrenCount());
    double children = 0.0;
    if (isResidentInSK())
        children = fld_6370 * kChildAmount;
    else
        fld_6370 = 0.0;
    fld_5821 = div(children * daysForBasicAmount, daysInTaxYear, 0.0);
    fld_5822 = isAgeNotUnder65 && isResidentInSK() ? div(kSeniorSupplement * daysForBasicAmount, daysInTaxYear, 0.0)
                                                    : 0.0;

    fld_after_58220 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount
                      + fld_5821 + fld_5822;
    fld_b4_58240.value = fld_after_58220;

    fld_58315 = fld_ws_b58315.isChecked() ? kVolunteerAmount : 0.0;
    fld_58316 = fld_ws_b58316.isChecked() ? kVolunteerAmount : 0.0;
    fld_58317 = fld_ws_b58317.isChecked() ? kVolunteerAmount : 0.0;
    capAt(fld_58357, kHomeBuyersMaximum);
    if (!isResidentInSK()) {
        fld_58357 = 0.0;
        fld_pension_inc = 0.0;
    }
    fld_after_58357 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829 + fld_58315 + fld_58316
                      + fld_58317 + fld_58340 + fld_58357;
    fld_b4_58360 = fld_after_58220 + fld_after_58357;

    CalculateLine5840ByWorkSheet();
    CalculateLine5844ByWorkSheet();
    CalculateLine5848ByWorkSheet();
    return 0;
}

int TaxData_SK_Tax::CalculateLine5808ByWorkSheet()
{
    fld_5808.SetAgeParameter(kAgeAmount, kAgeThreshold, kAgeRate, daysInCanada, daysInReturnPeriod, isAgeNotUnder65,
                             netIncForCredit);
    fld_5808.Calculate();
    fld_age_amount = fld_5808.getResult();
    return 0;
}

int TaxData_SK_Tax::CalculateLine5816ByWorkSheet()
{
    fld_5816_dep.SetDepInfo(GetDepInfo());
    fld_5816_dep.SetParameter(scaled(kSpouseBase, daysInCanada), scaled(kBasicPersonalAmount, daysInCanada));
    fld_5816_dep.Calculate();
    fld_dep_amount = fld_5816_dep.getResult() * periodFactor();
    fld_dep_base_amt = fld_5816_dep.getBaseAmount();
    fld_Dep236FromT1 = fld_5816_dep.getDepNetIncome();
    return 0;
}

int TaxData_SK_Tax::CalculateLine5820ByWorkSheet()
{
    fld_infirmdep_amount = provtax::infirmDependantClaims({&fld_5820_dep1, &fld_5820_dep2, &fld_5820_dep3},
                                                          GetDepInfo(), scaled(kInfirmBase, daysInCanada),
                                                          scaled(kDisabilityAmount, daysInCanada),
                                                          fld_5816_dep.getDepIndex(), fld_5816_dep.getResult())
                           * periodFactor();
    return 0;
}

int TaxData_SK_Tax::CalculateLine5840ByWorkSheet()
{
    fld_caregiver = provtax::caregiverClaims({&fld_5840_dep1, &fld_5840_dep2, &fld_5840_dep3}, GetDepInfo(),
                                             scaled(kCaregiverBase, daysInCanada),
                                             scaled(kDisabilityAmount, daysInCanada), fld_5816_dep.getDepIndex(),
                                             fld_5816_dep.getResult())
                    * periodFactor();
    return 0;
}

int TaxData_SK_Tax::CalculateLine5844ByWorkSheet()
{
    fld_5844.SetF5844Parameter(kDisabilityAmount, kDisabilitySupplement, isAgeUnder18);
    if (!fld_5844.isClaimed()) {
        fld_disability = 0.0;
        return 0;
    }
    fld_5844.Calculate();
    fld_disability = (kDisabilityAmount + fld_5844.getSupplement()) * periodFactor();
    return 0;
}

int TaxData_SK_Tax::CalculateLine5848ByWorkSheet()
{
    double total = 0.0;
    for (CWSDisabilityTransferAmtData* ws : {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3}) {
        ws->ValidateAndCorrectDepIndex(GetDepInfo());
        ws->SetF5848Parameter(scaled(kDisabilityAmount, daysInCanada), scaled(kDisabilityAmount, daysInCanada),
                              scaled(kDisabilitySupplement, daysInCanada));
        ws->Calculate();
        total += ws->getResult();
    }
    fld_disability_transfer = total * periodFactor();
    return 0;
}

int TaxData_SK_Tax::CalculateLine6152ByWorkSheet()
{
    fld_ws_6152.SetParameter(0.02519, 0.11);
    fld_ws_6152.Calculate();
    fld_6152 = isResidentInSK() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

// Stage 5 --------------------------------------------------------------------------------------

int TaxData_SK_Tax::CalculateBeforeForeignTaxCredit()
{
    fld_b4_med = fld_b4_58360 + fld_pension_inc + fld_caregiver + fld_disability + fld_disability_transfer
                 + fld_studentloan + fld_tuition + fld_spouse_transfer;
    fld_3PcntF23600 = fld_F23600 * 0.03;
    if (fld_3PcntF23600 < 0.0) {
        fld_3PcntF23600 = 0.0;
        fld_after_5868 = 0.0;
    } else {
        fld_after_5868 = std::min(fld_3PcntF23600.value, kMedicalFloorCap);
    }
    fld_before_5872 = fld_medexpense - fld_after_5868;
    floorAtZero(fld_before_5872);
    fld_5876 = fld_before_5872 + fld_5872;
    floorAtZero(fld_5876);
    fld_5880 = fld_5876 + fld_b4_med;
    provtax::creditsAtRates(*this, kRate, kDonationHighRate);

    fld_before_6355.value = fld_tax_inc_tax;
    floorAtZero(fld_6355);
    fld_before_6151 = fld_before_6355 - fld_6355;
    floorAtZero(fld_before_6151);
    fld_after_6151 = fld_before_6151 + fld_6151;
    fld_6150_1.value = fld_6150;
    CalculateLine6152ByWorkSheet();
    fld_6154 = fld_427FromS1 * 0.5;
    fld_after_6154 = fld_6150_1 + fld_6152 + fld_6154;
    fld_before_AMT = fld_after_6151 - fld_after_6154;
    floorAtZero(fld_before_AMT);
    fld_minimum_tax = fld_fromT691 * 0.5;
    fld_after_t691 = fld_before_AMT + fld_minimum_tax;
    return 0;
}

int TaxData_SK_Tax::CalculateBeforeMineralCredit()
{
    fld_t2203_sk_53 = fld_after_t691 * fld_t2203_sk_percent / 100.0;
    double deduction = 0.0;
    if (isResidentInSK()) {
        fld_t2203_line58335836.value = fld_pension_inc;
        fld_t2203_line58335836_credit = fld_t2203_line58335836 * kRate;
        fld_t2203_DivCredit.value = fld_6152;
        fld_t2203_after_DivCredit = fld_6152 + fld_t2203_line58335836_credit;
        fld_t2203_not_sk_percent = 100.0 - fld_t2203_sk_percent;
        fld_t2203_line_tmp28 = fld_t2203_after_DivCredit * fld_t2203_not_sk_percent / 100.0;
        deduction = fld_t2203_line_tmp28;
    } else {
        for (CFloatField* f : {&fld_t2203_line58335836, &fld_t2203_line58335836_credit, &fld_t2203_DivCredit,
                               &fld_t2203_after_DivCredit, &fld_t2203_line_tmp28, &fld_foreign_tax_credit})
            *f = 0.0;
        fld_t2203_not_sk_percent = 0.0;
    }
    fld_t2203_line_tmp29 = fld_t2203_sk_53 - deduction;
    floorAtZero(fld_t2203_line_tmp29);
    fld_after_T2036 = fld_t2203_line_tmp29 - fld_foreign_tax_credit;
    floorAtZero(fld_after_T2036);

    // The political contribution credit by tiers; a negative entry counts as none.
    const double contribution = std::max(0.0, fld_6368.value);
    static const std::vector<provtax::PoliticalTier> kTiers = {
        {0.0, 0.75, 0.0}, {400.0, 0.5, 300.0}, {750.0, 0.3333, 475.0}};
    fld_polcredit = provtax::politicalCredit(contribution, kTiers, 1275.0, kPoliticalMaximum).credit;
    fld_after_polcredit = fld_after_T2036 - fld_polcredit;
    floorAtZero(fld_after_polcredit);

    if (isResidentInSK()) {
        capAt(fld_vc_sk, kVentureCapitalMaximum);
        capAt(fld_vc_fed, kVentureCapitalMaximum);
    } else {
        fld_vc_sk = 0.0;
        fld_vc_fed = 0.0;
    }
    fld_63557 = fld_vc_sk + fld_vc_fed;
    capAt(fld_63557, kVentureCapitalMaximum);
    fld_after_63557 = fld_after_polcredit - fld_63557;
    floorAtZero(fld_after_63557);
    return 0;
}

int TaxData_SK_Tax::CalculateBeforeGradTuitionCredit()
{
    floorAtZero(fld_mineralcredit);
    fld_after_mineralcredit = fld_after_63557 - fld_mineralcredit;
    floorAtZero(fld_after_mineralcredit);
    return 0;
}

int TaxData_SK_Tax::CalculateTax()
{
    if (!isResidentInSK())
        fld_gradtuition_credit = 0.0;
    fld_SK_tax = fld_after_mineralcredit - fld_gradtuition_credit;
    floorAtZero(fld_SK_tax);
    return 0;
}

// Checks and filing records ----------------------------------------------------------------------

int TaxData_SK_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    int added = 0;
    int volunteers = 0;
    for (const CFloatField* f : {&fld_58315, &fld_58316, &fld_58317})
        if (!isZero(*f))
            ++volunteers;
    if (volunteers > 1) {
        messages.push_back("Field 58315/58316/58317 cannot be claimed at the same time.");
        ++added;
    }
    if (fld_6370 > 0.0 && int(fld_6370.value) > getDependentChildrenCount()) {
        messages.push_back("Field 58209 is invalid. Please note that dependant children must not be over 18 years old "
                           "and cannot be claimed in field 58160 for dependant amount.");
        ++added;
    }
    if (hasSpouse && isPresent(fld_6370) && fld_t1_260 > spouseTaxableIncome) {
        messages.push_back("Your spouse or common-law partner has less taxable income on line 26000 of T1; he or she "
                           "should claim field 58210 in form SK Tax.");
        ++added;
    }
    added += provtax::checkInfirmAndCaregiverSelections(messages, GetDepInfo(), infirmSelections(),
                                                        caregiverSelections());
    return added;
}

void TaxData_SK_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(56190, fld_infirmdep_amount, param);
    NETFILE_DOLLAR_FIELD_Func(58210, fld_5821, param);
    if (isPresent(fld_6370)) {
        const CString children = CString::asprintf("%02d", int(fld_6370.value));
        NETFILE_STRING_VALUE_Func(58209, 2, children.c_str(), param);
    }
    NETFILE_DOLLAR_FIELD_Func(58220, fld_5822, param);
    NETFILE_DOLLAR_FIELD_Func(58315, fld_58315, param);
    NETFILE_DOLLAR_FIELD_Func(58316, fld_58316, param);
    NETFILE_DOLLAR_FIELD_Func(58317, fld_58317, param);
    NETFILE_DOLLAR_FIELD_Func(58340, fld_58340, param);
    NETFILE_DOLLAR_FIELD_Func(58357, fld_58357, param);
    NETFILE_DOLLAR_FIELD_Func(56260, fld_caregiver, param);
    NETFILE_DOLLAR_FIELD_Func(56330, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(56400, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(56470, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57850, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57930, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61499, fld_6355, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, param);
    NETFILE_DOLLAR_FIELD_Func(63554, fld_6368, param);
    NETFILE_DOLLARCENT_VALUE_Func(63557, fld_63557, param);
    NETFILE_DOLLARCENT_VALUE_Func(63640, fld_gradtuition_credit, param);
}
