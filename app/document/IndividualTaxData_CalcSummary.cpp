// After the calculation of a person: the return summary with the child benefit estimate and
// the managers' benefits, and the minimum-tax supporting lines.
#include "CTaxData_T1DD.h"
#include "DependantInfoStruct.h"
#include "EstimateChildBenefit.h"
#include "FieldNamePairs.h"
#include "FormkitClock.h"
#include "FormkitFunctions.h"
#include "IndividualTaxData_CalcContext.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T691New.h"
#include "TaxData_T1ANew.h"
#include "TaxData_WS_D1.h"
#include <QDate>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

using calc::counts;
using calc::find;
using calc::nonZero;

namespace {

constexpr double kRrspRate = 0.18;
constexpr double kRrspMaximum = 33810.0;

void setAmount(CTaxData_Form& form, const char* name, double value)
{
    if (auto* f = dynamic_cast<CFloatField*>(form.findField(name)))
        f->value = value;
}

// Summary lines named field_<suffix> take the return lines fld_<suffix>.
const char* const kLineSuffixes[] = {
    "101",   "102",   "104",   "113",   "114",   "115",   "119",   "121",   "122",   "125", "160", "126",
    "127",   "129",   "12905", "12906", "130",   "162",   "135",   "164",   "137",   "166", "139", "168",
    "141",   "170",   "143",   "144",   "145",   "146",   "147",   "150",   "206",   "207", "208", "20805",
    "212",   "213",   "214",   "215",   "21699", "219A",  "219",   "21999", "220",   "221", "222", "22215",
    "224",   "229",   "231",   "232",   "233",   "234",   "235",   "236",   "244",   "249", "250", "251",
    "252",   "253",   "254",   "255",   "256",   "257",   "260",   "420",   "421",   "422", "428", "432",
    "435",   "437",   "438",   "439",   "440",   "441",   "448",   "450",   "452",   "453", "454", "456",
    "457",   "468",   "469",   "476",   "479",   "482",   "483",   "465",   "466",
};

// Summary lines that take a return line of another name.
const std::pair<const char*, const char*> kRenamedLines[] = {
    {"field_152", "fld_11410"},
    {"field_116", "fld_PensionSplitInc"},
    {"field_117", "fld_UUCB"},
    {"field_120", "fld_12000"},
    {"field_180", "fld_12010"},
    {"field_156", "fld_12799"},
    {"field_128", "fld_12800"},
    {"field_210", "fld_PensionSplitDeduction"},
    {"field_217", "fld_21700"},
    {"field_430", "fld_42120"},
    {"fld_TotalPayable", "fld_435"},
    {"TaxRefund", "fld_484"},
    {"TaxBalanceDue", "fld_485"},
};

// Credit lines: same name on both forms, then the renamed ones.
const char* const kCreditLines[] = {
    "fld_300", "fld_301", "fld_303", "fld_308", "fld_310", "fld_312", "fld_31285", "fld_313", "fld_314",
    "fld_316", "fld_317", "fld_CAN_emp_amt", "fld_318", "fld_319", "fld_323", "fld_324", "fld_326", "fld_332",
    "fld_335", "fld_338", "fld_349", "fld_350", "fld_409", "fld_410", "fld_412", "fld_413", "fld_414", "fld_431",
    "fld_433",
};
const std::pair<const char*, const char*> kRenamedCredits[] = {
    {"fld_304", "fld_30425"}, {"fld_305", "fld_30400"}, {"fld_367", "fld_30500"}, {"fld_307", "fld_30450"},
    {"fld_369", "fld_31270"}, {"fld_330", "fld_33099"}, {"fld_331", "fld_33199"}, {"fld_424", "fld_40424"},
    {"fld_425", "fld_40425"}, {"fld_427", "fld_40427"},
};

// Summary lines that take lines of Schedules 7, 9 and 11 (the summary's name, the schedule's).
const std::pair<const char*, const char*> kSch7Lines[] = {
    {"fld_240", "fld_240"}, {"fld_245", "fld_245"}, {"fld_246", "fld_246"}, {"fld_247", "fld_247"},
    {"fld_262", "fld_262"}, {"fld_263", "fld_263"}, {"fld_unused_RRSP", "fld_Unused"},
    {"fld_259", "fld_259"}, {"fld_264", "fld_264"},
};
const std::pair<const char*, const char*> kSch9Lines[] = {
    {"fld_337", "fld_337"}, {"fld_339", "fld_339"}, {"fld_340", "fld_34000"}, {"fld_342", "fld_34200"},
};
const std::pair<const char*, const char*> kSch3Lines[] = {
    {"fld_106", "fld_106"},       {"fld_107", "fld_107"},         {"fld_109", "fld_109"},
    {"fld_110", "fld_110"},       {"fld_123", "fld_123"},         {"fld_124", "fld_124"},
    {"fld_154", "fld_154"},       {"fld_155", "fld_155"},         {"fld_131", "fld_13199"},
    {"fld_132", "fld_13200"},     {"fld_136", "fld_13599"},       {"fld_138", "fld_13800"},
    {"fld_151", "fld_15199"},     {"fld_153", "fld_15300"},       {"fld_158", "fld_158_netgain"},
    {"fld_159", "fld_159_netgain"}, {"fld_161", "fld_16100"},     {"fld_174", "fld_17400"},
    {"fld_176", "fld_17600"},     {"fld_178", "fld_17800"},
};
// The loss carryback request's applied amounts.
const std::pair<const char*, const char*> kT1ALines[] = {
    {"fld_6625", "fld_6625"}, {"fld_6626", "fld_6626"}, {"fld_6627", "fld_6627"}, {"fld_6630", "fld_6630"},
    {"fld_6631", "fld_6631"}, {"fld_6632", "fld_6632"}, {"fld_6642", "fld_6642"}, {"fld_6643", "fld_6643"},
    {"fld_6644", "fld_6644"}, {"fld_6648", "fld_6648"}, {"fld_6649", "fld_6649"}, {"fld_6650", "fld_6650"},
    {"fld_6636", "fld_66360"}, {"fld_6637", "fld_66370"}, {"fld_6638", "fld_66380"},
};
const std::pair<const char*, const char*> kSch11Lines[] = {
    {"fld_327", "fld_transferamt"}, {"fld_Tuition_Unused_Fed", "fld_carryforward"},
};

// Copies a schedule's block into the summary; without the schedule the block is 0.
template <size_t N>
void copyBlock(CTaxData_Form& summary, const CTaxData_Form* schedule,
               const std::pair<const char*, const char*> (&lines)[N])
{
    for (const auto& line : lines) {
        CField* to = summary.findField(line.first);
        if (!to)
            continue;
        if (const CField* from = schedule ? schedule->findField(line.second) : nullptr)
            to->copyValueFrom(*from);
        else
            to->resetToDefault();
    }
}

// Blocks of forms this version has no class for: the summary shows 0 for them.
const char* const kAbsentFormLines[] = {
    // The line of Schedule 3 the summary keeps at 0
    "fld_173",
    // Lines the summary keeps beside the Schedule 7 and 11 blocks
    "fld_371", "fld_373", "fld_167", "fld_169", "fld_133", "fld_148", "fld_443", "fld_446",
    // Others
    "fld_31350", "fld_T1M_CarryForward", "fld_463", "field_209", "field_248", "field_licensed_260", "field_449",
    "fld_5229",
};

// Whether a summary field is one of the provincial blocks the managers fill.
bool isProvincialBlock(const CString& name)
{
    const std::string& n = name.toStdStringUTF8();
    if (n.size() != 8 || n.compare(0, 4, "fld_") != 0)
        return false;
    int code = 0;
    for (size_t i = 4; i < n.size(); ++i) {
        if (n[i] < '0' || n[i] > '9')
            return false;
        code = code * 10 + (n[i] - '0');
    }
    return (code >= 5600 && code <= 5614) || (code >= 5804 && code <= 5920) || (code >= 6033 && code <= 6384)
           || code == 6881;
}

} // namespace

