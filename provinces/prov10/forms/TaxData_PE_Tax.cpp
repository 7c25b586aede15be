#include "TaxData_PE_Tax.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "ProvincialCreditLines.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxForm_PE_Tax_tab1.h"
#include "TaxForm_PE_Tax_tab2.h"
#include "TaxForm_PE_Tax_tab3.h"
#include "TaxForm_PE_Tax_tab4.h"
#include <algorithm>

using amountrules::floorAtZero;
using amountrules::isPresent;
using amountrules::isZero;

TaxData_PE_Tax::TaxData_PE_Tax() : CProvinceTaxData_Form(FORM_PE_Tax)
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
    addWorksheet(fld_5808, "fld_5808");
    addField(fld_Spouse236FromT1, "fld_Spouse236FromT1");
    addField(fld_spouse_amount, "fld_spouse_amount");
    addField(fld_dep_base_amt, "fld_dep_base_amt");
    addField(fld_Dep236FromT1, "fld_Dep236FromT1");
    addField(fld_dep_amount, "fld_dep_amount");
    addField(fld_infirmdep_amount, "fld_infirmdep_amount");
    addField(fld_YoungChild_Month, "fld_YoungChild_Month");
    addField(fld_YoungChild_Month_overwrite, "fld_YoungChild_Month_overwrite");
    addField(fld_YoungChild_Amount, "fld_YoungChild_Amount");
    addField(fld_child_name_1, "fld_child_name_1");
    addField(fld_relation_1, "fld_relation_1");
    addField(fld_child_bdate_1, "fld_child_bdate_1");
    addField(fld_child_months_1, "fld_child_months_1");
    addField(fld_child_name_2, "fld_child_name_2");
    addField(fld_relation_2, "fld_relation_2");
    addField(fld_child_bdate_2, "fld_child_bdate_2");
    addField(fld_child_months_2, "fld_child_months_2");
    addField(fld_child_name_3, "fld_child_name_3");
    addField(fld_relation_3, "fld_relation_3");
    addField(fld_child_bdate_3, "fld_child_bdate_3");
    addField(fld_child_months_3, "fld_child_months_3");
    addField(fld_child_name_4, "fld_child_name_4");
    addField(fld_relation_4, "fld_relation_4");
    addField(fld_child_bdate_4, "fld_child_bdate_4");
    addField(fld_child_months_4, "fld_child_months_4");
    addField(fld_child_name_5, "fld_child_name_5");
    addField(fld_relation_5, "fld_relation_5");
    addField(fld_child_bdate_5, "fld_child_bdate_5");
    addField(fld_child_months_5, "fld_child_months_5");
    addField(fld_child_months_total, "fld_child_months_total");
    addField(fld_after_58230, "fld_after_58230");
    addField(fld_cpp_emp, "fld_cpp_emp");
    addField(fld_cpp_emp_rc269, "fld_cpp_emp_rc269");
    addField(fld_cpp_self, "fld_cpp_self");
    addField(fld_ei, "fld_ei");
    addField(fld_5829, "fld_5829");
    addField(fld_after_58305, "fld_after_58305");
    addField(fld_b4_58360, "fld_b4_58360");
    addField(fld_b4_58360_1, "fld_b4_58360_1");
    addField(fld_pension_inc, "fld_pension_inc");
    addField(fld_58365, "fld_58365");
    addField(fld_caregiver, "fld_caregiver");
    addField(fld_after_58400, "fld_after_58400");
    addField(fld_disability, "fld_disability");
    addField(fld_disability_transfer, "fld_disability_transfer");
    addField(fld_5850, "fld_5850");
    addField(fld_after_58500, "fld_after_58500");
    addField(fld_studentloan, "fld_studentloan");
    addField(fld_tuition, "fld_tuition");
    addField(fld_5860, "fld_5860");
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
    addField(fld_3PercentLine236_MedBase, "fld_3PercentLine236_MedBase");
    addField(fld_before_5872, "fld_before_5872");
    addField(fld_5872, "fld_5872");
    addField(fld_5876, "fld_5876");
    addField(fld_5880, "fld_5880");
    addField(fld_nonref_rate, "fld_nonref_rate");
    addField(fld_5884, "fld_5884");
    addField(fld_345FromS9, "fld_345FromS9");
    addField(fld_345S9Credit, "fld_345S9Credit");
    addField(fld_347FromS9, "fld_347FromS9");
    addField(fld_347S9Credit, "fld_347S9Credit");
    addField(fld_5896, "fld_5896");
    addField(fld_6150, "fld_6150");
    addField(fld_before_6151, "fld_before_6151");
    addField(fld_6151, "fld_6151");
    addField(fld_after_6151, "fld_after_6151");
    addField(fld_6150_1, "fld_6150_1");
    addField(fld_b4_61520, "fld_b4_61520");
    addField(fld_6152, "fld_6152");
    provtax::addCreditWorksheets(*this);
    addField(fld_427FromS1, "fld_427FromS1");
    addField(fld_6154, "fld_6154");
    addField(fld_after_6154, "fld_after_6154");
    addField(fld_before_AMT, "fld_before_AMT");
    addField(fld_fromT691, "fld_fromT691");
    addField(fld_minimum_tax, "fld_minimum_tax");
    addField(fld_after_AMT, "fld_after_AMT");
    addField(fld_t2203_pe_percent, "fld_t2203_pe_percent");
    addField(fld_t2203_pe_50, "fld_t2203_pe_50");
    addField(fld_t2203_line58335836, "fld_t2203_line58335836");
    addField(fld_t2203_line58335836_credit, "fld_t2203_line58335836_credit");
    addField(fld_t2203_DivCredit, "fld_t2203_DivCredit");
    addField(fld_t2203_after_DivCredit, "fld_t2203_after_DivCredit");
    addField(fld_t2203_not_pe_percent, "fld_t2203_not_pe_percent");
    addField(fld_t2203_line_tmp28, "fld_t2203_line_tmp28");
    addField(fld_t2203_line_tmp29, "fld_t2203_line_tmp29");
    addField(fld_6342, "fld_6342");
    addField(fld_tax_b4_lowinccredit, "fld_tax_b4_lowinccredit");
    addField(fld_t1_236, "fld_t1_236");
    addField(fld_spouse_t1_236, "fld_spouse_t1_236");
    addField(fld_t1_213, "fld_t1_213");
    addField(fld_spouse_t1_213, "fld_spouse_t1_213");
    addField(fld_after_t1_213, "fld_after_t1_213");
    addField(fld_spouse_after_t1_213, "fld_spouse_after_t1_213");
    addField(fld_UCCB, "fld_UCCB");
    addField(fld_spouse_UCCB, "fld_spouse_UCCB");
    addField(fld_after_UCCB, "fld_after_UCCB");
    addField(fld_spouse_after_UCCB, "fld_spouse_after_UCCB");
    addField(fld_adjusted_family_income, "fld_adjusted_family_income");
    addField(fld_Line62, "fld_Line62");
    addField(fld_bClaimLowIncCredit, "fld_bClaimLowIncCredit");
    addField(fld_63370, "fld_63370");
    addField(fld_63380, "fld_63380");
    addField(fld_63390, "fld_63390");
    addField(fld_spouseinprison, "fld_spouseinprison");
    addField(fld_63400, "fld_63400");
    addField(fld_63410, "fld_63410");
    addField(fld_6099, "fld_6099");
    addField(fld_6099_overwrite, "fld_6099_overwrite");
    addField(fld_6099_credit, "fld_6099_credit");
    addField(fld_after_6099, "fld_after_6099");
    addField(fld_adjusted_family_inc_1, "fld_adjusted_family_inc_1");
    addField(fld_after_lowinc_baseamt, "fld_after_lowinc_baseamt");
    addField(fld_63, "fld_63");
    addField(fld_lowincome_tax_reduction, "fld_lowincome_tax_reduction");
    addField(fld_before_T2036, "fld_before_T2036");
    addField(fld_foreign_taxcredit, "fld_foreign_taxcredit");
    addField(fld_after_T2036, "fld_after_T2036");
    addField(fld_6338, "fld_6338");
    addField(fld_polcredit, "fld_polcredit");
    addField(fld_after_polcredit, "fld_after_polcredit");
    addField(fld_6350, "fld_6350");
    addField(fld_after_6350, "fld_after_6350");
    addField(fld_equit_taxcredit, "fld_equit_taxcredit");
    addField(fld_PE_tax, "fld_PE_tax");
    addField(fld_bFireFighterCredit, "fld_bFireFighterCredit");
    addField(fld_6351, "fld_6351");
    addField(fld_lowincome_tax_reduction_1, "fld_lowincome_tax_reduction_1");
    addField(fld_tax_b4_lowinccredit_1, "fld_tax_b4_lowinccredit_1");
    addField(fld_unused_lowinccredit, "fld_unused_lowinccredit");
}

