// Validation of one person: the messages of every slip and form, then the checks across forms
// that no single form can make, with the province managers' messages among them. Nothing in
// the return changes: forms are only looked up, slip totals are taken without creating forms.
#include "DependantInfoStruct.h"
#include "FormFieldsByName.h"
#include "FormkitValidators.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "PreparerSettings.h"
#include "SlipTotals.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_RC381.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1172New.h"
#include "TaxData_T5004.h"
#include "TaxData_T691New.h"
#include "TaxData_T936New.h"
#include "TaxFormEntry.h"
#include "ValidationGroup.h"
#include "ValidationModes.h"
#include <QDate>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

using FormFieldsByName::flag;
using FormFieldsByName::number;

constexpr double kTolerance = 0.009;
constexpr int kYear = formkit::kTaxYear;

bool isZero(double a) { return std::fabs(a) < kTolerance; }
bool present(double a) { return !isZero(a); }
bool atLeastTolerance(double a) { return a >= kTolerance; }
bool exceeds(double a, double b) { return a - b >= kTolerance; }

// Form ids of the checks.
enum FormId : int {
    kSch2 = 3,
    kSch3 = 4,
    kSch5 = 6,
    kSch7 = 7,
    kSch9 = 9,
    kSch11 = 11,
    kT776 = 12,
    kT778 = 13,
    kT929 = 14,
    kT1163 = 15,
    kT1172 = 17,
    kT1212 = 18,
    kT2042 = 21,
    kT2204 = 23,
    kT1206 = 29,
    kT691 = 31,
    kT936 = 32,
    kT2017 = 37,
    kT2222 = 49,
    kT5004 = 55,
    kT777 = 59,
    kTL2 = 92,
    kT183 = 96,
    kFarmForm109 = 109,
    kT1170 = 113,
    kT1032 = 118,
    kSch6 = 119,
    kT2125 = 125,
    kT2125Commission = 131,
    kSch13 = 139,
    kT2091 = 147,
    kRC381 = 148,
    kRC383 = 149,
    kSch8 = 150,
    kT2091Other = 160,
    kT90 = 171,
    kT777S = 179,
    kT2043 = 193
};

enum SlipKind : int { kSlipT4 = 1, kSlipT5 = 8, kSlipT3 = 9, kSlipT5013 = 13 };

// The T1's choice of pension plan, as the calculation recorded it.
enum PensionPlanKind : int { kNoPensionPlan = 0, kCanadaPensionPlan = 1, kQuebecPensionPlan = 2 };

class PersonForms {
public:
    explicit PersonForms(const IndividualTaxData& person) : m_person(person) {}
    // The first form of the type in list order, null when none.
    CTaxData_Form* first(int type) const
    {
        for (const TaxFormEntry* e : m_person.forms())
            if (e->nType == type)
                return e->pForm;
        return nullptr;
    }
    template <class Form>
    Form* typed(int type) const
    {
        return qobject_cast<Form*>(first(type));
    }
    bool has(int type) const { return m_person.HasForm(type); }
    int count(int type) const { return m_person.CountFormsOfType(type); }
    bool hasSlip(int kind) const
    {
        for (const TaxFormEntry* e : m_person.slips())
            if (e->nType == kind)
                return true;
        return false;
    }

private:
    const IndividualTaxData& m_person;
};

// The income-kind predicates the checks need.
bool hasFarmingIncome(const PersonForms& f) { return f.has(kT2042) || f.has(kT1163) || f.has(kFarmForm109); }
bool hasRentalIncome(const PersonForms& f) { return f.has(kT776); }

bool isNewImmigrant(const TaxData_T1New& t1)
{
    return t1.IsImmigrant() && t1.fld_DOEntry.value != QDate(kYear, 1, 1);
}

} // namespace

