// The Yukon tax: YT428, YT432, YT479 and the schedules filled from the return form and the
// federal forms, calculated in their fixed order, and handed back to lines 42800, 43200, 44100
// and 47900.
#include "AmountRules.h"
#include "FirstNationTable.h"
#include "FormkitFunctions.h"
#include "ProvincialFormInputs.h"
#include "ProvincialTaxHelpers.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"
#include "YTTaxManager.h"
#include <algorithm>

void YTTaxManager::ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1)
{
    // The disability claim box of the edited form wins over its twin.
    if (fromInterview || !t1 || !m_ytTax)
        return;
    if (editedFormId == FORM_T1New)
        m_ytTax->fld_5844.fld_bClaim = t1->fld_ws_31600.fld_ws316_claim.isChecked();
    else if (editedFormId == FORM_YT_Tax)
        t1->fld_ws_31600.fld_ws316_claim = m_ytTax->fld_5844.fld_bClaim.isChecked();
}

void YTTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2*, TaxData_Sch3*, TaxData_WS_D1* wsD1,
                                              TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                                              TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>&,
                                              TaxData_T691New* t691, CTaxData_T1219*)
{
    if (!t1 || !m_ytTax)
        return;
    TaxData_YT_Tax& yt = *m_ytTax;
    yt.fld_t1_260.value = t1->fld_260;
    provtax::loadBracket(m_taxStairs, yt.fld_t1_260, yt.fld_basic_inc, yt.fld_rate, yt.fld_base_tax);
    // Most Yukon credits are the federal amounts of the return.
    yt.fld_F23600.value = t1->fld_236;
    yt.fld_base_amount.value = t1->fld_300;
    yt.fld_age_amount.value = t1->fld_301;
    yt.fld_5808.copyFrom(t1->fld_ws30100);  // line 10's worksheet is the return's
    yt.fld_spouse_amount.value = t1->fld_303;
    yt.fld_5814.value = t1->fld_30425;
    yt.fld_dep_amount.value = t1->fld_30400;
    yt.fld_5818.value = t1->fld_30450;
    yt.fld_5825.value = t1->fld_30500;
    provtax::copyContributionLines(*t1, yt.fld_cpp_emp, yt.fld_cpp_emp_rc269, yt.fld_cpp_self, yt.fld_ei, yt.fld_5829);
    yt.fld_CanEmp_Amt.value = t1->fld_CAN_emp_amt;

    // The Yukon share of the federal tax, for the First Nations abatement; the share is the one
    // the last pass left on YT428.
    if (m_yt432) {
        const double share = yt.fld_t2203_yt_percent / 100.0;
        m_yt432->m_federalShare = share * t1->fld_429;
        m_yt432->fld_F429Sch1 = t691 && !amountrules::isZero(t691->fld_95) ? share * t691->fld_102 : share * t1->fld_429;
    }

    yt.fld_ws58330.copyFrom(t1->fld_ws58330);
    yt.fld_Adoption_Exp.value = t1->fld_313;
    yt.fld_pension_inc = std::min(t1->fld_314.value, TaxData_YT_Tax::kPensionMaximum);
    yt.fld_disability.value = t1->fld_316;
    if (!yt.fld_5848_overwrite.isChecked() || yt.fld_5848 > t1->fld_318)
        yt.fld_5848.value = t1->fld_318;
    yt.fld_studentloan.value = t1->fld_319;
    yt.fld_fromline427.value = t1->fld_40427;
    provtax::loadDividendWorksheet(yt.fld_ws_6152, *t1, wsD1);

    yt.hasSpouse = t1->HasSpouse();
    yt.hasMaritalChange = t1->HasMaritalChange();
    const provtax::DayCounts days = provtax::DayCounts::fromReturn(*t1);
    yt.daysForBasicAmount = days.basic;
    yt.daysInReturnPeriod = days.bankrupt;
    yt.daysInTaxYear = days.daysInYear;
    yt.fld_bclaimspouseamount = sch5 && sch5->fld_ws_303_apply.isChecked();
    yt.fld_5816_dep.fld_DepIndex = sch5 ? sch5->fld_idxDep.value : 0;
    yt.fld_5848_dep1.fld_DepIndex = t1->fld_318_dep1.fld_DepIndex.value;
    yt.fld_5848_dep2.fld_DepIndex = t1->fld_318_dep2.fld_DepIndex.value;
    yt.fld_5848_dep3.fld_DepIndex = t1->fld_318_dep3.fld_DepIndex.value;
    yt.fld_345FromS9.value = sch9 ? sch9->fld_Line16.value : 0.0;
    yt.fld_347FromS9.value = sch9 ? sch9->fld_347.value : 0.0;
    yt.m_age = t1->GetAge();
    yt.CalculateTaxOnIncome();

    if (m_ytSch11) {
        TaxData_YT_Sch11& s11 = *m_ytSch11;
        s11.fld_sch11_line2.value = sch11 ? sch11->fld_320.value : 0.0;
        s11.fld_sch11_line7.value = sch11 ? sch11->fld_32001.value : 0.0;
        s11.fld_TaxInc = provtax::schedule11TaxableIncome(yt.fld_t1_260, yt.fld_tax_inc_tax,
                                                          TaxData_YT_Tax::kFirstBracketTop, TaxData_YT_Tax::kRate);
        if (t1206)
            s11.fld_TaxInc.value += t1206->fld_ProvTOSITaxInc.value;
        s11.fld_FromYT428 = yt.fld_base_amount + yt.fld_age_amount + yt.fld_spouse_amount + yt.fld_5814
                            + yt.fld_dep_amount + yt.fld_5818 + yt.fld_5825 + yt.fld_cpp_emp + yt.fld_cpp_emp_rc269
                            + yt.fld_cpp_self + yt.fld_ei + yt.fld_5829 + yt.fld_CanEmp_Amt + yt.fld_58326
                            + yt.fld_Adoption_Exp + yt.fld_pension_inc + yt.fld_disability + yt.fld_5848;
        s11.CalculateSchedule11();
        yt.fld_tuition.value = s11.fld_TotalClaim;
    } else {
        yt.fld_tuition.value = 0.0;
    }

    if (m_ytSch2) {
        TaxData_YT_Sch2& s2 = *m_ytSch2;
        provtax::loadSchedule2Inputs(s2, *t1, *this, s2.fld_SpTaxInc);
    }
}

void YTTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager)
{
    if (!m_ytSch2 || !spouseManager)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    TaxData_YT_Sch2& s2 = *m_ytSch2;
    s2.fld_5902 = provtax::spouseAmount(spouse, provtax::kKeyAge);
    s2.fld_5904 = provtax::spouseAmount(spouse, kKeyCaregiverChildren);
    const TaxData_T1New* spouseT1 = spouse.getTaxForm();
    if (m_pT1 && spouseT1 && !spouseT1->shouldProrateAsImmigrant() && m_pT1->shouldProrateAsImmigrant()) {
        const double inCanada = div(m_pT1->m_dDaysInCanada, m_pT1->m_dDaysInTaxYear, 0.0);
        s2.fld_5902.value *= inCanada;
        s2.fld_5904.value *= inCanada;
    }
    s2.fld_5905 = provtax::spouseAmount(spouse, provtax::kKeyPension);
    s2.fld_5907 = provtax::spouseAmount(spouse, provtax::kKeyDisability);
    s2.fld_SpF58040 = provtax::spouseAmount(spouse, provtax::kKeyBasicPersonal);
    s2.fld_SpLine24 = provtax::spouseContributions(spouse, {kKeyCanadaEmployment, kKeyChildrensArts});
    s2.fld_SpF58560 = provtax::spouseAmount(spouse, provtax::kKeyTuition);
}

