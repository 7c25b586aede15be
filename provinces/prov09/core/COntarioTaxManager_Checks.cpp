// The trillium and child benefit estimates and the Ontario validation messages.
#include "COntarioTaxManager.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "OntarioChildBenefit.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"
#include "TaxData_ON_Sch11.h"
#include "TaxData_ON_Sch2.h"
#include "TaxData_ON_Tax.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TrilliumBenefitCalc.h"
#include <cmath>

namespace {
// Ages above any dependant's: the family counts every dependant with a birth date.
constexpr int kAnyAge = 200;
constexpr int kLastChildBenefitAge = 17;

bool present(double amount) { return std::fabs(amount) >= formkit::kMinAmount; }
} // namespace

// Benefits ------------------------------------------------------------------------------------

void COntarioTaxManager::CalcBenefit(bool, TaxData_T1New* t1, TaxData_T1KSNew* summary)
{
    if (!summary)
        return;
    TaxData_T1KSNew& k = *summary;
    k.fld_TrilliumBenefit = 0.0;
    k.fld_ProvChildBenefit = 0.0;
    // Both estimates rest on the adjusted family income of ON-BEN.
    if (!t1 || !m_pOnBen)
        return;

    const int persons = t1->HasSpouse() ? 2 : 1;
    const int dependants = m_pDepInfo ? m_pDepInfo->GetDepNumberBetweenAges(0, kAnyAge) : 0;
    const bool estimate = !t1->IsDeceasedForEfileReporting() && !k.fld_TrilliumBenefit_switch.isChecked();
    if (estimate) {
        const bool residentSpouse = t1->HasSpouse() && !t1->fld_bSpouseNonResident.isChecked();
        TrilliumBenefitCalc trillium(residentSpouse, persons + dependants, m_pOnBen, t1);
        k.fld_TrilliumBenefit = trillium.GetTotal();

        const int children = m_pDepInfo ? m_pDepInfo->GetDepChildrenNumberBetweenAges(0, kLastChildBenefitAge) : 0;
        k.fld_ProvChildBenefit = OntarioChildBenefit().Calculate(children, m_pOnBen->fld_adjusted_family_income);
    }
    if (k.fld_ProvChildBenefit_switch.isChecked())
        k.fld_ProvChildBenefit = 0.0;
}

// Validation ----------------------------------------------------------------------------------

void COntarioTaxManager::Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5*,
                                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New*, TaxData_T1206New*)
{
    if (!t1)
        return;
    const TaxData_ON_Tax* on = m_pOnTax;
    const TaxData_ON_Credit* credit = m_pOnCredit;

    if (on) {
        if (!t1->HasSpouse() && on->getMainTaxProvince() == PROV_ON && !claimedTogether(t1->fld_313, on->fld_5833))
            messages.push_back("You must claim adoption credit at field 31300 of T1 and field 58330 on page 1 of ON "
                               "Tax at the same time.");
        if (!claimedTogether(t1->fld_314, on->fld_5836))
            messages.push_back("Pension income amount must be claimed in field 314 of Federal Schedule 1 and field "
                               "5836 of Provincial Tax Form at the same time.");
        if (!claimedTogether(t1->fld_316, on->fld_DisabilityAmt))
            messages.push_back("Disability amount must be claimed in field 316 of Federal Schedule 1 and field 5844 "
                               "of Provincial Tax Form at the same time.");
        if (!claimedTogether(t1->fld_33099, on->fld_5868))
            messages.push_back("Medical expenses amount must be claimed in field 330 of Federal Schedule 1 and field "
                               "5868 of Provincial Tax Form at the same time.");
    }

    if (credit) {
        if (on && present(credit->fld_63095) && !present(on->fld_5876))
            messages.push_back(
                CString::asprintf("%s requires an amount in %s.", "Field 63095 of ON Credit", "field 58769 in ON Tax"));

        const double selfEmployment = t1->fld_162 + t1->fld_164 + t1->fld_166 + t1->fld_168 + t1->fld_170;
        const int fromPartnership = credit->fld_63265;
        const char* noIncome = "You reported Ontario tax credit for self-employed individual, but you didn't report "
                               "any self-employment income in T1.";
        if (fromPartnership == 0) {
            if (selfEmployment < formkit::kMinAmount)
                messages.push_back(noIncome);
        } else if (present(credit->fld_63300)) {
            if (selfEmployment < formkit::kMinAmount)
                messages.push_back(noIncome);
            if (fromPartnership != 1)
                messages.push_back("You claimed Ontario tax credit for self-employed individual, but you didn't "
                                   "answer whether any of the tax credits is from a partnership.");
        }

        if (on && credit->fld_61268 - on->fld_5868 >= formkit::kMinAmount)
            messages.push_back("Field 61268 of ON Credit cannot be greater than field 58689 of ON Tax.");
    }

    if (bool(sch2) != bool(m_pOnSch2)) {
        const GlobalProvInfoRow* row = GlobalTables::provRow(m_province);
        messages.push_back(CString::asprintf("Please add both Federal and Provincial (%s) Schedule 2 into tax return.",
                                             row ? row->name : ""));
    } else if (sch2) {
        if (!claimedTogether(sch2->fld_355, m_pOnSch2->fld_2))
            messages.push_back("Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be "
                               "claimed at the same time.");
        if (!claimedTogether(sch2->fld_357, m_pOnSch2->fld_3))
            messages.push_back("Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be "
                               "claimed at the same time.");
    }

    if (bool(sch11) != bool(m_pOnSch11))
        messages.push_back(
            "Tuition and education amount must be claimed in Federal and Provincial Schedule 11 at the same time.");

    if (on && present(on->fld_62150)) {
        const double foodDonationsFederal = sch9 ? sch9->fld_34000.value : 0.0;
        if (on->fld_62150 - foodDonationsFederal >= formkit::kMinAmount)
            messages.push_back(
                CString::asprintf("%s cannot be greater than %s.", "Field 62150", "field 34000 of Schedule 9"));
        if (!on->fld_ws_bF6098Qualified.isChecked())
            messages.push_back("Please confirm field 62150 of ON-Tax form is a qualified food donation for the tax "
                               "year.");
    }
}

void COntarioTaxManager::ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager)
{
    if (!spouseManager)
        return;
    CProvincialTaxManager& spouse = *spouseManager;
    auto spouseFlag = [&spouse](int key) {
        int value = 0;
        return spouse.getProvAmountClaimed(key, value) && value != 0;
    };
    auto amountOf = [](CProvincialTaxManager& manager, int key) { return provtax::spouseAmount(manager, key); };

    if (m_pOnBen && m_pOnBen->fld_OEPTC_apply.isChecked() && spouseFlag(kKeyApplyOeptc)
        && !(m_pOnBen->fld_6108.isChecked() && spouseFlag(kKeyInvoluntarySeparation)))
        messages.push_back(
            "You and your spouse or common-law partner can NOT claim property tax credit on form ON-BEN at the "
            "same time.");

    provtax::checkAdoptionInBothReturns(messages, *this, spouse, kAdoptionLimitPerChild);

    for (int key : {int(kKeyDependantChildren), int(kKeyImpairedDependants)})
        if (amountOf(*this, key) >= formkit::kMinAmount && amountOf(spouse, key) >= formkit::kMinAmount)
            messages.push_back(CString::asprintf("A couple cannot claim field %d in %s at the same time.", key,
                                                 "form Ontario Tax (ON428)"));
}

bool COntarioTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11*, std::list<CString>&) { return true; }
