// The calculation of one person: the start of every stage, stages 0 and 1, and the slip
// totals. Stages 2 to 6 are in IndividualTaxData_Stages.cpp, the helpers they share in
// IndividualTaxData_CalcHelpers.cpp.
//
// Forms this version has no class for (the statements of farming and fishing income, the
// child care and moving expense forms, T5013, T90, T2204, T2222 and the interview data) are never in a person's list: their steps find nothing and write the zeros they name.
#include "CTaxData_Form.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1DD.h"
#include "CTaxData_T2205.h"
#include "FormkitFunctions.h"
#include "GlobalTables.h"
#include "IndividualTaxData_CalcContext.h"
#include "PreparerSettings.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_Slip_T4AP.h"
#include <algorithm>
#include "TaxData_Sch5.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1198.h"
#include "TaxData_T1212New.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1New.h"
#include "TaxData_T2043.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_T2209_2036.h"

using calc::counts;
using calc::find;
using calc::findAll;

namespace {

constexpr int kSchAB = 167;
constexpr int kSchC = 168;

// A social insurance number as it is filed: its digits, nine at most.
CString sinDigits(const CString& text) { return GetPureDigitStr(text).Left(9); }

CString fullNameOf(const TaxData_T1New& t1)
{
    CString name;
    t1.ConstructFullName(name);
    return name;
}

// The supporting amounts a farming or fishing statement hands to the return.
void addSupportingAmounts(TaxData_T1New& t1, const FarmingFishingStatement& st)
{
    t1.m_dCode53450 += st.fld_5345.value;
    t1.m_dCode55070 += st.fld_5507.value;
    t1.m_dSupport67650Total += st.fld_6765.value;
    t1.m_dSupport68080Total += st.fld_6808.value;
    t1.m_dSupport68100Total += st.fld_6810.value;
}

} // namespace

// The driver ---------------------------------------------------------------------------------------

int IndividualTaxData::CalculateStage(bool fromInterviewData, int triggerType, int stage, bool secondPerson)
{
    (void)secondPerson;
    if (m_nProvince == PROV_NR15) {
        CalculateElectionReturn();
        return 0;
    }
    if (stage < 0 || stage > 6)
        return 0;
    StageContext c;
    // A taxpayer record without its return form opens as read; there is nothing to calculate.
    if (calcStageStart(c) != 0)
        return 0;
    switch (stage) {
    case 0:
        return calcStage0(c, fromInterviewData, triggerType);
    case 1:
        return calcStage1(c, fromInterviewData, triggerType);
    case 2:
        return calcStage2(c);
    case 3:
        return calcStage3(c);
    case 4:
        return calcStage4(c);
    case 5:
        return calcStage5(c);
    default:
        return calcStage6(c);
    }
}

int IndividualTaxData::calcStageStart(StageContext& c)
{
    c.t1 = GetT1();
    if (!c.t1)
        return -1;
    c.sch5 = find<TaxData_Sch5>(*this, 6);
    c.t183 = find<TaxData_T183New>(*this, 96);
    c.t1013 = find<TaxData_T1013New>(*this, 117);

    TaxData_T1New& t1 = *c.t1;
    t1.fld_SinNum = sinDigits(t1.fld_SinNum.value);
    if (!t1.fld_SinNumOfSpouse.IsEmptyIfRemoveBlank())
        t1.fld_SinNumOfSpouse = sinDigits(t1.fld_SinNumOfSpouse.value);

    c.daysInYear = GetDaysInYear(formkit::kTaxYear);
    c.returnDays = t1.GetBankruptDaysInTaxYear();
    c.daysInCanada = t1.shouldProrateAsImmigrant()
                         ? DaysInCanadaInTaxYear(formkit::kTaxYear, t1.fld_DOEntry.value, t1.fld_DODepart.value)
                         : c.daysInYear;
    return 0;
}

// Stage 0: preparation ------------------------------------------------------------------------------