TaxData_PE_Tax::~TaxData_PE_Tax() = default;

int TaxData_PE_Tax::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_PE_Tax_tab1(1, this, parent));
    pages.push_back(new TaxForm_PE_Tax_tab2(2, this, parent));
    pages.push_back(new TaxForm_PE_Tax_tab3(3, this, parent));
    pages.push_back(new TaxForm_PE_Tax_tab4(4, this, parent));
    return 1;
}

std::vector<int> TaxData_PE_Tax::infirmSelections() const
{
    return {fld_5820_dep1.getDepIndex(), fld_5820_dep2.getDepIndex(), fld_5820_dep3.getDepIndex()};
}

std::vector<int> TaxData_PE_Tax::caregiverSelections() const
{
    return {fld_5840_dep1.getDepIndex(), fld_5840_dep2.getDepIndex(), fld_5840_dep3.getDepIndex()};
}

// Stage 4 --------------------------------------------------------------------------------------

int TaxData_PE_Tax::CalculateCreditAmounts()
{
    provtax::taxOnTaxableIncome(*this);

    fld_base_amount = div(kBasicPersonalAmount, daysInTaxYear, 0.0) * daysForBasicAmount;
    CalculateLine58080ByWorkSheet();

    if (!m_canClaimSpouse) {
        fld_bclaimspouseamount = false;
        m_spouseBaseAmount.value = 0.0;
        fld_spouse_amount.value = 0.0;
    } else if (!fld_bclaimspouseamount.isChecked()) {
        m_spouseBaseAmount.value = 0.0;
        fld_spouse_amount.value = 0.0;
    } else {
        m_spouseBaseAmount = provtax::residenceScaled(*this, kSpouseBase);
        fld_spouse_amount = m_spouseBaseAmount - fld_Spouse236FromT1;
        floorAtZero(fld_spouse_amount);
        fld_spouse_amount = std::min(fld_spouse_amount.value, provtax::residenceScaled(*this, kSpouseMaximum))
                            * provtax::periodShare(*this);
    }

    CalculateLine58160ByWorkSheet();
    CalculateLine58200ByWorkSheet();

    if (!fld_YoungChild_Month_overwrite.isChecked()) {
        const DependantInfoStruct* deps = GetDepInfo();
        fld_YoungChild_Month.value = deps ? 12.0 * deps->GetDepChildrenNumberBetweenAges_Infirm(0, 5, false)
                                                + deps->GetMonthsDepChildrenAtAge_Infirm(6)
                                          : 0.0;
    }
    if (isResident()) {
        fld_YoungChild_Amount = fld_YoungChild_Month * 100.0;
    } else {
        fld_YoungChild_Month.value = 0.0;
        fld_YoungChild_Amount.value = 0.0;
    }

    CalculateLine58400ByWorkSheet();
    CalculateLine58440ByWorkSheet();
    CalculateLine58480ByWorkSheet();
    return 0;
}