void YTTaxManager::CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2,
                                             TaxData_Sch3*, TaxData_Sch9*, TaxData_T1206New* t1206,
                                             const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                             CTaxData_T1219*, TaxData_T2017New*)
{
    // Without YT428 there is no Yukon tax: line 42800 keeps what the other managers put.
    if (!t1 || !m_ytTax)
        return;
    TaxData_YT_Tax& yt = *m_ytTax;
    if (m_ytSch2) {
        TaxData_YT_Sch2& s2 = *m_ytSch2;
        s2.fld_5904.value = sch2 ? sch2->fld_35300.value : 0.0;
        s2.fld_5905.value = sch2 ? sch2->fld_355.value : 0.0;
        yt.fld_spouse_transfer =
            provtax::spouseTransferAmount(s2, *t1, TaxData_YT_Tax::kAgeAmount, TaxData_YT_Tax::kAgeThreshold,
                                          TaxData_YT_Tax::kAgeRate, t1->m_dDaysInTaxYear,
                                          t1->m_dReturnDays);
    } else {
        yt.fld_spouse_transfer.value = 0.0;
    }
    yt.fld_medexpense.value = t1->fld_33099;
    yt.fld_5872.value = t1->fld_33199;
    yt.fld_6151.value = t1206 ? t1206->fld_prov_splittax_b4_credit.value : 0.0;
    yt.fld_fromline117T691.value = t691 ? std::max(0.0, t691->fld_CarryOverAdd.value) : 0.0;
    yt.CalculateTaxAfterCredits();
    yt.fld_t2203_yt_percent.value = t2203 ? t2203->fld_AlocIncPercent_YT.value : 100.0;
    yt.fld_foreign_taxcredit.value = 0.0;
    if (t1->getMainTaxProvince() == PROV_YT && !t2209s.empty())
        yt.fld_foreign_taxcredit = provtax::foreignTaxCredit(t2209s, yt.getAmountBeforeT2036());
    yt.CalculateTerritorialTax();

    // First Nations: a person on settlement land has the federal and Yukon tax abated at 95 %.
    // A choice outside the table (an unanswered -1 or a damaged number) counts as none.
    const int nation = t1->fld_iFirstNation;
    const bool onSettlementLand = nation > 0 && nation < g_FirstNationTotal;
    t1->m_dFirstNationAbatementRate = onSettlementLand ? 0.95 : 0.0;
    if (m_yt432) {
        TaxData_YT_NewC1& c1 = *m_yt432;
        c1.m_onSettlementLand = onSettlementLand;
        c1.m_abatementRate = t1->m_dFirstNationAbatementRate;
        c1.CalculateAbatement();
        c1.fld_line74_YT428.value = yt.fld_b4_63860;
        c1.CalculateCredit();
        c1.CalculateTotal();
        yt.fld_63860.value = c1.fld_toF63860;
    } else {
        yt.fld_63860.value = 0.0;
    }
    yt.CalculateFinalTax();
    if (t1206)
        yt.fld_YT_tax = provtax::taxWithSplitIncome(*t1206, yt.fld_disability, yt.fld_5848, yt.fld_foreign_taxcredit,
                                                    yt.fld_YT_tax);
    t1->fld_428 = t1->fld_428 + yt.fld_YT_tax;
}

void YTTaxManager::CalcProvCredit(TaxData_T1New* t1, TaxData_T2203*, TaxData_Sch5*,
                                  const std::list<TaxData_T2209_2036*>&)
{
    if (!t1)
        return;
    if (m_ytCredit) {
        TaxData_YT_Credit& c = *m_ytCredit;
        c.CalculateFitnessCredit();
        if (m_t1232) {
            TaxData_YT_T1232& rd = *m_t1232;
            CString text;
            t1->ConstructFullName(text);
            rd.fld_name = text;
            rd.fld_SIN = t1->fld_SinNum.value;
            text = CString();
            t1->GetFullAddressWithoutPostcode(0, text);
            rd.fld_addr = text;
            rd.fld_year = "2025";
            rd.CalculateT1232();
            c.fld_63840.value = rd.fld_line8;
        } else {
            c.fld_63840.value = 0.0;
        }
        if (m_ytSch14) {
            m_ytSch14->CalculateSchedule14();
            c.fld_63856.value = m_ytSch14->fld_F63856;
            c.fld_63855.value = m_ytSch14->fld_F63855;
        } else {
            c.fld_63856.value = 0.0;
            c.fld_63855.value = 0.0;
        }
        if (t1->getMainTaxProvince() != PROV_YT && !t1->HasSelfEmploymentIncome2(false)) {
            c.fld_63855.value = 0.0;
            c.fld_63856.value = 0.0;
        }
        c.CalculateTotals();
        t1->fld_479 = t1->fld_479 + c.fld_YT_credit;
    }
    // Without YT428 the First Nations lines were not worked out this pass: none is claimed.
    const bool firstNations = m_yt432 && m_ytTax;
    t1->fld_432.value = firstNations ? m_yt432->fld_432.value : 0.0;
    t1->fld_441.value = firstNations ? m_yt432->fld_441.value : 0.0;
    t1->m_dFirstNationFederalAbatement = firstNations ? m_yt432->getFederalShareAbatement() : 0.0;
}