int IndividualTaxData::calcStage0(StageContext& c, bool fromInterviewData, int triggerType)
{
    TaxData_T1New& t1 = *c.t1;
    const int created = PairProvincialForms();
    TakeMaritalChangeDate(fromInterviewData, triggerType);
    m_TaxMgr.setTaxFormInfo(c.t1, c.sch5);
    m_TaxMgr.ExchangeDataBeforeCalc(fromInterviewData, triggerType, c.t1);

    // The spouse's designated amounts of T2205 arrive again with the stage-1 exchange.
    t1.fld_ws_11500.fld_ws_115_T2205 = 0.0;
    t1.fld_ws_129.fld_ws_129_fromT2205 = 0.0;
    t1.fld_ws_13000.fld_ws_130_T2205 = 0.0;

    if (!t1.fld_NotSyncPreparer.isChecked())
        FillPreparerInfo();

    const CString businessName = PreparerSettings::text("BusinessName");
    const CString eFileNumber = PreparerSettings::text("BusinessEFileNum");
    const CString repId = PreparerSettings::text("T1013RepID");
    const CString eFilePassword = PreparerSettings::text("BusinessEFilePassword");
    const CString softwareCode = PreparerSettings::text("SoftwareCode");
    if (TaxData_T183New* t183 = c.t183) {
        t183->fld_bReFile = t1.fld_ReFile.isChecked();
        t183->fld_Email = t1.fld_TPEmail.value;
        t183->fld_BusinessName = businessName;
        if (!eFileNumber.IsEmpty())
            t183->fld_EFileNum = eFileNumber;
        if (!repId.IsEmpty() && t183->fld_RepID.IsEmptyIfRemoveBlank())
            t183->fld_RepID = repId;
        t183->setEFilePassword(eFilePassword);
        t183->fld_SoftwareCode = softwareCode;
    }
    if (auto* t185 = find<TaxData_T185>(*this, 181)) {
        t185->fld_BusinessName = businessName;
        if (!eFileNumber.IsEmpty())
            t185->fld_EFileNum = eFileNumber;
        t185->setEFilePassword(eFilePassword);
        t185->fld_SoftwareCode = softwareCode;
    }
    if (TaxData_T1013New* t1013 = c.t1013) {
        t1013->fld_SoftwareCode = softwareCode + "H";
        t1013->fld_FirstName = t1.fld_FirstName.value;
        t1013->fld_LastName = t1.fld_LastName.value;
        t1013->fld_SIN = t1.fld_SinNum.value;
        t1013->fld_Phone = t1.fld_Phone.value;
        t1013->Calculate();
    }
    if (auto* t1dd = find<CTaxData_T1DD>(*this, 52)) {
        t1.fld_ws460 = t1dd->fld_460.value;
        t1.fld_ws461 = t1dd->fld_461.value;
        t1.fld_ws462 = t1dd->fld_462.value;
    } else {
        t1.fld_ws460.value.Empty();
        t1.fld_ws461.value.Empty();
        t1.fld_ws462.value.Empty();
    }
    if (auto* t1198 = find<TaxData_T1198>(*this, 213)) {
        t1198->fld_Name = fullNameOf(t1);
        t1198->fld_SIN = t1.fld_SinNum.value;
        t1198->Calculate01();
    }
    return created;
}

// Stage 1: forms checked, slips totalled, income forms calculated -------------------------------------