void IndividualTaxData::Validate(int flags, std::list<ValidationGroup>& groups)
{
    if (GetProvince() == PROV_NR15)
        return;

    const unsigned char mode = static_cast<unsigned char>(flags);
    for (TaxFormEntry* e : m_SlipList) {
        ValidationGroup group(ValidationGroup::Slip, e->nType);
        if (e->pForm)
            e->pForm->Validate(mode, group.messages);
        if (!group.messages.empty())
            groups.push_back(std::move(group));
    }

    TaxData_T1New* t1 = GetT1();
    const bool bankrupt = t1 && t1->IsBankrupt();
    for (TaxFormEntry* e : m_FormList) {
        // A bankrupt person's statements are filed by the trustee, except the principal
        // residence forms.
        if (bankrupt && IsSFDForm(e->nType) && e->nType != kT2091 && e->nType != kT2091Other)
            continue;
        ValidationGroup group(ValidationGroup::Form, e->nType);
        if (e->pForm)
            e->pForm->Validate(mode, group.messages);
        if (!group.messages.empty())
            groups.push_back(std::move(group));
    }

    ValidationGroup ret(ValidationGroup::Return, 0);
    const PersonForms f(*this);
    const bool efile = ValidationModes::has(flags, ValidationModes::kEfile);

    // Slips and the e-filer's settings.
    const auto slipWithZeroShare = [this](int kind) {
        for (const TaxFormEntry* e : m_SlipList)
            if (e->nType == kind && isZero(number(e->pForm, "box_percent")))
                return true;
        return false;
    };
    if (slipWithZeroShare(kSlipT3))
        ret.AppendMessage("There is a T3 slip which has sharing percentage set to 0. Please correct the sharing "
                          "percentage or remove the T3 slip.");
    if (slipWithZeroShare(kSlipT5))
        ret.AppendMessage("There is a T5 slip which has sharing percentage set to 0. Please correct the sharing "
                          "percentage or remove the T5 slip.");
    for (const TaxFormEntry* e : m_SlipList)
        if (e->nType == kSlipT5013 && FormFieldsByName::text(e->pForm, "box_partnershipID").GetLength() <= 8
            && FormFieldsByName::text(e->pForm, "box_taxshelterID").GetLength() <= 5)
            ret.AppendMessage("Please complete partnership ID and/or tax shelter ID in T5013 slip.");
    if (efile && !f.has(kT183))
        ret.AppendMessage("Add form T183 - Information Return of Electronic Filing, to the tax return.");
    if (efile && CString(PreparerSettings::text("BusinessEFileNum")).Trim().GetLength() != 5)
        ret.AppendMessage("EFILER ID is missing or invalid in preference settings by menu Start | Preference.");
    if (efile && CString(PreparerSettings::text("BusinessEFilePassword")).Trim().GetLength() <= 6)
        ret.AppendMessage("EFILER password is missing or invalid in preference settings by menu Start | Preference.");

    // The other checks read the return form.
    if (!t1) {
        if (!ret.messages.empty())
            groups.push_back(std::move(ret));
        return;
    }

    // Slip totals without creating forms or recalculating slips.
    SlipTotals totals;
    std::set<int> requiredForms;
    TotalSlipsIfAny(totals, requiredForms, false);

    const TaxData_T1New& r = *t1;
    const int age = r.GetAge();
    const bool newImmigrant = isNewImmigrant(r);
    const int pensionPlan = m_nPensionPlanKind;
    auto* sch2 = f.typed<TaxData_Sch2>(kSch2);
    auto* sch5 = f.typed<TaxData_Sch5>(kSch5);
    auto* t1032 = f.typed<TaxData_T1032_New>(kT1032);
    auto* t1206 = f.typed<TaxData_T1206New>(kT1206);
    auto* t691 = f.typed<TaxData_T691New>(kT691);
    auto* t936 = f.typed<TaxData_T936New>(kT936);
    auto* t1212 = f.typed<TaxData_T1212New>(kT1212);
    auto* t1172 = f.typed<TaxData_T1172New>(kT1172);
    // Forms whose classes are read by their registered field names.
    const CTaxData_Form* sch3 = f.first(kSch3);
    const CTaxData_Form* sch6 = f.first(kSch6);
    const CTaxData_Form* sch7 = f.first(kSch7);
    const CTaxData_Form* sch8 = f.first(kSch8);
    const CTaxData_Form* sch9 = f.first(kSch9);
    const CTaxData_Form* sch11 = f.first(kSch11);
    const CTaxData_Form* sch13 = f.first(kSch13);
    const CTaxData_Form* t90 = f.first(kT90);
    const CTaxData_Form* t778 = f.first(kT778);
    const CTaxData_Form* t2017 = f.first(kT2017);
    const CTaxData_Form* t2222 = f.first(kT2222);

    // Beneficiary of a deceased person.
    if (r.fld_ws_bTaxBnfry.isChecked() && (!f.hasSlip(kSlipT3) || !r.m_bT3BeneficiaryForDeceased))
        ret.AppendMessage("Tax beneficiary for deceased person requires a T3 slip in the return.");
    if (r.fld_ws_bTaxBnfry.isChecked() && 1.5 - r.fld_ws_52080 >= kTolerance)
        ret.AppendMessage("Tax beneficiary amount (Field 52080) must be more than $1.");

    // Pension plan forms.
    if (pensionPlan == kQuebecPensionPlan && f.has(kSch8))
        ret.AppendMessage("Schedule 8 is not needed, please remove it.");
    if (pensionPlan == kQuebecPensionPlan && !f.has(kRC381))
        ret.AppendMessage("Please add form RC381 to tax return to calculate CPP/QPP contribution.");
    if (pensionPlan == kCanadaPensionPlan && !f.has(kSch8))
        ret.AppendMessage("Please add schedule 8 into tax return to calculate CPP contribution.");
    if (pensionPlan == kNoPensionPlan && f.has(kSch8))
        ret.AppendMessage("Schedule 8 is not needed, please remove it.");
    if ((pensionPlan == kNoPensionPlan || pensionPlan == kCanadaPensionPlan) && f.has(kRC381))
        ret.AppendMessage("Please remove form RC381, it's not needed.");

    // Spouse and dependants.
    if (sch5 && int(sch5->fld_30300.value) != 0 && !r.CanClaimSpouse())
        ret.AppendMessage("Spouse amount can be claimed if the marital status changed during the tax year. Marital "
                          "status change is claimed on page 1 of form T1.");
    if (sch5 && sch5->fld_idxDep > 0 && !sch5->fld_ws_ReconcileOrLivingApart.isChecked() && HasSpouse()
        && !r.fld_m_bMarritalChange.isChecked())
        ret.AppendMessage("Tax payer's was married or living with common-law partner, to claim eligible dependant "
                          "amount on line 30400 on Schedule 5, either (1)Tax payer's marital status changed during "
                          "the tax year. Claim marital status change on page 1 of T1; or (2) Read the checkbox "
                          "condition on top of Schedule 5.");
    if (sch5) {
        CString sin = sch5->fld_eqspouse_sin.value;
        sin.Trim();
        if (!sin.IsEmpty() && sin != "000000000"
            && (sin.CompareNoCase(r.fld_SinNum.value) == 0 || sin.CompareNoCase(r.fld_SinNumOfSpouse.value) == 0))
            ret.AppendMessage("S.I.N. entered in field 55295 of schedule 5 cannot be identical to tax payer's or the "
                              "spouse's S.I.N.");
    }
    const DependantInfoStruct* deps = GetDepInfo();
    if ((deps ? deps->GetDepChildrenNumberBetweenAges(0, 17) : 0) < int(r.fld_30499.value))
        ret.AppendMessage("According to dependant information, you entered more children for field 30500.");
    {
        const double splitBack = t1032 && t1032->fld_IsPensioner == 0 ? t1032->fld_Line30_J.value : 0.0;
        const double pensionBase = r.fld_115 + r.fld_PensionSplitInc + r.fld_129 - splitBack - r.m_dSpecialIncomeTotal
                                   - r.fld_ws_129.fld_ws_5508 - r.fld_ws_129.fld_ws_5511;
        if (present(r.fld_314) && exceeds(r.fld_314, pensionBase))
            ret.AppendMessage("Field 31400 of T1 is too much according to other entries in tax return.");
    }
    if (f.has(kSch2) && !r.canClaimSch2())
        ret.AppendMessage("Please remove Schedule 2 because tax payer is not married or living with common-law "
                          "partner or widowed in tax year. You may need to claim a marital status change on page 1 "
                          "of T1.");
    if (sch2 && exceeds(sch2->fld_351, 59114))
        ret.AppendMessage("Field 36100 of Schedule 2 exceeds maximum amount allowed.");
    if ((atLeastTolerance(number(sch8, "fld_372")) || atLeastTolerance(number(sch8, "fld_374")))
        && isZero(r.fld_ws_5540))
        ret.AppendMessage("Remove field 50372 or 50374 in schedule 8 since there is no CPP/QPP retirement benefit "
                          "reported in T4A(P) slip.");

    // Schedule 13 and the parental insurance plan.
    const double s13Employment = number(sch13, "fld_5493");
    const double s13Exempt = number(sch13, "fld_5494");
    if (atLeastTolerance(r.fld_317) && (!sch13 || (isZero(s13Employment) && isZero(s13Exempt)))
        && !r.HasSelfEmploymentIncome())
        ret.AppendMessage("Field 31217 requires an amount in Field 54493, or 54494 of Schedule 13 or a "
                          "self-employment income.");
    if (sch13 && exceeds(s13Employment, r.fld_101))
        ret.AppendMessage("Field 54493 of Schedule 13 cannot be greater than field 10100 of T1.");
    if (sch13 && present(s13Exempt) && (!t90 || exceeds(s13Exempt, number(t90, "fld_10000"))))
        ret.AppendMessage("Field 54494 of Schedule 13 cannot be greater than field 10000 of form T90.");
    if (sch13 && present(number(sch13, "fld_ws_53550")) && (!f.has(kT2204) || !r.HasSelfEmploymentIncome2(0)))
        ret.AppendMessage("Field 53550 in Schedule 13 requires at least one self-employment form and a T4 tax slip "
                          "showing EI insurable earning.");
    if (present(totals.Get("T4.55")) && (!sch13 || isZero(s13Employment)))
        ret.AppendMessage("PPIP amount in box 55 of T4 slip requires an amount in field 54493 of Schedule 13.");
    // The allowed share is 45 per cent of the tax deducted on T4 slips of employment outside Quebec.
    double t4TaxOutsideQuebec = 0.0;
    for (const TaxFormEntry* e : m_SlipList)
        if (e->nType == kSlipT4 && int(number(e->pForm, "box_prov")) != PROV_QC)
            t4TaxOutsideQuebec += number(e->pForm, "box_22");
    if (GetProvince() == PROV_QC && exceeds(r.fld_438, 0.45 * t4TaxOutsideQuebec))
        ret.AppendMessage("Line 438 on page 4 of T1 cannot exceed 40 percent of the income tax deducted on Non-Quebec "
                          "T4 slips.");

    // Training credit and Schedule 15.
    if (present(r.fld_45350) && (age < 26 || age > 65))
        ret.AppendMessage("Canada traing credit (Field 45350) cannot be claimed if tax payer's age is not between 26 "
                          "and 65.");
    if (present(r.fld_45350) && newImmigrant)
        ret.AppendMessage("Canada traing credit (Field 45350) cannot be claimed by a new immigrant tax payer.");
    if (present(r.fld_45355) && age < 18 && HasSpouse() && r.GetSpouseAge() <= 17)
        ret.AppendMessage("Schedule 15 cannot be claimed if tax payer and spouse are both younger than 18.");
    if (present(r.fld_45355) && age < 18 && !HasSpouse())
        ret.AppendMessage("Schedule 15 cannot be claimed if tax payer's age is younger than 18 and doesn't have a "
                          "spouse.");
    if (present(r.fld_45355) && newImmigrant)
        ret.AppendMessage("Schedule 15 cannot be claimed by a new immigrant tax payer.");

    if (t778 && HasSpouse() && !flag(t778, "fld_bOnlySupportPerson")) {
        const double spouseNet = r.getSpouseNetIncForSpouseCredit(false);
        const double ownNet = r.getNetIncForCredit(0);
        const bool wrong = flag(t778, "fld_bIsHigherIncome") ? exceeds(spouseNet, ownNet + number(t778, "fld_result"))
                                                             : ownNet - spouseNet >= kTolerance;
        if (wrong)
            ret.AppendMessage("The chekbox selection for who has higher net income in form T778 is wrongfully "
                              "selected.");
    }

    // The province managers' own checks stand here.
    m_TaxMgr.Validate(ret.messages, t1, sch2, sch5, f.typed<TaxData_Sch9>(kSch9), f.typed<TaxData_Sch11>(kSch11), t691,
                      t1206);

    // Capital gains and investment income.
    if (f.has(kT1170) && !sch3)
        ret.AppendMessage("Please add form federal Schedule 3 to your tax return when you have form T1170 in tax "
                          "return already.");
    auto sch3HasGains = [&] {
        for (const char* name : {"fld_109", "fld_13199", "fld_13200", "fld_13599", "fld_15199", "fld_15300",
                                 "fld_158_netgain", "fld_159_netgain"})
            if (present(number(sch3, name)))
                return true;
        return false;
    };
    if (present(number(sch9, "fld_337")) && (!sch3 || !sch3HasGains()))
        ret.AppendMessage("You entered an amount in line 33700 of Schedule 9, please enter the related entry in "
                          "schedule 3.");
    if (present(number(sch9, "fld_339")) && (!sch3 || !sch3HasGains()))
        ret.AppendMessage("You entered an amount in line 33900 of Schedule 9, please enter the related fields in "
                          "schedule 3.");
    {
        const double selfEmployment = r.fld_122 + r.fld_135 + r.fld_137 + r.fld_139 + r.fld_141 + r.fld_143;
        const bool needsPlan = !bankrupt && present(selfEmployment) && GetCppContributoryMonths(nullptr, 0) >= 1;
        if (needsPlan && pensionPlan == kCanadaPensionPlan && !f.has(kSch8))
            ret.AppendMessage("Schedule 8 should be included in the tax return if field 122, 135, 137, 139, 141 or "
                              "143 of T1 is claimed.");
        if (needsPlan && pensionPlan == kQuebecPensionPlan && !f.has(kRC381))
            ret.AppendMessage("Form RC381 is needed since field 12200, 13500, 13700, 13900, 14100 or 14300 of T1 is "
                              "claimed.");
    }
    if (t1212 && present(t1212->fld_65210)
        && (!sch3 || (isZero(number(sch3, "fld_13200")) && isZero(number(sch3, "fld_13199")))))
        ret.AppendMessage("Field 65210 in form T1212 requires an entry at field 13200 of Schedule 3.");

    // Cumulative net investment loss (T936) and its supporting fields.
    const char* const k68080Needs = "Field 68080, in form T936 or reported as supporting field, requires an entry at "
                                    "field 14100, 14300 or 23200 of form T1.";
    const char* const k68100Needs = "Field 68100 in form T936 requires an entry of field 11400, 11500, 13000, 14100, "
                                    "14300 or 25100 of form T1.";
    const char* const k68110Needs = "Field 68110 in form T936 requires an amount at field 13000 of T1.";
    const bool no68080Base = isZero(r.fld_141) && isZero(r.fld_143) && isZero(r.fld_232);
    const bool no68100Base = isZero(r.fld_114) && isZero(r.fld_115) && isZero(r.fld_130) && isZero(r.fld_141)
                             && isZero(r.fld_143) && isZero(r.fld_251);
    const bool no68110Base = isZero(r.fld_130);
    if (t936) {
        if (present(t936->fld_68080) && no68080Base)
            ret.AppendMessage(k68080Needs);
        if (present(t936->fld_68100) && no68100Base)
            ret.AppendMessage(k68100Needs);
        if (present(t936->fld_68110) && no68110Base)
            ret.AppendMessage(k68110Needs);
        if (present(t936->fld_68150) && (!sch3 || isZero(number(sch3, "fld_17600"))))
            ret.AppendMessage("Field 68150 in Chart A of form T936 can only be claimed if there is an entry at field "
                              "17599/17600 of Schedule 3.");
        if (exceeds(r.m_dSupport68080Total, t936->fld_68080))
            ret.AppendMessage("The supporting field 68080 is claimed for field 23200 of T1, or in form T5013, T1163, "
                              "and T2042. Please also enter the full amount of field 6808 in form T936.");
        if (exceeds(r.m_dSupport68100Total, t936->fld_68100))
            ret.AppendMessage("The supporting field 68100 is claimed for line 13000, 25100 of form T1, or for box 26 "
                              "of T3 tax slip, or box 24, 28 of T4A tax slip, or in form T5013, T1163, and T2042. "
                              "Please also enter the full amount of field 68100 in form T936.");
        if (exceeds(r.m_dSupport68110Total, t936->fld_68110))
            ret.AppendMessage("The supporting field 68110 is claimed for line 13000 of form T1, or for box 28 of T4A "
                              "slip. Please also enter the full amount of field 68110 in form T936.");
        if (atLeastTolerance(t936->fld_68140) && !sch3)
            ret.AppendMessage("Field 68140 of form T936 needs an amount in field 17600 of Schedule 3.");
        if (atLeastTolerance(t936->fld_68150) && r.m_dSupport68150Total - t936->fld_68150 >= kTolerance)
            ret.AppendMessage("The supporting field 68150 is claimed for box 21 of T3 tax slip. Please also enter the "
                              "full amount of field 68150 in form T936.");
    } else if (present(r.m_dSupport68100Total) || present(r.m_dSupport68110Total)) {
        ret.AppendMessage("Please include form T936 in the tax return since supporting field 68100/68110 is claimed "
                          "for line 13000 of T1.");
    }

    // Principal residence and property flipping.
    const int residences = f.count(kT2091) + f.count(kT2091Other);
    const char* const kAnswer17900 =
        "Form T2091 is in the return, make sure field 17900 of Schedule 3 is properly answered.";
    if (!sch3) {
        if (residences > 0)
            ret.AppendMessage(kAnswer17900);
    } else {
        const double line17600 = number(sch3, "fld_17600");
        if (atLeastTolerance(line17600) && (!t936 || exceeds(line17600, t936->fld_68140)))
            ret.AppendMessage("Field 17599/17600 of Schedule 3 requires a greater amount in field 68140 of Form T936.");
        const int answer = int(number(sch3, "fld_179"));
        if ((answer == 0 || answer == 1) && residences != 1)
            ret.AppendMessage("There should be only one form T2091 in tax return according to Field 17900 of Schedule "
                              "3.");
        else if (answer == 2 && residences <= 1)
            ret.AppendMessage("There should be two or more form T2091 in tax return according to Field 17900 of "
                              "Schedule 3.");
        else if (answer != 0 && answer != 1 && answer != 2 && residences > 0)
            ret.AppendMessage(kAnswer17900);
        // Life events are the ticked boxes of field 17906.
        int lifeEvents = 0;
        for (int n = 1; n <= 9; ++n)
            lifeEvents += flag(sch3, CString::asprintf("fld_17906_%d", n).c_str()) ? 1 : 0;
        if (!flag(sch3, "fld_17905") && lifeEvents == 0) {
            if (!f.has(kT2125))
                ret.AppendMessage("Answer to field 17905 of Schedule 3 requires a form T2125 to report "
                                  "property-flipping activities.");
            if (ValidationModes::has(flags, ValidationModes::kPaperReturn) && r.fld_135 < 0)
                ret.AppendMessage("A paper return is required by CRA since there is a net loss of property-flipping "
                                  "activity reported.");
        }
    }
    {
        const double v68080 = t936 ? t936->fld_68080.value : r.m_dSupport68080Total;
        const double v68100 = t936 ? t936->fld_68100.value : r.m_dSupport68100Total;
        const double v68110 = t936 ? t936->fld_68110.value : r.m_dSupport68110Total;
        if (present(v68080) && no68080Base)
            ret.AppendMessage(k68080Needs);
        if (present(v68100) && no68100Base)
            ret.AppendMessage(k68100Needs);
        if (present(v68110) && no68110Base)
            ret.AppendMessage(k68110Needs);
    }
    if ((r.fld_bIndianAct.isChecked() || atLeastTolerance(r.m_dTaxExemptIncomeTotal)) && !t90)
        ret.AppendMessage(
            CString::asprintf("Please add form [%s] into return to %s.", "T90", "report tax-exempted income").c_str());

    // Workers benefit (Schedule 6).
    if (sch6) {
        if (age < 19 && flag(sch6, "fld_38100") && flag(sch6, "fld_38101"))
            ret.AppendMessage("Schedule 6 can not be claimed because you were under age 19 in the tax year.");
        const bool firstPartFiled = atLeastTolerance(number(sch6, "fld_basicWITB"))
                                    || atLeastTolerance(number(sch6, "fld_WITB"))
                                    || atLeastTolerance(number(sch6, "fld_41500"));
        if (firstPartFiled && newImmigrant)
            ret.AppendMessage("Please remove Schedule 6 for CWB because the tax payer is an immigrant in tax year.");
        if (firstPartFiled && r.IsEmmigrant())
            ret.AppendMessage("Please remove Schedule 6 for CWB because the tax payer is an emigrant in tax year.");
        const int exemptAnswer = int(number(sch6, "fld_38105"));
        const bool exemptIncome = present(r.fld_10105) || r.fld_bIndianAct.isChecked()
                                  || present(number(sch6, "fld_386")) || present(number(sch6, "fld_389"));
        if (exemptAnswer == 0 && exemptIncome)
            ret.AppendMessage("Please answer, in field 38105 of Schedule 6, whether you want to include tax-exempt "
                              "income into calculation.");
        if (exemptAnswer != 0 && isZero(r.fld_10105)
            && (!t90 || (isZero(number(t90, "fld_10000")) && isZero(number(t90, "fld_10026"))))
            && isZero(number(sch6, "fld_386")) && isZero(number(sch6, "fld_389")))
            ret.AppendMessage("Field 38105 in schedule 6 requires at least an amount in field "
                              "10105/10000/10026/38107/38109.");
        if (r.IsDeceased() && r.fld_DOD.value < QDate(kYear, 7, 1))
            ret.AppendMessage("Working Income Tax Benefit cannot be claimed because tax payer died before July 1st in "
                              "the tax year. Remove form Schedule 6.");
    }

    // RRSP (Schedule 7) and the home buyers' and lifelong learning plans.
    if (sch7) {
        const double line24640 = number(sch7, "fld_240");
        if (atLeastTolerance(line24640) && exceeds(line24640, std::max(0.0, r.fld_130.value) + r.fld_115 + r.fld_129))
            ret.AppendMessage("Field 24640 in Schedule 7 cannot be greater than the total of fields 11500, 12900 and "
                              "13000 of T1.");
        const bool ownContributions =
            atLeastTolerance(number(sch7, "fld_ws_2")) || atLeastTolerance(number(sch7, "fld_ws_3"));
        const bool spouseContributions =
            atLeastTolerance(number(sch7, "fld_ws_spouse_2")) || atLeastTolerance(number(sch7, "fld_ws_spouse_3"));
        if (age > 71 && ownContributions)
            ret.AppendMessage("Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.");
        if (!r.CanClaimSpouse() && spouseContributions)
            ret.AppendMessage("You entered spouse RRSP amount, however, your marital status is not married or "
                              "common-law.");
        if (r.GetSpouseAge() > 71 && spouseContributions)
            ret.AppendMessage("Tax payer who aged over 71 in the tax year can NOT have a RRSP contribution.");
    }
    if (atLeastTolerance(r.fld_RRSP_HBPRepay_LYA)
        && exceeds(r.fld_RRSP_HBPRepay_LYA, r.fld_ws_129.fld_ws_5508 + number(sch7, "fld_246")))
        ret.AppendMessage("RRSP HBP repayment doesn't meet the minimum requirement according to last year assessment.");
    if (atLeastTolerance(r.fld_RRSP_LLPRepay_LYA)
        && exceeds(r.fld_RRSP_LLPRepay_LYA, r.fld_ws_129.fld_ws_5511 + number(sch7, "fld_262")))
        ret.AppendMessage("RRSP LLP repayment doesn't meet the minimum requirement according to last year assessment.");

    // An election on T4 earnings needs contributions that the CPT30 answer has not stopped.
    if (auto* cpt20 = f.typed<TaxData_CPT20_New>(TaxData_CPT20_New::kFormId);
        cpt20 && cpt20->hadElectedF399IncomeToPayCPP()) {
        auto stoppedByCPT30 = [](bool asked, int answer, double contributions) {
            return asked && (answer == 0 || answer == 3 || (answer == 1 && std::fabs(contributions) < kTolerance));
        };
        const auto* schedule8 = f.typed<TaxData_Sch8_14>(kSch8);
        const auto* rc381 = f.typed<TaxData_RC381>(kRC381);
        const bool stopped = (pensionPlan == kCanadaPensionPlan && schedule8
                              && stoppedByCPT30(schedule8->m_bCPT30AnswerNeeded, schedule8->fld_iCPT30Filed.value,
                                                schedule8->fld_50340.value))
                             || (pensionPlan == kQuebecPensionPlan && rc381
                                 && stoppedByCPT30(rc381->m_bCPT30AnswerNeeded, rc381->fld_iCPT30Filed.value,
                                                   rc381->fld_Part3_CPPPaid.value));
        if (stopped)
            ret.AppendFormattedMessage("Please remove %s.", "form CPT20");
    }

    if (const CTaxData_Form* rc383 = f.first(kRC383)) {
        const double exempt = number(rc383, "fld_5875") + number(rc383, "fld_5881");
        if (atLeastTolerance(exempt) && (!t90 || exceeds(exempt, number(t90, "fld_10000"))))
            ret.AppendMessage("The total of Field 58750 and 58810 from RC383 cannot be greater than the field 10000 of "
                              "form T90.");
    }

    // Capital gains reserves (T2017) and farming.
    if (t2017) {
        const char* const kShouldHave = "There should be an amount in %s.";
        if (exceeds(number(t2017, "fld_66844"), number(t2017, "fld_66843")) && isZero(number(sch3, "fld_110")))
            ret.AppendFormattedMessage(kShouldHave, "field 11000 of schedule 3 since field 66844 is greater than field "
                                                    "66843 in form T2017");
        if (exceeds(number(t2017, "fld_66850"), number(t2017, "fld_66883"))) {
            if (isZero(number(sch3, "fld_107")))
                ret.AppendFormattedMessage(kShouldHave, "field 10700 of schedule 3 since field 66850 is greater than "
                                                        "field 66883 in form T2017");
            if (present(number(t2017, "fld_66883")) && isZero(number(t2017, "fld_66905")))
                ret.AppendFormattedMessage(kShouldHave, "field 66905 of form T2017");
        }
    }
    if (f.has(kT2043) && !hasFarmingIncome(f))
        ret.AppendMessage("Form T2043 needs farming income in the return, otherwise, remove form T2043.");

    // Bankruptcy.
    if (r.IsBankrupt() || r.IsPostBankrupt()) {
        const int months = r.GetBankruptMonthsInTaxYear();
        if (sch11 && (number(sch11, "fld_ColB_Month") > months || number(sch11, "fld_ColC_Month") > months))
            ret.AppendMessage("Number of months in form Schedule 11 can NOT be more than the pre-bankrupt months in the "
                              "tax year.");
        const int days = r.GetBankruptDaysInTaxYear();
        bool tooManyDays = false;
        for (const char* name : {"fld_ZoneA_Days", "fld_ZoneA_AddDays", "fld_ZoneB_Days", "fld_ZoneB_AddDays"})
            tooManyDays = tooManyDays || int(number(t2222, name)) > days;
        if (t2222 && tooManyDays)
            ret.AppendMessage("Number of days in form T2222 can NOT be greater than the pre-bankrupt days in the tax "
                              "year.");
    }
    if (bankrupt) {
        if (atLeastTolerance(r.fld_ws_129.fld_ws_5508) || atLeastTolerance(r.fld_ws_129.fld_ws_5511))
            ret.AppendMessage("Pre-bankrupt tax return cannot claim HBP repayment or LLP repayment amount at field "
                              "12900 on page 2 of T1.");
        if (sch6)
            ret.AppendMessage("Pre-bankrupt tax return cannot claim Working Income Tax Benefit. Please remove tax form "
                              "Schedule 6.");
        if (atLeastTolerance(number(sch7, "fld_246")) || atLeastTolerance(number(sch7, "fld_262")))
            ret.AppendMessage("Pre-bankrupt tax return cannot claim HBP repayment at field 24600 or LLP repayment at "
                              "field 24620 in Schedule 7.");
    }

    // Pension splitting (T1032).
    if (t1032) {
        if (!r.canClaimT1032())
            ret.AppendFormattedMessage("Please remove %s.",
                                       "T1032 of Split Pension Income, or confirm a separation with spouse for less "
                                       "than 90 days in the tax year on page 1 of T1");
        const CString& spouseSin = r.fld_SinNumOfSpouse.value;
        if (r.fld_SinNumOfSpouse.IsEmptyIfRemoveBlank() || spouseSin == "000000000" || !CheckSIN(spouseSin.c_str()))
            ret.AppendMessage("Please enter spouse social insurance number on page 1 of T1 as required by form T1032.");
        if (t1032->fld_IsPensioner == 0) {
            if (isZero(t1032->fld_68020) && exceeds(t1032->fld_68026, r.fld_130))
                ret.AppendMessage("Field 68026 of form T1032 cannot be greater than field 13000 of T1.");
            if (exceeds(t1032->fld_68040 - t1032->fld_68050, r.fld_437))
                ret.AppendMessage("Field 43700 of T1 cannot be less than Field 68040 minus Field 68050 of form T1032.");
        }
    }

    // Split income (T1206).
    if (t1206) {
        if (present(t1206->fld_6835) && exceeds(t1206->fld_6835, r.fld_12000))
            ret.AppendMessage("Field 68330 in form T1206 can NOT be greater than field 12000 of T1.");
        if (present(t1206->fld_6834) && exceeds(t1206->fld_6834, r.fld_12010))
            ret.AppendMessage("Field 68340 in form T1206 can NOT be greater than field 12010 of T1.");
        if (exceeds(t1206->fld_6836, r.fld_232))
            ret.AppendMessage("Field 68360 of form T1206 cannot be greater than field 23200 of T1.");
    }

    // Minimum tax (T691) and its supporting fields.
    const bool rental = hasRentalIncome(f);
    if (t691) {
        if (present(t691->fld_6782) && isZero(r.fld_221) && isZero(r.fld_232))
            ret.AppendMessage("Field 67820 of form T691 requires an entry at field 22100 or 23200 of T1.");
        if (present(t691->fld_6783) && !rental)
            ret.AppendMessage("You cannot enter an amount at line 6783 in T691 while there is no amount claimed at "
                              "line 12600 in T1.");
        if (present(t691->fld_6784) && isZero(r.fld_122) && isZero(r.fld_221) && isZero(r.fld_232))
            ret.AppendMessage("You cannot enter an amount at line 6784 in T691 while there is no amount claimed at "
                              "field 12200, 22100 or 23200 in T1.");
        if (present(t691->fld_67860) && isZero(r.fld_221) && isZero(r.fld_224) && isZero(r.fld_232))
            ret.AppendMessage("You cannot enter an amount at line 6786 in T691 while there is no amount claimed at "
                              "line 22100, 22400 or 23200 in T1.");
        if (present(t691->fld_67924) && isZero(r.fld_221))
            ret.AppendMessage("Field 67924 of form T691 requires an amount at field 22100 of T1 return.");
        if (present(t691->fld_67926) && isZero(r.fld_229))
            ret.AppendMessage("Field 67926 of form T691 requires an amount at field 22900 of T1 return.");
        if (present(t691->fld_67922) && exceeds(t691->fld_67922, r.fld_253))
            ret.AppendMessage("Field 67922 of form T691 cannot be greater than field 25300 of T1 return.");
        if (exceeds(r.fld_ws_6782, t691->fld_6782))
            ret.AppendMessage("Supporting field 67820 for field 22100 or 23200 of T1 is entered, however the full "
                              "amount of field 6782 is NOT entered in Alternative Minimum Tax form T691.");
        if (exceeds(r.fld_ws_6783, t691->fld_6783))
            ret.AppendMessage("Supporting field 67830 for field 12600 of T1 is entered, however the full amount of "
                              "field 6783 is NOT entered in Alternative Minimum Tax form T691.");
        if (exceeds(r.fld_ws_6784, t691->fld_6784))
            ret.AppendMessage("Supporting field 67840 for field 12200, 22100 or 23200 of T1 is entered, however the "
                              "full amount of field 6784 is NOT entered in Alternative Minimum Tax form T691.");
        if (exceeds(r.fld_ws_6786, t691->fld_67860))
            ret.AppendMessage("Supporting field 6786 for field 221, 224 or 232 is entered in T1 return, however the "
                              "full amount of field 6786 is NOT entered in Alternative Minimum Tax form T691.");
    } else {
        if (present(r.fld_ws_6782) && isZero(r.fld_221) && isZero(r.fld_232))
            ret.AppendMessage("Claiming supporting field 67820 requires an amount at field 22100 or 23200 of form T1.");
        if (present(r.fld_ws_6783) && !rental)
            ret.AppendMessage("Claiming supporting field 67830 requires an amount at line 12600 of T1.");
        if (present(r.fld_ws_6784) && isZero(r.fld_122) && isZero(r.fld_221) && isZero(r.fld_232))
            ret.AppendMessage("Claiming supporting field 67840 requires an amount at line 12200, 22100 or 23200 of "
                              "T1.");
        if (present(r.fld_ws_6786) && isZero(r.fld_221) && isZero(r.fld_224) && isZero(r.fld_232))
            ret.AppendMessage("Claiming supporting field 67860 requires an amount at line 22100, 22400 or 23200 of "
                              "T1.");
    }

    // Other forms.
    if (t1172 && exceeds(t1172->fld_68270 + t1172->fld_68280, r.fld_130))
        ret.AppendMessage("Field 68270 and field 68280 in form T1172 cannot be greater than field 13000 of T1.");
    if (f.has(kT5004)) {
        double full6765 = 0.0;
        for (const TaxFormEntry* e : m_FormList)
            if (auto* t5004 = e->nType == kT5004 ? qobject_cast<TaxData_T5004*>(e->pForm) : nullptr)
                full6765 += t5004->fld_6765;
        if (exceeds(r.m_dSupport67650Total, full6765))
            ret.AppendMessage("The supporting field 67650 is claimed for box 11 of T5003 slip, or for field 22400, "
                              "23200 of form T1, or in form T5013, T776, T1163, T2042, T2124, T2121. Please also "
                              "enter the full amount of field 6765 in form T5004.");
    }
    if (-0.01 - r.fld_126 >= kTolerance) {
        for (const TaxFormEntry* e : m_FormList)
            if (e->nType == kT776 && -0.01 - number(e->pForm, "fld_9946") >= kTolerance
                && atLeastTolerance(number(e->pForm, "fld_9936"))) {
                ret.AppendMessage("Please lower CCA claim amount (Field 9936) in Rental form T776, CCA claim cannot "
                                  "create/increase a rental loss.");
                break;
            }
    }
    if (totals.m_bT4Fishing && r.m_nFishingCount == 0)
        ret.AppendMessage("You added fishing related T4 slip in tax return, you also need to add form T2121 to report "
                          "the details of fishing activity.");
    if (f.has(kT929) && !r.fld_ws_31600.fld_ws316_claim.isChecked())
        ret.AppendMessage("Form T929 can be included in the tax return only when disability amount is claimed on field "
                          "316 of Schedule 1.");
    if ((f.has(kT777) || f.has(kT777S) || f.has(kTL2)) && isZero(r.fld_229))
        ret.AppendMessage("Please remove form T777/T777S or TL2 from the tax return, because there is no work expense "
                          "claimed on line 22900 of T1.");
    for (const TaxFormEntry* e : m_FormList)
        if (e->nType == kT1163 && int(number(e->pForm, "fld_farmsteadprov")) != r.getMainTaxProvince())
            ret.AppendMessage("The province of main farmstead is not same as residence province on Dec. 31.");
    bool placementAgencyForm = false;
    for (const TaxFormEntry* e : m_FormList)
        if ((e->nType == kT2125 || e->nType == kT2125Commission) && flag(e->pForm, "fld_bPlacementAgencyIncome"))
            placementAgencyForm = true;
    if (placementAgencyForm && !f.hasSlip(kSlipT4))
        ret.AppendFormattedMessage("There is no [%s] tax slip in the return.", "T4");
    if (!f.has(kT2125) && totals.m_nT1204Count >= 1)
        ret.AppendMessage(
            CString::asprintf("Tax form %s is needed because %s.", "T2125", "tax slip T1204 is entered into tax return")
                .c_str());

    if (!ret.messages.empty())
        groups.push_back(std::move(ret));
}