int TaxData_PE_Tax::CalculateLine58080ByWorkSheet()
{
    fld_5808.SetAgeParameter(kAgeAmount, kAgeThreshold, kAgeRate, daysInCanada, daysInReturnPeriod,
                             isAgeNotUnder65, netIncForCredit);
    fld_5808.Calculate();
    fld_age_amount.value = fld_5808.getResult();
    return 0;
}

int TaxData_PE_Tax::CalculateLine58160ByWorkSheet()
{
    provtax::eligibleDependantLines(*this, kSpouseBase, kSpouseMaximum);
    return 0;
}

int TaxData_PE_Tax::CalculateLine58200ByWorkSheet()
{
    fld_infirmdep_amount = provtax::infirmDependantLine(*this, 7412.0, 2446.0);
    return 0;
}

int TaxData_PE_Tax::CalculateLine58400ByWorkSheet()
{
    fld_caregiver = provtax::caregiverLine(*this, 14399.0, 2446.0);
    return 0;
}

int TaxData_PE_Tax::CalculateLine58440ByWorkSheet()
{
    fld_disability =
        provtax::disabilityLine(*this, kDisabilityAmount, kDisabilitySupplement, kDisabilityCareThreshold);
    return 0;
}

int TaxData_PE_Tax::CalculateLine58480ByWorkSheet()
{
    // A dependant living in another province is allowed that province's federal-level amounts.
    const double r = div(daysInCanada, daysInTaxYear, 0.0);
    const DependantInfoStruct* deps = GetDepInfo();
    double total = 0.0;
    for (CWSDisabilityTransferAmtData* ws : {&fld_5848_dep1, &fld_5848_dep2, &fld_5848_dep3}) {
        ws->ValidateAndCorrectDepIndex(deps);
        const int row = ws->fld_DepIndex;
        if (row > 0) {
            int province = 0;
            if (const _OneDependantInfoStru* dep = deps && row <= deps->count() ? deps->getDep(row - 1) : nullptr)
                province = int(dep->fld_Province.value);
            if ((province != 0 && province != PROV_PE) || (province == 0 && !isResident()))
                ws->SetF5848Parameter(r * 10138.0, r * 5914.0, r * 3464.0);
            else
                ws->SetF5848Parameter(provtax::residenceScaled(*this, kDisabilityAmount),
                                      provtax::residenceScaled(*this, kDisabilitySupplement),
                                      provtax::residenceScaled(*this, kDisabilityCareThreshold));
        }
        ws->Calculate();
        total += ws->getResult();
    }
    fld_disability_transfer = total * provtax::periodShare(*this);
    return 0;
}