int IndividualTaxData::calcStage1(StageContext& c, bool fromInterviewData, int triggerType)
{
    TaxData_T1New& t1 = *c.t1;
    int result = 0;

    // The non-resident schedules that the jurisdiction calls for, and no others.
    const bool wantsSchAB = m_nProvince == PROV_NR14 || m_nProvince == PROV_NR16;
    const bool wantsSchC = m_nProvince == PROV_NR16;
    if (wantsSchAB)
        GetTaxForm(kSchAB, 0, true);
    else if (CTaxData_Form* f = GetTaxForm(kSchAB, 0, false))
        DeleteForm(f, true, true);
    if (wantsSchC)
        GetTaxForm(kSchC, 0, true);
    else if (CTaxData_Form* f = GetTaxForm(kSchC, 0, false))
        DeleteForm(f, true, true);

    for (TaxFormEntry* e : forms())
        if (e->pForm) {
            e->pForm->ValidateAndCorrect();
            e->pForm->setMainTaxProvince(m_nProvince);
        }
    for (TaxFormEntry* e : slips())
        if (e->pForm)
            e->pForm->ValidateAndCorrect();
    for (TaxDataEntry* e : notes())
        if (e->pObject)
            e->pObject->Calculate02();

    if (const GlobalProvInfoRow* row = GlobalTables::provRow(m_nProvince))
        t1.fld_Province = row->name;

    c.slips.Clear();
    c.slipForms.clear();
    TotalSlipsIfAny(c.slips, c.slipForms, true);
    const SlipTotals& s = c.slips;

    // The first foreign tax credit form takes the slips' foreign amounts; with several forms
    // the person shares them out.
    std::list<TaxData_T2209_2036*> foreign;
    CollectForeignTaxForms(foreign);
    TaxData_T2209_2036* firstForeign = foreign.size() == 1 ? foreign.front() : nullptr;
    if (firstForeign) {
        firstForeign->fld_ws431.fld_ws_1_fromslip = 0.0;
        firstForeign->fld_ws433.fld_ws_nbincome_fromslip = 0.0;
        firstForeign->fld_ws_434.fld_ws_4_fromslip = 0.0;
        firstForeign->fld_ws_439.fld_ws_bsincome_fromslip = 0.0;
    }

    if (!t1.CanClaimSpouse() && !t1.canClaimSch2() && !t1.canClaimT1032())
        t1.clearSpouseInfo();

    // Entries that the slips and the forms below add to.
    t1.fld_ws_10400.fld_ws_104_fromslip_wagelossrep = 0.0;
    t1.fld_ws_10400.fld_ws_104_fromslip_other = 0.0;
    t1.fld_ws_11500.fld_ws_9907 = 0.0;
    t1.fld_ws_11500.fld_ws_115_fromOtherSlip = 0.0;
    t1.fld_ws_13000.fld_ws_fromslip_130 = 0.0;
    t1.fld_206 = 0.0;
    t1.fld_ws_207.fld_ws_207_fromslip = 0.0;
    t1.fld_ws_23200.fld_ws_232_otherslips_forms = 0.0;
    t1.fld_ws_medexp_fromslip = 0.0;
    t1.fld_ws_43700.fld_ws437_otherthan_quebec = 0.0;
    t1.fld_ws_43700.fld_ws_5349 = 0.0;
    t1.fld_ws_43700.fld_ws_5350 = 0.0;
    for (CFloatField* f : {&t1.fld_ws_6782, &t1.fld_ws_6783, &t1.fld_ws_6784, &t1.fld_ws_6786, &t1.fld_ws_67924,
                           &t1.fld_ws_67926, &t1.fld_418})
        *f = 0.0;
    t1.m_dSpouseDeathRRSPIncome = 0.0;
    t1.m_dT4EmploymentIncome = 0.0;
    t1.m_dSlipSelfEmpIncome = 0.0;
    t1.m_dTaxExemptIncomeTotal = 0.0;
    // The statements' supporting amounts of codes 53450, 55070 and 67650.
    t1.m_dCode53450 = 0.0;
    t1.m_dCode55070 = 0.0;
    t1.m_dSupport67650Total = 0.0;
    t1.m_dSupport68080Total = 0.0;
    t1.m_dSupport68100Total = 0.0;
    t1.m_dLPLossCarryForward = 0.0;
    t1.m_bCppSlipFlag = false;

    // The slip totals into the return.
    const double spouseDeathAnnuity = s.Get("T4RSP.16.spouseDeath");
    t1.fld_ws_129.fld_ws_9908 = s.Get("T4RSP.16") + spouseDeathAnnuity;
    t1.fld_ws_31400.fld_ws314_7 = s.Get("T4RSP.16");
    if (t1.GetAge() > 64)
        t1.fld_ws_31400.fld_ws314_7 = t1.fld_ws_31400.fld_ws314_7.value + spouseDeathAnnuity;
    else
        t1.m_dSpouseDeathRRSPIncome = spouseDeathAnnuity;
    t1.fld_ws_11700.fld_UCCB_FromRC62 = s.Get("RC62.10");
    t1.fld_ws_213.fld_ws_213_rc62 = s.Get("RC62.12");
    t1.fld_ws_10400.fld_ws_104_box30_t4 = s.Get("T4.30");
    t1.fld_ws_10400.fld_ws_104_fromslip_wagelossrep = s.Get("T4A.107");
    t1.fld_ws_10400.fld_ws_104_fromslip_other = s.Sum({"T4A.28.L10400", "T4A.118", "T4A.119", "T4A.127", "T4A.132",
                                                        "T4A.152", "T4A.156", "T4A.104.net", "T4PS.35"});
    t1.fld_ws_10400.fld_ws_9916 = s.Get("T4A.box_wageloss_premium_9916");
    // Line 10100 is the employment income of box 14 of all T4 slips.
    t1.m_dT4EmploymentIncome = s.Get("T4.14");
    t1.fld_102 = s.Get("T4.42");
    t1.fld_113 = s.Get("T4AOAS.18");
    t1.fld_ws_11500.fld_115_box16_t4a = s.Get("T4A.16");
    t1.fld_ws_11500.fld_ws_115_fromOtherSlip =
        s.Sum({"T4A.133.65", "T4A.133.under65", "T4A.194.65", "T4A.194.under65", "T4RIF.16.65", "T4RIF.16.under65"});
    t1.fld_11905 = s.Sum({"T4E.36", "T4E.37"});
    // The pension and benefit slips make their lines; without such a slip the typed line stands.
    auto holdsSlip = [this](int type) {
        return std::any_of(slips().begin(), slips().end(), [type](const TaxFormEntry* e) { return e->nType == type; });
    };
    if (holdsSlip(SLIP_T4AP)) {
        t1.fld_114 = s.Get("T4AP.20.net");
        t1.fld_11410 = s.Get("T4AP.16");
    }
    if (holdsSlip(SLIP_T4E))
        t1.fld_119 = s.Get("T4E.net");
    t1.fld_ws_ei_repay_rate = s.Get("T4E.7");
    t1.fld_5065 = s.Get("T4E.17");
    t1.fld_5533 = s.Get("T4E.33");
    t1.fld_125 = s.Get("T4A.131");
    t1.fld_12906 = s.Sum({"T4FHSA.24", "T4FHSA.26", "T4FHSA.28"});
    t1.fld_ws_129.fld_ws_129_otherslip = s.Sum({"T4RSP.18", "T4RSP.20", "T4RSP.22", "T4RSP.26", "T4RSP.28.pos",
                                                "T4RSP.34"});
    double line13000 = s.Sum({"NR4.16", "NR4.26", "T5013.114", "T4ARCA.14", "T4ARCA.16", "T4ARCA.18", "T4ARCA.20"});
    const double trustExcess = s.Get("T3.35") - 10000.0;
    if (counts(trustExcess))
        line13000 += trustExcess;
    t1.fld_ws_13000.fld_ws_fromslip_130 = line13000;
    t1.fld_ws_13000.fld_ws_fromslip_130_crb = s.Get("T4A.202");
    t1.fld_ws_13000.fld_ws_fromslip_130_crcb = s.Get("T4A.204");
    t1.fld_ws_14500.fld_ws_145_slip = s.Get("T5007.11");
    t1.fld_146 = s.Get("T4AOAS.21");
    t1.fld_206 = s.Sum({"T4.52", "T4A.34"});
    t1.fld_ws_207.fld_ws_207_fromslip = s.Sum({"T4.20", "T4A.fn_rpp"});
    t1.fld_20810 = s.Get("PRPP.EmployerAmt");
    t1.fld_ws_212.fld_ws_212fromT4 = s.Get("T4.44");
    t1.fld_ws_23200.fld_ws_232_5351 = s.Get("T4AOAS.20");
    t1.fld_ws_23200.fld_ws_232_5479 = s.Get("T4E.30");
    t1.fld_ws_23200.fld_ws_232_otherslips_forms = s.Get("T4A.201");
    t1.fld_244 = s.Get("T4.43");
    t1.fld_ws_24900.fld_ws_249_from_slip = s.Sum({"T4.39", "T4.41", "T4.91", "T4.92"});
    t1.fld_ws_25100.fld_251_fromslip = s.Get("T5013.109");
    t1.fld_ws_25600.fld_ws256_from_slipT4Ebox21 = s.Get("T4E.21");
    t1.fld_31205 = s.Get("T4.55");
    t1.fld_ws_medexp_fromslip = s.Sum({"T4.85", "T4A.135"});
    t1.fld_418 = s.Get("T5006.11");
    t1.fld_6820 = s.Get("T5006.11");
    t1.fld_ws_43700.fld_ws_5349 = s.Sum({"T4.tax_quebec", "T4RIF.qc_tax"});
    t1.fld_ws_43700.fld_ws437_otherthan_quebec =
        s.Sum({"T4.22", "T4A.22", "T4AP.22", "T4AOAS.22", "T4RIF.28", "T4E.23", "T4E.24", "T4RSP.30", "T5013.168",
               "T4ARCA.22"});
    t1.fld_456 = s.Get("T3.38");
    t1.fld_ws_24900.fld_ws_249_from_T1212 = 0.0;
    if (firstForeign) {
        firstForeign->fld_ws431.fld_ws_1_fromslip = s.Sum({"T3.34", "T5.16", "T4PS.39"});
        firstForeign->fld_ws433.fld_ws_nbincome_fromslip = s.Sum({"T3.25", "T5.15"});
        firstForeign->fld_ws_434.fld_ws_4_fromslip = s.Get("T3.33");
        firstForeign->fld_ws_439.fld_ws_bsincome_fromslip = s.Get("T3.24");
    }
    if (!slips().empty())
        t1.fld_bIndianAct = s.m_bTaxExemptIndian != 0;

    // The pension plan the slips contribute to, and its form.
    if (counts(s.Get("T4.17")) || counts(s.Get("T4.17A")) || counts(s.Get("T4.26.QCnoCPP")))
        m_nPensionPlanKind = 2;
    else if (counts(s.Get("T4.16")) || counts(s.Get("T4.16A")) || counts(s.Get("T4.26.other")))
        m_nPensionPlanKind = 1;
    else
        m_nPensionPlanKind = 0;
    if (EnsurePensionPlanForm(m_nPensionPlanKind))
        ++result;
    TakeSlipsIntoSchedules(s);
    TakeSlipsIntoDeductionForms(s, s.GetT4Count() > 0);

    // The pensioner's eligible pension from the slips, for a pensioner over 64.
    if (auto* t1032 = find<TaxData_T1032_New>(*this, 118))
        if (!slips().empty() && t1.GetAge() > 64 && t1032->fld_IsPensioner.value == TaxData_T1032_New::RolePensioner)
            t1032->fld_ws_68020.fld_6802 = s.Sum({"T4A.16", "T4RIF.16.65"});

    CalculatePensionSplit();

    if (fromInterviewData) {
        for (TaxDataEntry* e : wizards())
            if (e->pObject)
                e->pObject->Calculate02();
        TakeInterviewData(triggerType);
    }

    t1.fld_DiscounterNumber.value.Empty();
    if (auto* rc71 = find<CTaxData_RC71>(*this, 53)) {
        const CString code = PreparerSettings::text("DiscounterCode");
        if (!code.IsEmpty())
            rc71->fld_DiscounterInfo = CString("Discounter: ") + code;
    }

    t1.CalculateLine213ByWorkSheet();

    if (auto* t1212 = find<TaxData_T1212New>(*this, 18)) {
        t1212->Calculate01();
        t1.fld_ws_24900.fld_ws_249_from_T1212 = t1212->getF67910();
    }
    if (auto* t2043 = find<TaxData_T2043>(*this, 193)) {
        t2043->Calculate01();
        t1.fld_47556 = t2043->getAmount();
    } else {
        t1.fld_47556 = 0.0;
    }

    // Rental statements: each gets the taxpayer's identification, is calculated and goes to
    // the gross and net rental lines and the supporting amounts.
    t1.fld_160 = 0.0;
    t1.fld_126 = 0.0;
    for (TaxData_T776New* st : findAll<TaxData_T776New>(*this, TaxData_T776New::kFormId)) {
        st->fld_name = fullNameOf(t1);
        st->fld_SIN = t1.fld_SinNum.value;
        st->Calculate01();
        t1.fld_160 = t1.fld_160.value + st->fld_property_total_income.value;
        t1.fld_126 = t1.fld_126.value + st->fld_9946.value;
        t1.m_dLPLossCarryForward += st->fld_5354.value;
        t1.m_dSupport67650Total += st->fld_6765.value;
        t1.fld_ws_6783 = t1.fld_ws_6783.value + st->fld_6783.value;
    }

    // The AgriStability and AgriInvest statements, then the farming statements: each gets the
    // taxpayer's identification, is calculated and goes to the gross and net farming lines
    // (through the T1139 reconciliation when it is included) and the supporting amounts.
    t1.fld_168 = 0.0;
    double farmingTotal = CalculateT1163Statements();
    t1.m_bT1139 = false;
    t1.m_dT1139AddBusiIncome = 0.0;
    t1.m_dT1139LastYearAddBusiIncome = 0.0;
    const std::list<TaxData_T2042New*> farms = findAll<TaxData_T2042New>(*this, TaxData_T2042New::kFormId);
    t1.m_nFarmCount += int(farms.size());
    for (TaxData_T2042New* st : farms) {
        st->fld_name = fullNameOf(t1);
        st->fld_SIN = t1.fld_SinNum.value;
        st->Calculate01();
        t1.fld_168 = t1.fld_168.value + st->fld_inc_34.value;
        const T1139Fields& r = st->t1139;
        if (!r.fld_bT1139.isChecked()) {
            farmingTotal += st->fld_9946.value;
        } else {
            t1.m_bT1139 = true;
            const bool part5 = r.fld_ws_iPart1.value == 2;
            farmingTotal += part5 ? r.fld_5_k.value : r.fld_Part4_G.value;
            t1.m_dT1139AddBusiIncome += part5 ? r.fld_5_h.value : r.fld_AddBusiIncome.value;
            t1.m_dT1139LastYearAddBusiIncome += part5 ? r.fld_5_j.value : r.fld_Part4_F.value;
            st->t1139.fld_t1139_name = fullNameOf(t1);
        }
        addSupportingAmounts(t1, *st);
    }
    // The year's farm loss before any restriction: the section 31 election and its checks
    // look at it.
    t1.m_dActualFarmingLoss = std::min(0.0, farmingTotal);
    // Restricted farm losses: with the section 31 election the loss is limited.
    if (farmingTotal <= -2500.0 - 0.009 && t1.fld_ws141_farmincome_section31.isChecked()) {
        if (farmingTotal <= -32500.0) {
            t1.fld_141 = -17500.0;
        } else {
            t1.fld_141 = farmingTotal;
            const double limited = -((-farmingTotal - 2500.0) * 0.5 + 2500.0);
            if (limited > t1.fld_141.value)
                t1.fld_141 = limited;
        }
    } else {
        t1.fld_ws141_farmincome_section31 = false;
        t1.fld_141 = farmingTotal;
    }
    for (CFloatField* f : {&t1.fld_170, &t1.fld_143, &t1.fld_162, &t1.fld_135, &t1.fld_164, &t1.fld_137, &t1.fld_166,
                           &t1.fld_139, &t1.fld_ws_PlacementAgency_Income})
        *f = 0.0;

    // Fishing statements: the gross and net fishing lines and the supporting amounts.
    const std::list<TaxData_T2121New*> fishing = findAll<TaxData_T2121New>(*this, TaxData_T2121New::kFormId);
    t1.m_nFishingCount = int(fishing.size());
    t1.m_dFishingT4NetIncome = 0.0;
    for (TaxData_T2121New* st : fishing) {
        st->fld_name = fullNameOf(t1);
        st->fld_SIN = t1.fld_SinNum.value;
        st->Calculate01();
        t1.fld_170 = t1.fld_170.value + st->fld_inc_a.value;
        t1.fld_143 = t1.fld_143.value + st->fld_9946.value;
        if (st->fld_ws_T4SlipIssued.isChecked())
            t1.m_dFishingT4NetIncome += st->fld_9946.value;
        addSupportingAmounts(t1, *st);
    }

    // Business, professional and commission statements, the commission ones first: each gets
    // the taxpayer's identification, is calculated and goes to its pair of return lines.
    for (int type : {int(TaxData_T2125_New::kCommissionFormId), int(TaxData_T2125_New::kBusinessFormId)}) {
        for (TaxData_T2125_New* st : findAll<TaxData_T2125_New>(*this, type)) {
            st->fld_name = fullNameOf(t1);
            st->fld_SIN = t1.fld_SinNum.value;
            st->m_taxpayerPostCode = t1.fld_PostCode.value;
            st->Calculate01();
            CFloatField* gross = nullptr;
            CFloatField* net = nullptr;
            if (st->isCommission()) {
                gross = &t1.fld_166;
                net = &t1.fld_139;
            } else if (st->fld_IsBusiOrProf.value == 0) {
                gross = &t1.fld_162;
                net = &t1.fld_135;
            } else if (st->fld_IsBusiOrProf.value == 1) {
                gross = &t1.fld_164;
                net = &t1.fld_137;
            }
            const double netIncome = st->netIncomeForReturn();
            if (gross) {
                *gross = gross->value + st->fld_8299.value;
                *net = net->value + netIncome;
            }
            if (st->fld_bPlacementAgencyIncome.isChecked())
                t1.fld_ws_PlacementAgency_Income = t1.fld_ws_PlacementAgency_Income.value + netIncome;
            if (const DataWST2125Busi* ws = st->incomeWorksheetInUse()) {
                t1.m_dCode53450 += ws->fld_ws_5345.value;
                t1.m_dCode55070 += ws->fld_ws_5507.value;
                t1.m_dSupport67650Total += ws->fld_ws_6765.value;
            }
        }
    }

    CalculateCapitalGains(s);

    if (auto* t2205 = find<CTaxData_T2205>(*this, 124)) {
        t2205->fld_FullName = fullNameOf(t1);
        t2205->fld_TaxYear = "2025";
        t2205->Calculate01();
    }
    return result;
}