void IndividualTaxData::CalcBenefit(bool coupled, IndividualTaxData*)
{
    TaxData_T1New* t1 = GetT1();
    TaxData_T1KSNew* summary = GetSummary();
    if (t1 && summary)
        m_TaxMgr.CalcBenefit(coupled, t1, summary);
}

void IndividualTaxData::AfterCalculate(bool first, IndividualTaxData* other)
{
    TaxData_T1KSNew* summary = GetSummary();
    if (!summary)
        return;
    TaxData_T1New* t1 = GetT1();

    // A password typed on the summary protects the whole return. Only its hash is kept: the
    // text leaves the summary at once.
    if (first && !summary->fld_ws_savePassword.IsEmpty()) {
        const CString password = summary->fld_ws_savePassword.value;
        SetReturnPassword(password);
        summary->fld_ws_savePassword.value.Empty();
        if (other) {
            other->SetReturnPassword(password);
            if (TaxData_T1KSNew* otherSummary = other->GetSummary())
                otherSummary->fld_ws_savePassword.value.Empty();
        }
    }

    if (t1) {
        summary->fld_iTaxProv = m_nProvince;
        CString fullName;
        t1->ConstructFullName(fullName);
        CString address;
        t1->GetFullAddressWithoutPostcode(0, address);
        summary->FirstName = t1->fld_FirstName.value;
        summary->LastName = t1->fld_LastName.value;
        summary->FullName = fullName;
        summary->field_TP_name2 = fullName;
        summary->field_TP_name = fullName;
        summary->fld_Phone = t1->fld_Phone.value;
        summary->Addr = address;
        summary->Careof.value.Empty();
        summary->LargerPOBox = t1->fld_LargerPOBox.value;
        summary->LargerCity = t1->fld_LargerCity.value;
        summary->Province = t1->fld_Province.value;
        summary->PostCode = t1->fld_PostCode.value;
        summary->fld_SIN = t1->fld_SinNum.value;
        summary->nLanguage = t1->fld_nLanguage.value;
        summary->DOD = t1->fld_DOD.value;
        summary->nMaritalStatus = t1->fld_nMaritalStatus.value;
        summary->SinNumOfSpouse = t1->fld_SinNumOfSpouse.value;
        summary->FirstNameSpouse = t1->fld_FirstNameOfSpouse.value;
        summary->EFileNumber = t1->fld_EfilerID.value;
        summary->EFileConfirmation = t1->fld_ConfirmCode.value;
        summary->DOB = t1->fld_DOB.value;
        summary->bSpouseSelfEmp = t1->fld_bSpouseSelfEmp.isChecked();
        summary->m_bMarritalChange = t1->fld_m_bMarritalChange.isChecked();
        summary->SpouseDOB = t1->fld_DOBSpouse.value;
        summary->nForeignProperty = t1->fld_nForeignProperty.value;
        summary->nElectoral = t1->fld_nElectoral.value;
        summary->m_iSameNameAddrAsLastYear = t1->fld_m_iSameNameAddrAsLastYear.value;
        summary->m_bRefundTransfer = t1->fld_m_bRefundTransfer.isChecked();
        summary->field_taxyear = "2025";
        static FieldNamePairs returnLines = [] {
            std::vector<std::pair<std::string, std::string>> names;
            for (const char* suffix : kLineSuffixes)
                names.emplace_back(std::string("field_") + suffix, std::string("fld_") + suffix);
            for (const auto& pair : kRenamedLines)
                names.emplace_back(pair.first, pair.second);
            return FieldNamePairs(std::move(names));
        }();
        returnLines.copy(*summary, *t1);
        summary->SpouseIncomeLine236 = t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value;
        summary->SpouseIncomeLine260 = t1->fld_ws_spouseinc.fld_SpouseIncomeLine260.value;
        summary->fld_5230 = t1->fld_ws_spouseinc.fld_5230.value;
        summary->fld_profname = t1->fld_profname.value;
        summary->field_preparer = t1->fld_profname.value;
        summary->fld_profphone = t1->fld_profphone.value;
        summary->fld_profaddr1 = t1->fld_profaddr1.value;
        summary->fld_profaddr2 = t1->fld_profaddr2.value;

        summary->IsRefund = !counts(t1->fld_483.value);
        summary->field_taxrate =
            nonZero(t1->fld_150.value) ? t1->fld_435.value / t1->fld_150.value * 100.0 : 0.0;

        const double earned = t1->fld_101.value + t1->fld_104.value + t1->fld_122.value + t1->fld_126.value
                              + t1->fld_12800.value + t1->fld_135.value + t1->fld_137.value + t1->fld_139.value
                              + t1->fld_141.value + t1->fld_143.value - t1->fld_220.value;
        const double limit = earned < 0.0 ? 0.0 : std::min(earned * kRrspRate, kRrspMaximum);
        summary->fld_RRSP_Limit_NextYear = std::max(0.0, limit - t1->fld_206.value);

        // The net capital loss to carry forward: the loss carryback request's when the return
        // has one, else Schedule 3's.
        summary->fld_CapitalLoss = 0.0;
        if (const auto* sch3 = find<TaxData_Sch3>(*this, 4)) {
            const CTaxData_Form* carryback = GetTaxForm(39, 0, false);
            const CField* loss = carryback ? carryback->findField(CString("fld_CapLossFrwd")) : nullptr;
            const auto* carried = dynamic_cast<const CFloatField*>(loss);
            if (carried)
                summary->fld_CapitalLoss = carried->value;
            else if (sch3->fld_19900.value < 0.009)
                summary->fld_CapitalLoss = -sch3->fld_19900.value;
        }
    } else {
        summary->resetT1Part();
    }

    summary->fld_GST_credit = 0.0;
    summary->fld_TrilliumBenefit = 0.0;
    summary->fld_ProvChildBenefit = 0.0;
    summary->fld_cai_quarter = 0.0;
    if (summary->fld_CCTB_switch.isChecked()) {
        summary->fld_CCTB = 0.0;
    } else {
        const DependantInfoStruct* deps = m_pDepInfo;
        double familyIncome = 0.0;
        if (t1) {
            familyIncome = t1->fld_236.value + t1->fld_ws_23200.fld_ws232_RDSP_repayment.value - t1->fld_125.value;
            if (HasSpouse())
                familyIncome += t1->fld_ws_spouseinc.fld_SpouseIncomeLine236.value + t1->fld_spouse_RDSP_repayment.value
                                - t1->fld_spouse_RDSP_income.value;
        }
        summary->fld_CCTB = double(EstimateChildBenefit(
            m_nProvince, deps ? deps->GetDepChildrenNumberBetweenAges(0, 5) : 0,
            deps ? deps->GetDepChildrenNumberBetweenAges(6, 17) : 0,
            deps ? deps->GetInfirmDependentNumberUnderAge18() : 0, familyIncome));
    }
    CalcBenefit(false, other);

    if (t1) {
        static FieldNamePairs creditLines = [] {
            std::vector<std::pair<std::string, std::string>> names;
            for (const char* name : kCreditLines)
                names.emplace_back(name, name);
            for (const auto& pair : kRenamedCredits)
                names.emplace_back(pair.first, pair.second);
            return FieldNamePairs(std::move(names));
        }();
        creditLines.copy(*summary, *t1);
    }

    if (auto* sch2 = find<TaxData_Sch2>(*this, 3)) {
        summary->fld_351 = sch2->fld_351.value;
        summary->fld_353 = sch2->fld_35200.value;
        summary->fld_355 = sch2->fld_355.value;
        summary->fld_357 = sch2->fld_357.value;
        summary->fld_360 = sch2->fld_360.value;
        summary->fld_361 = sch2->fld_35300.value;
    } else {
        for (const char* name : {"fld_351", "fld_353", "fld_355", "fld_357", "fld_360", "fld_361"})
            setAmount(*summary, name, 0.0);
    }
    for (const char* name : kAbsentFormLines)
        setAmount(*summary, name, 0.0);
    copyBlock(*summary, find<TaxData_Sch3>(*this, 4), kSch3Lines);
    copyBlock(*summary, find<TaxData_Sch7>(*this, 7), kSch7Lines);
    copyBlock(*summary, find<TaxData_Sch9>(*this, 9), kSch9Lines);
    auto* sch11 = find<TaxData_Sch11>(*this, 11);
    copyBlock(*summary, sch11, kSch11Lines);
    setAmount(*summary, "fld_320", sch11 ? sch11->getF59140() : 0.0);
    auto* t1a = find<TaxData_T1ANew>(*this, TaxData_T1ANew::kFormId);
    copyBlock(*summary, t1a, kT1ALines);
    if (t1a)
        summary->fld_6655 = FormkitClock::currentDate();
    else
        summary->fld_6655.Clear();
    if (auto* t1dd = find<CTaxData_T1DD>(*this, 52)) {
        summary->fld_460 = t1dd->fld_460.value;
        summary->fld_461 = t1dd->fld_461.value;
        summary->fld_462 = t1dd->fld_462.value;
    } else {
        summary->fld_460.value.Empty();
        summary->fld_461.value.Empty();
        summary->fld_462.value.Empty();
    }
    summary->fld_471.value.Empty();
    summary->fld_472.value.Empty();
    summary->fld_473.value.Empty();
    for (CField* f : summary->fields())
        if (isProvincialBlock(f->name())) {
            if (auto* amount = dynamic_cast<CFloatField*>(f))
                amount->value = 0.0;
            else if (auto* number = dynamic_cast<CIntField*>(f))
                number->value = 0;
        }
    summary->fld_6326 = -1;

    auto* t2203 = find<TaxData_T2203>(*this, 156);
    if (t2203)
        t2203->initAmounts();
    m_TaxMgr.UpdateT1KST2203(summary, t2203, GetSch5(), find<TaxData_Sch9>(*this, 9));
    if (t2203 && t1)
        t2203->fld_total_tax = t1->fld_428.value;
    summary->Calculate01();
}

void IndividualTaxData::MarkMinimumTaxLines()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    auto* t691 = find<TaxData_T691New>(*this, 31);
    const auto* wsD1 = find<TaxData_WS_D1>(*this, TaxData_WS_D1::kFormId);
    const bool chargedDividends = wsD1 && wsD1->fld_charge_1.value >= 0.009;
    const double rental = t1->fld_126.value;
    const bool line6783 = (counts(rental) && chargedDividends) || rental <= -0.009
                          || (!nonZero(rental) && nonZero(t1->fld_160.value));
    if (line6783) {
        if (!t691) {
            if (!nonZero(t1->fld_ws_6783.value))
                t1->fld_ws_6783 = 1.0;
            return;
        }
        if (!nonZero(t691->fld_6783.value))
            t691->fld_t1con_6783 = 1.0;
    }
    if (!t691)
        return;
    if ((counts(t1->fld_232.value - t1->fld_ws_23200.fld_ws232_RDSP_repayment.value) || t1->fld_221.value > 0.99999999)
        && !nonZero(t691->fld_6782.value))
        t691->fld_t1con_6782 = 1.0;
}
