#include "TaxData_Sch5.h"
#include "TaxForm_Sch5_tab1.h"
#include "AmountRules.h"
#include "DependantInfoStruct.h"
#include "DependantTexts.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "NetfileWriters.h"
#include <algorithm>
#include <cmath>

namespace {

bool isPresent(double v) { return v >= formkit::kMinAmount; }
using amountrules::floorAtZero;

} // namespace

TaxData_Sch5::TaxData_Sch5()
    : CTaxData_Form(FORM_Sch5)
    , fld_ws_ReconcileOrLivingApart(0, 0)
    , fld_ws_maritalchange_date(0, FIELD_ATTR_NONE)
    , fld_ws_303_apply(0, 0)
    , fld_5522_print(0, 0)
    , fld_maritalchange_date_5522(0, FIELD_ATTR_NONE)
    , fld_303_BaseAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_5109_apply(0, 0)
    , fld_51090(false, 0.0, 51090, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_51090(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpouseIncomeLine236(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_30300(false, 0.0, 30300, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_idxDep(0, 0, FIELD_ATTR_1)
    , fld_5529_print(0, 0)
    , fld_maritalchange_date_5529(0, FIELD_ATTR_NONE)
    , fld_eqspouse_last_name(0, "", 40, 65536)
    , fld_eqspouse_first_name(0, "", 40, 65536)
    , fld_eqspouse_sin(0, "", 9, 65536)
    , fld_eqspouse_addr(0, "", 80, 65536)
    , fld_eqspouse_birthdate(0, FIELD_ATTR_NONE)
    , fld_eqspouse_relationship(0, "", 20, 65536)
    , fld_eqspouse_bInfirm(-1, FIELD_ATTR_NONE)
    , fld_eqspouse_baseamount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_bF30400FCA(0, 0)
    , fld_5110(false, 0.0, 51100, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5110_after(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_eqspouse_netincome(false, 0.0, 51106, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_eqspouse_claim(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F304BaseAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F304NetIncome(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F304Line3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F304Line4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F304Line5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_iF304Use303or305(0, 0, FIELD_ATTR_NONE)
    , fld_InfirmDep_BaseAmount_print(0.0, 0)
    , fld_idxInfirmDep1(0, 0, FIELD_ATTR_NONE)
    , fld_InfirmDep_lastname_1(0, "", 40, 65536)
    , fld_InfirmDep_firstname_1(0, "", 40, 65536)
    , fld_InfirmDep_addr_1(0, "", 80, 65536)
    , fld_InfirmDep_birthdate_1(0, FIELD_ATTR_NONE)
    , fld_InfirmDep_relationship_1(0, "", 20, 65536)
    , fld_InfirmDep_netincome_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_InfirmDep_infirmity_1(0, "", 20, 65536)
    , fld_InfirmDep_overwrite_1(0, 0)
    , fld_InfirmDep_claim_1(0.0, 0)
    , fld_idxInfirmDep2(0, 0, FIELD_ATTR_NONE)
    , fld_InfirmDep_lastname_2(0, "", 40, 65536)
    , fld_InfirmDep_firstname_2(0, "", 40, 65536)
    , fld_InfirmDep_addr_2(0, "", 80, 65536)
    , fld_InfirmDep_birthdate_2(0, FIELD_ATTR_NONE)
    , fld_InfirmDep_relationship_2(0, "", 20, 65536)
    , fld_InfirmDep_netincome_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_InfirmDep_infirmity_2(0, "", 20, 65536)
    , fld_InfirmDep_overwrite_2(0, 0)
    , fld_InfirmDep_claim_2(0.0, 0)
    , fld_idxInfirmDep3(0, 0, FIELD_ATTR_NONE)
    , fld_InfirmDep_lastname_3(0, "", 40, 65536)
    , fld_InfirmDep_firstname_3(0, "", 40, 65536)
    , fld_InfirmDep_addr_3(0, "", 80, 65536)
    , fld_InfirmDep_birthdate_3(0, FIELD_ATTR_NONE)
    , fld_InfirmDep_relationship_3(0, "", 20, 65536)
    , fld_InfirmDep_netincome_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_InfirmDep_infirmity_3(0, "", 20, 65536)
    , fld_InfirmDep_overwrite_3(0, 0)
    , fld_InfirmDep_claim_3(0.0, 0)
    , fld_InfirmDep_claim(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5112(false, 0.0, 51120, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_ReconcileOrLivingApart, "fld_ws_ReconcileOrLivingApart");
    addField(fld_ws_maritalchange_date, "fld_ws_maritalchange_date");
    addField(fld_ws_303_apply, "fld_ws_303_apply");
    addField(fld_5522_print, "fld_5522_print");
    addField(fld_maritalchange_date_5522, "fld_maritalchange_date_5522");
    addField(fld_303_BaseAmt, "fld_303_BaseAmt");
    addField(fld_ws_5109_apply, "fld_ws_5109_apply");
    addField(fld_51090, "fld_51090");
    addField(fld_after_51090, "fld_after_51090");
    addField(fld_SpouseIncomeLine236, "fld_SpouseIncomeLine236");
    addField(fld_30300, "fld_30300");
    addField(fld_idxDep, "fld_idxDep");
    addField(fld_5529_print, "fld_5529_print");
    addField(fld_maritalchange_date_5529, "fld_maritalchange_date_5529");
    addField(fld_eqspouse_last_name, "fld_eqspouse_last_name");
    addField(fld_eqspouse_first_name, "fld_eqspouse_first_name");
    addField(fld_eqspouse_sin, "fld_eqspouse_sin");
    addField(fld_eqspouse_addr, "fld_eqspouse_addr");
    addField(fld_eqspouse_birthdate, "fld_eqspouse_birthdate");
    addField(fld_eqspouse_relationship, "fld_eqspouse_relationship");
    addField(fld_eqspouse_bInfirm, "fld_eqspouse_bInfirm");
    addField(fld_eqspouse_baseamount, "fld_eqspouse_baseamount");
    addField(fld_ws_bF30400FCA, "fld_ws_bF30400FCA");
    addField(fld_5110, "fld_5110");
    addField(fld_5110_after, "fld_5110_after");
    addField(fld_eqspouse_netincome, "fld_eqspouse_netincome");
    addField(fld_eqspouse_claim, "fld_eqspouse_claim");
    addField(fld_F304BaseAmount, "fld_F304BaseAmount");
    addField(fld_F304NetIncome, "fld_F304NetIncome");
    addField(fld_F304Line3, "fld_F304Line3");
    addField(fld_F304Line4, "fld_F304Line4");
    addField(fld_F304Line5, "fld_F304Line5");
    addField(fld_ws_iF304Use303or305, "fld_ws_iF304Use303or305");
    addField(fld_InfirmDep_BaseAmount_print, "fld_InfirmDep_BaseAmount_print");
    addField(fld_idxInfirmDep1, "fld_idxInfirmDep1");
    addField(fld_InfirmDep_lastname_1, "fld_InfirmDep_lastname_1");
    addField(fld_InfirmDep_firstname_1, "fld_InfirmDep_firstname_1");
    addField(fld_InfirmDep_addr_1, "fld_InfirmDep_addr_1");
    addField(fld_InfirmDep_birthdate_1, "fld_InfirmDep_birthdate_1");
    addField(fld_InfirmDep_relationship_1, "fld_InfirmDep_relationship_1");
    addField(fld_InfirmDep_netincome_1, "fld_InfirmDep_netincome_1");
    addField(fld_InfirmDep_infirmity_1, "fld_InfirmDep_infirmity_1");
    addField(fld_InfirmDep_overwrite_1, "fld_InfirmDep_overwrite_1");
    addField(fld_InfirmDep_claim_1, "fld_InfirmDep_claim_1");
    addField(fld_idxInfirmDep2, "fld_idxInfirmDep2");
    addField(fld_InfirmDep_lastname_2, "fld_InfirmDep_lastname_2");
    addField(fld_InfirmDep_firstname_2, "fld_InfirmDep_firstname_2");
    addField(fld_InfirmDep_addr_2, "fld_InfirmDep_addr_2");
    addField(fld_InfirmDep_birthdate_2, "fld_InfirmDep_birthdate_2");
    addField(fld_InfirmDep_relationship_2, "fld_InfirmDep_relationship_2");
    addField(fld_InfirmDep_netincome_2, "fld_InfirmDep_netincome_2");
    addField(fld_InfirmDep_infirmity_2, "fld_InfirmDep_infirmity_2");
    addField(fld_InfirmDep_overwrite_2, "fld_InfirmDep_overwrite_2");
    addField(fld_InfirmDep_claim_2, "fld_InfirmDep_claim_2");
    addField(fld_idxInfirmDep3, "fld_idxInfirmDep3");
    addField(fld_InfirmDep_lastname_3, "fld_InfirmDep_lastname_3");
    addField(fld_InfirmDep_firstname_3, "fld_InfirmDep_firstname_3");
    addField(fld_InfirmDep_addr_3, "fld_InfirmDep_addr_3");
    addField(fld_InfirmDep_birthdate_3, "fld_InfirmDep_birthdate_3");
    addField(fld_InfirmDep_relationship_3, "fld_InfirmDep_relationship_3");
    addField(fld_InfirmDep_netincome_3, "fld_InfirmDep_netincome_3");
    addField(fld_InfirmDep_infirmity_3, "fld_InfirmDep_infirmity_3");
    addField(fld_InfirmDep_overwrite_3, "fld_InfirmDep_overwrite_3");
    addField(fld_InfirmDep_claim_3, "fld_InfirmDep_claim_3");
    addField(fld_InfirmDep_claim, "fld_InfirmDep_claim");
    addField(fld_5112, "fld_5112");

    addFieldOldName("fld_ws_303_apply", "fld_303_apply");
}

TaxData_Sch5::~TaxData_Sch5() = default;

TaxData_Sch5::InfirmRow TaxData_Sch5::infirmRow(int slot)
{
    switch (slot) {
    case 1:
        return {&fld_idxInfirmDep1,          &fld_InfirmDep_lastname_1,  &fld_InfirmDep_firstname_1,
                &fld_InfirmDep_addr_1,       &fld_InfirmDep_birthdate_1, &fld_InfirmDep_relationship_1,
                &fld_InfirmDep_netincome_1,  &fld_InfirmDep_infirmity_1, &fld_InfirmDep_overwrite_1,
                &fld_InfirmDep_claim_1};
    case 2:
        return {&fld_idxInfirmDep2,          &fld_InfirmDep_lastname_2,  &fld_InfirmDep_firstname_2,
                &fld_InfirmDep_addr_2,       &fld_InfirmDep_birthdate_2, &fld_InfirmDep_relationship_2,
                &fld_InfirmDep_netincome_2,  &fld_InfirmDep_infirmity_2, &fld_InfirmDep_overwrite_2,
                &fld_InfirmDep_claim_2};
    default:
        return {&fld_idxInfirmDep3,          &fld_InfirmDep_lastname_3,  &fld_InfirmDep_firstname_3,
                &fld_InfirmDep_addr_3,       &fld_InfirmDep_birthdate_3, &fld_InfirmDep_relationship_3,
                &fld_InfirmDep_netincome_3,  &fld_InfirmDep_infirmity_3, &fld_InfirmDep_overwrite_3,
                &fld_InfirmDep_claim_3};
    }
}

const _OneDependantInfoStru* TaxData_Sch5::dependant(int n) const
{
    const DependantInfoStruct* deps = GetDepInfo();
    return deps && n > 0 ? deps->getDep(n - 1) : nullptr;
}

void TaxData_Sch5::correctDepIndex(CIntField& idx) const
{
    if (const DependantInfoStruct* deps = GetDepInfo())
        deps->ValidateAndCorrectDepIndex(idx.value);
    else
        idx = 0;
}

int TaxData_Sch5::getDepAge(int n) const
{
    const _OneDependantInfoStru* d = dependant(n);
    return d ? d->ageAtYearEnd(formkit::kTaxYear) : -1;
}

bool TaxData_Sch5::IsClaimedInfirmDependant(int slot) const
{
    switch (slot) {
    case 1: return fld_idxInfirmDep1.value != 0;
    case 2: return fld_idxInfirmDep2.value != 0;
    case 3: return fld_idxInfirmDep3.value != 0;
    default: return false;
    }
}

bool TaxData_Sch5::IsEligibleForDepAmount(int n) const
{
    const _OneDependantInfoStru* d = dependant(n);
    if (!d)
        return false;
    int code = d->fld_Relationship.value;
    // Parents and grandparents qualify at any age; children, grandchildren, brothers, sisters,
    // nephews and nieces (and an unanswered relationship) only young or infirm.
    if ((code >= 2 && code <= 5) || code >= 10)
        return true;
    return getDepAge(n) <= 18 || d->IsInfirmOrDisabled();
}

bool TaxData_Sch5::IsEligibleForInfirmDepAmount(int n) const
{
    const _OneDependantInfoStru* d = dependant(n);
    if (!d || getDepAge(n) <= 17)
        return false;
    return d->IsInfirmOrDisabled();
}

bool TaxData_Sch5::existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(double amount) const
{
    (void)amount;
    return false;
}

void TaxData_Sch5::SyncDependantInfo()
{
    DependantInfoStruct* deps = GetDepInfo();
    if (const _OneDependantInfoStru* d = dependant(fld_idxDep.value)) {
        fld_eqspouse_last_name = d->fld_LastName.value;
        fld_eqspouse_first_name = d->fld_FirstName.value;
        fld_eqspouse_birthdate = d->fld_DOB.value;
        fld_eqspouse_addr = d->fld_Address.value;
        fld_eqspouse_relationship = relationshipText(d->fld_Relationship.value);
        deps->fld_Line11701Amount = m_dUccbDesignatedToDependant;
        fld_eqspouse_netincome = deps->GetDepNetIncConsideringF185(fld_idxDep.value - 1);
        fld_eqspouse_bInfirm = d->IsInfirmOrDisabled() ? 0 : 1;
    } else {
        fld_eqspouse_last_name = "";
        fld_eqspouse_first_name = "";
        fld_eqspouse_birthdate.Clear();
        fld_eqspouse_addr = "";
        fld_eqspouse_relationship = "";
        if (deps)
            deps->fld_Line11701Amount = 0.0;
        fld_eqspouse_netincome = 0.0;
        fld_eqspouse_bInfirm = -1;
    }

    for (int slot = 1; slot <= 3; ++slot) {
        InfirmRow row = infirmRow(slot);
        if (const _OneDependantInfoStru* d = dependant(row.idx->value)) {
            *row.lastName = d->fld_LastName.value;
            *row.firstName = d->fld_FirstName.value;
            *row.addr = d->fld_Address.value;
            *row.birthDate = d->fld_DOB.value;
            *row.relationship = relationshipText(d->fld_Relationship.value);
            *row.netIncome = d->fld_NetIncome.value;
            *row.infirmity = d->getInfirmStatusStr();
        } else {
            *row.lastName = "";
            *row.firstName = "";
            *row.addr = "";
            row.birthDate->Clear();
            *row.relationship = "";
            *row.netIncome = 0.0;
            *row.infirmity = "";
        }
    }
}

int TaxData_Sch5::Calculate01()
{
    const double rPeriod = div(m_dDaysNotBankrupt, m_dDaysInYear, 0.0);
    const double rCredit = div(m_dDaysForCredits, m_dDaysInYear, 0.0);
    // The caregiver thresholds scale by the days of residence.
    const double rResidence = div(m_dDaysInCanada, m_dDaysInYear, 0.0);
    SyncDependantInfo();

    if (m_bMaritalChange || !m_bHasSpouse)
        fld_ws_ReconcileOrLivingApart = false;
    if (!m_bCanClaimSpouse) {
        fld_ws_303_apply = false;
        fld_ws_5109_apply = false;
    }
    fld_5522_print = false;
    fld_51090 = 0.0;
    fld_maritalchange_date_5522.Clear();

    // Spouse amount, line 30300
    if (fld_ws_303_apply.isChecked()) {
        fld_idxDep = 0;  // no eligible dependant beside a spouse
        if (fld_ws_5109_apply.isChecked())
            fld_51090 = kFamilyCaregiverAmount;
        fld_303_BaseAmt = m_dBasicPersonalAmount;
        fld_after_51090 = (fld_51090.value + fld_303_BaseAmt.value) * rCredit;
        fld_SpouseIncomeLine236 = fld_SpouseIncomeLine236.value * rPeriod;
        floorAtZero(fld_SpouseIncomeLine236);
        fld_30300 = fld_after_51090.value - fld_SpouseIncomeLine236.value;
        floorAtZero(fld_30300);
        fld_5522_print = m_bMaritalChange;
        fld_maritalchange_date_5522 = fld_ws_maritalchange_date.value;
    } else {
        fld_303_BaseAmt = 0.0;
        fld_after_51090 = 0.0;
        fld_SpouseIncomeLine236 = 0.0;
        fld_30300 = 0.0;
    }
    fld_5110 = 0.0;
    if (!m_bMaritalChange && m_bHasSpouse && !fld_ws_ReconcileOrLivingApart.isChecked())
        fld_idxDep = 0;

    // Eligible dependant, line 30400
    fld_5529_print = false;
    fld_maritalchange_date_5529.Clear();
    fld_eqspouse_baseamount = m_dBasicPersonalAmount;
    correctDepIndex(fld_idxDep);
    if (fld_idxDep.value > 0) {
        if (getDepAge(fld_idxDep.value) <= 17)
            fld_ws_bF30400FCA = false;
        else if (fld_ws_bF30400FCA.isChecked())
            fld_5110 = kFamilyCaregiverAmount;
        fld_5110_after = (fld_5110.value + fld_eqspouse_baseamount.value) * rCredit;
        m_dEqDepNetIncome = fld_eqspouse_netincome.value;
        fld_eqspouse_netincome = fld_eqspouse_netincome.value * rPeriod;
        fld_eqspouse_claim = fld_5110_after.value - fld_eqspouse_netincome.value;
        floorAtZero(fld_eqspouse_claim);
        fld_5529_print = m_bMaritalChange;
        fld_maritalchange_date_5529 = fld_ws_maritalchange_date.value;
    } else {
        fld_ws_bF30400FCA = false;
        fld_5110_after = 0.0;
        m_dEqDepNetIncome = 0.0;
        fld_eqspouse_claim = 0.0;
    }

    // Infirm dependants, line 30450
    fld_5112 = 0.0;
    const double threshold = kCaregiverThreshold * rResidence;
    const double maximum = kCaregiverMaximum * rResidence;
    fld_InfirmDep_BaseAmount_print = threshold;
    for (int slot = 1; slot <= 3; ++slot) {
        InfirmRow row = infirmRow(slot);
        correctDepIndex(*row.idx);
        if (row.idx->value > 0 && row.idx->value != fld_idxDep.value) {
            double computed = std::min(std::max(threshold - row.netIncome->value, 0.0), maximum);
            if (!(row.overwrite->isChecked() && row.claim->value <= computed))
                *row.claim = computed;
            if (isPresent(row.claim->value))
                fld_5112 = fld_5112.value + 1.0;
        } else {
            *row.claim = 0.0;
        }
    }
    fld_InfirmDep_claim =
        (fld_InfirmDep_claim_1.value + fld_InfirmDep_claim_2.value + fld_InfirmDep_claim_3.value) * rPeriod;

    // Canada caregiver amount for the spouse or the eligible dependant, line 30425
    fld_F304BaseAmount = kCaregiverThreshold * rResidence;
    const double low = kCaregiverLowerBound * rResidence;
    const double high = kCaregiverThreshold * rResidence;
    bool chosen = true;
    double income = 0.0;
    double claimed = 0.0;
    if (fld_ws_303_apply.isChecked() && fld_ws_5109_apply.isChecked()) {
        fld_ws_iF304Use303or305 = 303;
        income = fld_SpouseIncomeLine236.value;
        claimed = fld_30300.value;
    } else if (!fld_ws_303_apply.isChecked() && fld_idxDep.value > 0 && fld_ws_bF30400FCA.isChecked()) {
        fld_ws_iF304Use303or305 = 305;
        income = fld_eqspouse_netincome.value;
        claimed = fld_eqspouse_claim.value;
    } else {
        fld_ws_iF304Use303or305 = 0;
        chosen = false;
    }
    bool passes = !(income <= low - formkit::kMinAmount) && !(income >= high + formkit::kMinAmount);
    if (chosen && passes) {
        fld_F304NetIncome = income;
        fld_F304Line4 = claimed;
    } else {
        fld_F304BaseAmount = 0.0;
        fld_F304NetIncome = 0.0;
        fld_F304Line4 = 0.0;
    }
    fld_F304Line3 = std::min(std::max(fld_F304BaseAmount.value - fld_F304NetIncome.value, 0.0), maximum);
    fld_F304Line5 = std::max(fld_F304Line3.value - fld_F304Line4.value, 0.0) * rPeriod;
    return 0;
}

int TaxData_Sch5::Validate(unsigned char, std::list<CString>& messages)
{
    const char* const kBoth = "Field 30300 and 30400 in Schedule 5 can NOT be claimed at the same time.";
    size_t before = messages.size();
    if (fld_ws_303_apply.isChecked() && fld_idxDep.value > 0)
        messages.push_back(kBoth);
    if (isPresent(fld_51090.value) && isPresent(fld_5110.value))
        messages.push_back(kBoth);
    // A number that names nobody of the list counts as no dependant.
    if (dependant(fld_idxDep.value) && !IsEligibleForDepAmount(fld_idxDep.value))
        messages.push_back("Dependant claimed for field 30400 Eligible Dependent Amount must be under age 18 or infirm "
                           "(mentally or physically) in the tax year.");
    CString sin = fld_eqspouse_sin.GetTrimedString();
    if (!sin.IsEmpty() && !CheckSIN(sin.c_str()))
        messages.push_back("S.I.N. entered in field 55295 is invalid.");

    const int idx[3] = {fld_idxInfirmDep1.value, fld_idxInfirmDep2.value, fld_idxInfirmDep3.value};
    bool twice = false;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (idx[i] > 0 && idx[i] == idx[j])
                twice = true;
    if (twice)
        messages.push_back(CString::asprintf("A dependant is claimed twice for %s, please correct it.", "line 307"));
    for (int i = 0; i < 3; ++i)
        if (idx[i] > 0 && idx[i] == fld_idxDep.value) {
            messages.push_back("Field 30400 and field 30450 cannot be claimed for same dependant.");
            break;
        }
    for (int i = 0; i < 3; ++i)
        if (dependant(idx[i]) && !IsEligibleForInfirmDepAmount(idx[i])) {
            messages.push_back("Dependant(s) claimed for field 30450 Canada caregiver Amount must be age 18 or over, "
                               "and be infirm in health status.");
            break;
        }
    return int(messages.size() - before);
}

int TaxData_Sch5::Warning(std::list<CString>& messages)
{
    size_t before = messages.size();
    if (const _OneDependantInfoStru* d = dependant(fld_idxDep.value))
        if (d->IsInfirmOrDisabled() && !fld_ws_bF30400FCA.isChecked())
            messages.push_back("You may claim family caregiver amount for Field 30400 (Dependant amount) of Schedule 5.");

    int warned[4] = {0, 0, 0, 0};
    int nWarned = 0;
    for (int n : {fld_idxDep.value, fld_idxInfirmDep1.value, fld_idxInfirmDep2.value, fld_idxInfirmDep3.value}) {
        const _OneDependantInfoStru* d = dependant(n);
        if (!d || std::find(warned, warned + nWarned, n) != warned + nWarned)
            continue;
        if (std::fabs(d->fld_NetIncome.value) < formkit::kMinAmount) {
            CString name;
            d->getName(name);
            messages.push_back(CString::asprintf("Can you confirm the dependant's (%s) net income is zero? It's used "
                                                 "in tax credit calculation in Schedule 5.",
                                                 name.c_str()));
            warned[nWarned++] = n;
        }
    }
    return int(messages.size() - before);
}

void TaxData_Sch5::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    const bool spouse = fld_ws_303_apply.isChecked();
    const bool eligibleDependant = !spouse && fld_idxDep.value > 0;
    if (spouse)
        NETFILE_DOLLAR_FIELD_Func(51090, fld_51090, param);
    if (eligibleDependant) {
        // The number is filed without the blanks around it.
        CString sin = fld_eqspouse_sin.GetTrimedString();
        if (sin.GetLength() == 9)
            NETFILE_STRING_VALUE_Func(55295, 9, sin.c_str(), param);
        NETFILE_DOLLAR_FIELD_Func(51100, fld_5110, param);
        NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(51106, m_dEqDepNetIncome, param);
        if (getMainTaxProvince() <= PROV_YT)
            NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(56120, m_dEqDepNetIncome, param);
    }
    NETFILE_NUMERIC_VALUE_Func(51120, fld_5112.value, param);
}

int TaxData_Sch5::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch5_tab1(1, this, parent));
    return 1;
}