// Slip totals -----------------------------------------------------------------------------------------

void IndividualTaxData::TotalSlips(SlipTotals& totals, std::set<int>& required, bool createForms)
{
    const TaxData_T1New* t1 = GetT1();
    SlipTotals::Person person;
    if (t1) {
        person.sixtyFiveOrOver = t1->IsAgeNotUnder65();
        person.age = t1->GetAge();
    }
    // A query leaves every slip as it is.
    if (createForms) {
        for (TaxFormEntry* e : slips())
            if (e->pForm) {
                if (auto* pension = dynamic_cast<TaxData_Slip_T4AP*>(e->pForm); pension && t1)
                    pension->m_iTaxpayerAge = person.age;
                e->pForm->Calculate02();
            }
    }
    bool hasT4 = false;
    for (const TaxFormEntry* e : slips())
        if (e->pForm) {
            totals.AddSlip(e->nType, *e->pForm, person);
            hasT4 = hasT4 || e->nType == 1;
        }
    totals.Finish();
    for (const SlipTotals::RequiredForm& rule : totals.RequiredForms(hasT4)) {
        if (createForms)
            for (int type : rule.create)
                FindFormEntry(type, 0, true);
        required.insert(rule.require);
    }
}

void IndividualTaxData::TotalSlipsIfAny(SlipTotals& totals, std::set<int>& required, bool createForms)
{
    if (!slips().empty())
        TotalSlips(totals, required, createForms);
}