// Stage 5 --------------------------------------------------------------------------------------

int TaxData_PE_Tax::CalculateTax()
{
    amountrules::capAt(fld_5850, 500.0);
    provtax::medicalExpenseLines(fld_F23600, kMedicalFloorCap, fld_3PcntF23600, fld_3PercentLine236_MedBase,
                                 fld_medexpense, fld_before_5872, fld_5872, fld_5876);
    if (!isResident()) {
        fld_pension_inc.value = 0.0;
        fld_5850.value = 0.0;
    }
    fld_5860 = fld_ws_58600.Calculate(div(daysForBasicAmount, daysInTaxYear, 0.0));
    floorAtZero(fld_5860);

    fld_after_58230 = fld_base_amount + fld_age_amount + fld_spouse_amount + fld_dep_amount + fld_infirmdep_amount
                      + fld_YoungChild_Amount;
    fld_after_58305 = fld_cpp_emp + fld_cpp_emp_rc269 + fld_cpp_self + fld_ei + fld_5829;
    fld_b4_58360 = fld_after_58230 + fld_after_58305;
    fld_b4_58360_1.value = fld_b4_58360;
    fld_after_58400 = fld_b4_58360_1 + fld_pension_inc + fld_58365 + fld_caregiver;
    fld_after_58500 = fld_after_58400 + fld_disability + fld_disability_transfer + fld_5850;
    fld_b4_med = fld_after_58500 + fld_studentloan + fld_tuition + fld_5860 + fld_spouse_transfer;
    fld_5880 = fld_b4_med + fld_5876;

    fld_nonref_rate.value = kRate;
    fld_5884 = fld_5880 * kRate;
    fld_345S9Credit = fld_345FromS9 * kRate;
    fld_347S9Credit = fld_347FromS9 * kHighRate;
    fld_5896 = fld_345S9Credit + fld_347S9Credit;
    fld_6150 = fld_5884 + fld_5896;

    fld_before_6151.value = fld_tax_inc_tax;
    fld_after_6151 = fld_before_6151 + fld_6151;
    fld_6150_1.value = fld_6150;
    fld_b4_61520 = fld_after_6151 - fld_6150_1;
    floorAtZero(fld_b4_61520);
    CalculateLine61520ByWorkSheet();
    fld_6154 = fld_427FromS1 * 0.575;
    fld_after_6154 = fld_6152 + fld_6154;
    fld_before_AMT = fld_b4_61520 - fld_after_6154;
    floorAtZero(fld_before_AMT);
    fld_minimum_tax = fld_fromT691 * 0.575;
    fld_after_AMT = fld_before_AMT + fld_minimum_tax;

    provtax::multiJurisdictionLines({fld_t2203_pe_percent, fld_t2203_pe_50, fld_t2203_line58335836,
                                     fld_t2203_line58335836_credit, fld_t2203_DivCredit, fld_t2203_after_DivCredit,
                                     fld_t2203_not_pe_percent, fld_t2203_line_tmp28, fld_t2203_line_tmp29},
                                    fld_after_AMT, isResident(), fld_YoungChild_Amount + fld_pension_inc + fld_5850,
                                    kRate, fld_6152);

    if (isResident() && !isBankrupt) {
        if (fld_bClaimLowIncCredit.isChecked() || !m_canClaimSpouse)
            fld_6342.value = 0.0;
    } else {
        fld_bClaimLowIncCredit = false;
        if (!m_canClaimSpouse || isBankrupt)
            fld_6342.value = 0.0;
    }
    fld_tax_b4_lowinccredit.value = fld_after_AMT;
    floorAtZero(fld_tax_b4_lowinccredit);

    if (fld_bClaimLowIncCredit.isChecked()) {
        fld_after_t1_213 = fld_t1_236 + fld_t1_213;
        fld_spouse_after_t1_213 = fld_spouse_t1_236 + fld_spouse_t1_213;
        fld_after_UCCB = fld_after_t1_213 - fld_UCCB;
        floorAtZero(fld_after_UCCB);
        fld_spouse_after_UCCB = fld_spouse_after_t1_213 - fld_spouse_UCCB;
        floorAtZero(fld_spouse_after_UCCB);
        fld_adjusted_family_income = fld_spouse_after_UCCB + fld_after_UCCB;
        fld_adjusted_family_inc_1.value = fld_adjusted_family_income;
        fld_after_lowinc_baseamt = fld_adjusted_family_inc_1 - kLowIncomeBase;
        floorAtZero(fld_after_lowinc_baseamt);
        fld_63 = fld_after_lowinc_baseamt * 0.05;
        fld_63370.value = 350.0;
        fld_63380.value = isAgeNotUnder65 ? 250.0 : 0.0;
        if (hasSpouse && !fld_spouseinprison.isChecked()) {
            fld_63390.value = 350.0;
            fld_63400.value = isSpouseAgeNotUnder65 ? 250.0 : 0.0;
        } else {
            fld_63390.value = 0.0;
            fld_63400.value = 0.0;
        }
        fld_63410.value = m_dependantAmountClaimed && isZero(fld_63390) ? 350.0 : 0.0;
        if (fld_6099_overwrite.isChecked()) {
            fld_6099_credit = fld_6099 * 300.0;
        } else {
            const DependantInfoStruct* deps = GetDepInfo();
            int children = deps ? deps->GetDepChildrenNumberBetweenAges(0, 18) : 0;
            if (!isZero(fld_63410))
                --children;
            fld_6099.value = std::max(children, 0);
            fld_6099_credit = fld_6099 * 300.0;
        }
        fld_after_6099 = fld_63370 + fld_63380 + fld_63390 + fld_63400 + fld_63410 + fld_6099_credit;
        fld_lowincome_tax_reduction = fld_after_6099 - fld_63;
        floorAtZero(fld_lowincome_tax_reduction);
    } else {
        for (CFloatField* f : {&fld_after_t1_213, &fld_spouse_after_t1_213, &fld_after_UCCB, &fld_spouse_after_UCCB,
                               &fld_adjusted_family_income, &fld_adjusted_family_inc_1, &fld_after_lowinc_baseamt,
                               &fld_63, &fld_63370, &fld_63380, &fld_63390, &fld_63400, &fld_63410, &fld_6099,
                               &fld_6099_credit, &fld_after_6099})
            f->value = 0.0;
        fld_lowincome_tax_reduction.value = isResident() ? std::max(0.0, fld_6342.value) : 0.0;
    }
    fld_before_T2036 = fld_tax_b4_lowinccredit - fld_lowincome_tax_reduction * fld_t2203_pe_percent / 100.0;
    floorAtZero(fld_before_T2036);
    return 0;
}

int TaxData_PE_Tax::CalculateLine61520ByWorkSheet()
{
    fld_ws_6152.SetParameter(0.013, 0.105);
    fld_ws_6152.Calculate();
    fld_6152.value = isResident() ? fld_ws_6152.getResult() : 0.0;
    return 0;
}

int TaxData_PE_Tax::CalculateFinalTax()
{
    if (!isResident())
        fld_foreign_taxcredit.value = 0.0;
    fld_after_T2036 = fld_before_T2036 - fld_foreign_taxcredit;
    floorAtZero(fld_after_T2036);

    // Political contributions: 75 % of the first 100, 50 % of the next 450, a third of the next
    // 600; at most 500.
    static const std::vector<provtax::PoliticalTier> kTiers = {
        {0.0, 0.75, 0.0}, {100.0, 0.5, 75.0}, {550.0, 0.3333, 300.0}};
    const double contribution = std::max(0.0, fld_6338.value);
    fld_polcredit = provtax::politicalCredit(contribution, kTiers, 1150.0, 500.0).credit;
    amountrules::capAt(fld_polcredit, 500.0);
    fld_after_polcredit = fld_after_T2036 - fld_polcredit;
    floorAtZero(fld_after_polcredit);

    amountrules::capAt(fld_6350, 7000.0);
    fld_equit_taxcredit = fld_6350 + fld_after_6350;
    amountrules::capAt(fld_equit_taxcredit, 7000.0);
    fld_PE_tax = fld_after_polcredit - fld_equit_taxcredit;
    floorAtZero(fld_PE_tax);

    if (!isResident())
        fld_bFireFighterCredit = false;
    fld_6351.value = isResident() && fld_bFireFighterCredit.isChecked() ? 1000.0 : 0.0;

    fld_lowincome_tax_reduction_1.value = fld_lowincome_tax_reduction;
    fld_tax_b4_lowinccredit_1.value = fld_after_AMT;
    fld_unused_lowinccredit = fld_lowincome_tax_reduction_1 - fld_tax_b4_lowinccredit_1;
    floorAtZero(fld_unused_lowinccredit);
    fld_child_months_total =
        fld_child_months_1 + fld_child_months_2 + fld_child_months_3 + fld_child_months_4 + fld_child_months_5;
    return 0;
}

// Checks and filing records ----------------------------------------------------------------------

int TaxData_PE_Tax::Validate(unsigned char, std::list<CString>& messages)
{
    const DependantInfoStruct* deps = GetDepInfo();
    int added = provtax::checkInfirmAndCaregiverSelections(messages, deps, infirmSelections(), caregiverSelections());
    if (!isZero(fld_63370) && !isZero(fld_6342)) {
        messages.push_back(CString("Line 63370 and line 63360 cannot be claimed at the same time."));
        ++added;
    }
    const int children = deps ? deps->GetDepChildrenNumberBetweenAges(0, 17) : 0;
    if (amountrules::exceeds(fld_58365, 1000.0 * children)) {
        messages.push_back(CString("Field 58365 seems exceeding the limit of $1000 per child."));
        ++added;
    }
    if (isBankrupt) {
        for (const CFloatField* months :
             {&fld_child_months_1, &fld_child_months_2, &fld_child_months_3, &fld_child_months_4, &fld_child_months_5}) {
            if (amountrules::exceeds(*months, m_bankruptMonths)) {
                messages.push_back(CString("The number of months for each child in Young Children Amount can not be "
                                           "more than the months before you claimed bankrupt in the tax year."));
                ++added;
                break;
            }
        }
    }
    if (!isZero(fld_child_months_total.value - fld_YoungChild_Month.value)) {
        messages.push_back(CString("Please make sure field 58229 is consistent with its breakdown in Young Child "
                                   "Amount details on last page."));
        ++added;
    }
    return added;
}

void TaxData_PE_Tax::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(56160, fld_infirmdep_amount, param);
    NETFILE_NUMERIC_VALUE_Func(58229, fld_YoungChild_Month, param);
    NETFILE_DOLLAR_FIELD_Func(56230, fld_caregiver, param);
    NETFILE_DOLLAR_FIELD_Func(56300, fld_disability, param);
    NETFILE_DOLLAR_FIELD_Func(56370, fld_disability_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(58500, fld_5850, param);
    NETFILE_DOLLAR_FIELD_Func(57750, fld_5860, param);
    NETFILE_DOLLAR_FIELD_Func(56440, fld_spouse_transfer, param);
    NETFILE_DOLLAR_FIELD_Func(57820, fld_5872, param);
    NETFILE_DOLLAR_FIELD_Func(57900, fld_6150, param);
    NETFILE_DOLLARCENT_VALUE_Func(61510, fld_6151, param);
    NETFILE_DOLLARCENT_VALUE_Func(61520, fld_6152, param);
    NETFILE_DOLLARCENT_VALUE_Func(61540, fld_6154, param);
    NETFILE_DOLLARCENT_VALUE_Func(63360, fld_6342, param);
    NETFILE_DOLLAR_FIELD_Func(63370, fld_63370, param);
    NETFILE_DOLLAR_FIELD_Func(63380, fld_63380, param);
    NETFILE_DOLLAR_FIELD_Func(63390, fld_63390, param);
    NETFILE_DOLLAR_FIELD_Func(63400, fld_63400, param);
    NETFILE_DOLLAR_FIELD_Func(63410, fld_63410, param);
    NETFILE_NUMERIC_VALUE_Func(60999, fld_6099, param);
    NETFILE_DOLLAR_FIELD_Func(63420, fld_6338, param);
    NETFILE_DOLLAR_FIELD_Func(63500, fld_6350, param);
    NETFILE_DOLLAR_FIELD_Func(63510, fld_6351, param);
}
