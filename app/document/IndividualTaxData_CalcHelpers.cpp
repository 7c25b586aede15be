// The helpers the calculation stages of one person call: the section 216 return, the
// provincial twins of federal forms, the pension-plan form, pensionable earnings and
// contributory months, the foreign tax credit forms, pension splitting, the business income
// by jurisdiction.
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPostCodeInfo.h"
#include "CTaxData_Form.h"
#include "CTaxData_T5013.h"
#include "FormkitFunctions.h"
#include "IndividualTaxData_CalcContext.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T691New.h"
#include "TaxData_T776New.h"
#include <algorithm>
#include <cmath>

using calc::counts;
using calc::find;
using calc::findAll;
using calc::nonZero;

namespace {

constexpr int kRC381 = 148;
constexpr int kSch8 = 150;
// Statements of self-employment income: farming, farming (T2042), fishing, business or
// professional, commission.
constexpr int kStatementTypes[] = {15, 21, 51, 125, 131};

double amountOf(const CTaxData_Form& form, const char* name)
{
    const auto* f = dynamic_cast<const CFloatField*>(form.findField(CString(name)));
    return f ? f->value : 0.0;
}

int numberOf(const CTaxData_Form& form, const char* name)
{
    const CField* f = form.findField(CString(name));
    if (const auto* b = dynamic_cast<const CBoolField*>(f))
        return b->value;
    if (const auto* i = dynamic_cast<const CIntField*>(f))
        return i->value;
    return 0;
}

} // namespace

// Section 216 ------------------------------------------------------------------------------------------

void IndividualTaxData::CalculateElectionReturn()
{
    for (TaxFormEntry* e : forms())
        if (e->pForm) {
            e->pForm->ValidateAndCorrect();
            e->pForm->setMainTaxProvince(m_nProvince);
        }
    for (TaxFormEntry* e : slips())
        if (e->pForm) {
            e->pForm->ValidateAndCorrect();
            e->pForm->Calculate02();
        }
    for (TaxDataEntry* e : notes())
        if (e->pObject)
            e->pObject->Calculate02();

    TaxData_T1159* t1159 = GetT1159();
    // The rental statements take the section 216 return's identification.
    double grossRents = 0.0;
    double netRental = 0.0;
    for (TaxData_T776New* st : findAll<TaxData_T776New>(*this, TaxData_T776New::kFormId)) {
        if (t1159) {
            st->fld_name = t1159->fld_FirstName.value + " " + t1159->fld_LastName.value;
            st->fld_SIN = t1159->fld_SinNum.value;
        }
        st->Calculate01();
        grossRents += st->fld_property_total_income.value;
        netRental += st->fld_9946.value;
    }
    if (!t1159)
        return;
    if (!t1159->fld_ws_overwrite_rental.isChecked()) {
        t1159->fld_ws_TotalInc_Rental = grossRents;
        t1159->fld_ws_NetInc_Rental = netRental;
    }
    t1159->Calculate01();
}

// Provincial twins -------------------------------------------------------------------------------------

bool IndividualTaxData::PairProvincialForm(int federalType)
{
    const int counterpart = m_TaxMgr.FindRelatedForm1(ENUMTYPE_FORM(federalType));
    if (counterpart == 0)
        return false;
    const bool hasFederal = HasForm(federalType);
    const bool hasProvincial = HasForm(counterpart);
    if (hasFederal == hasProvincial)
        return false;
    return FindFormEntry(hasFederal ? counterpart : federalType, 0, true) != nullptr;
}

int IndividualTaxData::PairProvincialForms()
{
    int created = (PairProvincialForm(3) ? 1 : 0) + (PairProvincialForm(11) ? 1 : 0);
    if (HasForm(13)) {
        const int counterpart = m_TaxMgr.FindRelatedForm1(ENUMTYPE_FORM(13));
        if (counterpart != 0 && !HasForm(counterpart) && FindFormEntry(counterpart, 0, true))
            ++created;
    }
    return created;
}

void IndividualTaxData::TakeMaritalChangeDate(bool fromInterviewData, int triggerType)
{
    if (triggerType != 6 || fromInterviewData)
        return;
    TaxData_T1New* t1 = GetT1();
    TaxData_Sch5* sch5 = GetSch5();
    if (t1 && sch5)
        t1->fld_ws_maritalchg_date = sch5->fld_ws_maritalchange_date.value;
}

// The pension-plan form ----------------------------------------------------------------------------------

bool IndividualTaxData::EnsurePensionPlanForm(int kind)
{
    const int type = kind == 2 ? kRC381 : kind == 1 ? kSch8 : 0;
    if (type == 0 || HasForm(type))
        return false;
    return FindFormEntry(type, 0, true) != nullptr;
}

bool IndividualTaxData::DropUnusedPensionPlanForm()
{
    const int unused = m_nPensionPlanKind == 2 ? kSch8 : m_nPensionPlanKind == 1 ? kRC381 : 0;
    if (unused == 0)
        return false;
    CTaxData_Form* form = GetTaxForm(unused, 0, false);
    if (!form)
        return false;
    DeleteForm(form, true, true);
    return true;
}

void IndividualTaxData::GetIncomeThresholds(std::list<double>& thresholds)
{
    TaxData_T1New::GetIncomeThresholds(thresholds);
    m_TaxMgr.GetIncomeThresholds(thresholds);
}

// Pensionable earnings and contributory months -------------------------------------------------------------

double IndividualTaxData::GetQuebecPensionableEarnings(double ceiling) const
{
    const auto* cpt20 = calc::find<TaxData_CPT20_New>(*this, TaxData_CPT20_New::kFormId);
    const bool cpt20Election = cpt20 && cpt20->hadElectedIncomeToPayCPP();
    double total = 0.0;
    for (const TaxFormEntry* e : slips()) {
        if (e->nType != 1 || !e->pForm || numberOf(*e->pForm, "box_prov") != PROV_QC)
            continue;
        const CTaxData_Form& t4 = *e->pForm;
        double a = 0.0;
        if (counts(amountOf(t4, "box_16")))
            a = 0.0;
        else if (!numberOf(t4, "box_cpp_exempted"))
            a = amountOf(t4, "box_26");
        else if (cpt20Election)
            a = amountOf(t4, "box_14");
        total += std::min(ceiling, a);
    }
    return total;
}

double IndividualTaxData::GetCanadaPensionableEarnings(double) const
{
    double total = 0.0;
    for (const TaxFormEntry* e : slips()) {
        if (e->nType != 1 || !e->pForm)
            continue;
        const CTaxData_Form& t4 = *e->pForm;
        if (numberOf(t4, "box_prov") != PROV_QC) {
            if (!numberOf(t4, "box_cpp_exempted"))
                total += amountOf(t4, "box_26");
        } else if (counts(amountOf(t4, "box_16")) && !nonZero(amountOf(t4, "box_17"))) {
            total += amountOf(t4, "box_26");
        }
    }
    return total;
}

namespace {
// The month of death when it lies in the tax year, else 12.
int lastMonth(const TaxData_T1New& t1)
{
    return t1.fld_DOD.getYear() == formkit::kTaxYear ? t1.fld_DOD.getMonth() : 12;
}
} // namespace

int IndividualTaxData::GetCppContributoryMonths(CTaxData_Form*, int excludedMonths) const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return 0;
    const int age = t1->GetAge();
    if (age < 18 || age > 70)
        return 0;
    const int death = lastMonth(*t1);
    const int byAge = age == 18 ? 12 - t1->GetBirthMonth() : age == 70 ? t1->GetBirthMonth() : death;
    const int months = std::min({std::min(12, 12 - excludedMonths), death, byAge});
    return std::max(0, months);
}

int IndividualTaxData::GetQppContributoryMonths(CTaxData_Form*, int excludedMonths) const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return 0;
    const int age = t1->GetAge();
    if (age < 18 || age > 72)
        return 0;
    int months = std::min(12 - excludedMonths, lastMonth(*t1));
    if (age == 18)
        months = std::min(months, 12 - t1->GetBirthMonth());
    return std::max(0, months);
}

double IndividualTaxData::GetSelfEmploymentExcess(double amount) const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return std::max(0.0, amount);
    for (const CFloatField* line : {&t1->fld_135, &t1->fld_137, &t1->fld_139, &t1->fld_141, &t1->fld_143})
        if (counts(line->value))
            amount -= line->value;
    return std::max(0.0, amount);
}

double IndividualTaxData::GetEarnedIncomeForChildCare() const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return 0.0;
    // Of line 13000 only the recovery sickness benefit from slips counts as earned income; the
    // other income entered there does not.
    double earned = t1->fld_101.value + t1->fld_104.value + t1->fld_11410.value
                    + t1->fld_ws_13000.fld_ws_fromslip_130_crsb.value;
    if (counts(t1->fld_122.value))
        earned += t1->fld_122.value;
    for (const TaxFormEntry* e : forms())
        if (e->pForm && std::find(std::begin(kStatementTypes), std::end(kStatementTypes), e->nType)
                            != std::end(kStatementTypes)) {
            const double net = amountOf(*e->pForm, "fld_9946");
            if (counts(net))
                earned += net;
        }
    return earned;
}

bool IndividualTaxData::HasSelfEmploymentForms() const
{
    return std::any_of(forms().begin(), forms().end(), [](const TaxFormEntry* e) {
        // A partnership summary counts with a statement entry other than a rental one.
        if (const auto* p = qobject_cast<const CTaxData_T5013*>(e->pForm))
            return p->GetCountOfSFDForms(false) > 0;
        return std::find(std::begin(kStatementTypes), std::end(kStatementTypes), e->nType)
               != std::end(kStatementTypes);
    });
}

double IndividualTaxData::GetSelfEmployedNetIncome() const
{
    double total = 0.0;
    for (const TaxFormEntry* e : forms()) {
        if (const auto* p = qobject_cast<const CTaxData_T5013*>(e->pForm)) {
            total += p->GetTotalNonLossNetIncome();
            continue;
        }
        if (!e->pForm || std::find(std::begin(kStatementTypes), std::end(kStatementTypes), e->nType)
                             == std::end(kStatementTypes))
            continue;
        // A business or commission statement reconciled on T1139 reports its line 5k.
        const bool reconciled = (e->nType == 125 || e->nType == 131) && numberOf(*e->pForm, "fld_bT1139") != 0;
        const double net = amountOf(*e->pForm, reconciled ? "fld_5_k" : "fld_9946");
        // A statement's loss is not income from self-employment.
        if (net >= 0.009)
            total += net;
    }
    return total;
}

// Foreign tax credits ------------------------------------------------------------------------------------

int IndividualTaxData::CollectForeignTaxForms(std::list<TaxData_T2209_2036*>& out) const
{
    for (TaxData_T2209_2036* f : findAll<TaxData_T2209_2036>(*this, 35))
        out.push_back(f);
    return 0;
}

int IndividualTaxData::AdjustForeignTaxForms()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return 0;
    CFloatField& unused = t1->fld_ws_23200.fld_ws_232_unusedForeignNonBusiTax;
    unused = 0.0;
    for (TaxData_T2209_2036* f : findAll<TaxData_T2209_2036>(*this, 35)) {
        f->Adjust15Percent();
        unused = unused.value + f->m_excessNonBusiTax;
    }
    return 0;
}

int IndividualTaxData::CalculateForeignTaxCredit()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return 0;
    const std::list<TaxData_T2209_2036*> all = findAll<TaxData_T2209_2036>(*this, 35);
    auto* t1206 = find<TaxData_T1206New>(*this, 29);
    auto* t691 = find<TaxData_T691New>(*this, 31);
    const DataWST1F25600& ws256 = t1->fld_ws_25600;
    // The Yukon part of the federal tax has no place on this return form: it is 0 here.
    const double yukonFederalAmount = 0.0;
    for (TaxData_T2209_2036* f : all) {
        double net = t1->fld_236.value + (t1206 ? t1206->fld_6836.value : 0.0);
        net -= t1->fld_244.value + t1->fld_249.value + t1->fld_250.value + t1->fld_253.value + t1->fld_25395.value
               + t1->fld_254.value;
        net -= ws256.fld_ws256_15percentUSSecurity.value + ws256.fld_ws256_foreignpension.value
               + ws256.fld_ws256_foreigninc_undertreaty.value + ws256.fld_ws256_other.value;
        const double tax = t1->fld_429.value;
        f->SetFederalInputs(net, tax,
                            tax + t1->fld_40425.value - t1->fld_440.value - yukonFederalAmount
                                + t1->fld_nonresi_surtax.value,
                            tax + t1->fld_40425.value);
        f->Calculate01();
    }
    for (CFloatField* line : {&t1->fld_405, &t1->fld_431, &t1->fld_433, &t1->fld_434, &t1->fld_439})
        *line = 0.0;
    if (t691) {
        t691->fld_FedFrgnTC = 0.0;
        t691->fld_80 = 0.0;
        t691->fld_84_a = 0.0;
    }
    double credit = 0.0;
    for (TaxData_T2209_2036* f : all) {
        if (t691) {
            t691->fld_80 = f->fld_2a.value;
            t691->fld_84_a = f->fld_1.value;
        }
        t1->fld_431 = t1->fld_431.value + f->fld_1.value;
        t1->fld_433 = t1->fld_433.value + std::round(f->fld_2a.value);
        t1->fld_434 = t1->fld_434.value + f->fld_4.value;
        t1->fld_439 = t1->fld_439.value + std::round(f->fld_5a.value);
        credit += f->fld_ForeignTC.value;
    }
    t1->fld_405 = std::min(credit, t1->fld_429.value);
    if (t691)
        t691->fld_FedFrgnTC = t1->fld_405.value;
    return 0;
}

int IndividualTaxData::PrepareForeignTaxForms()
{
    auto* t691 = find<TaxData_T691New>(*this, 31);
    const bool minimumTax = t691 && nonZero(t691->fld_95.value);
    for (TaxData_T2209_2036* f : findAll<TaxData_T2209_2036>(*this, 35))
        f->SetT2036Inputs(minimumTax, minimumTax ? t691->fld_SpclFrgnTC.value : 0.0);
    return 0;
}

// Business income by jurisdiction ------------------------------------------------------------------------

int IndividualTaxData::CalculateMultiJurisdictionIncome()
{
    TaxData_T1New* t1 = GetT1();
    auto* t2203 = find<TaxData_T2203>(*this, 156);
    if (!t1 || !t2203)
        return 0;
    t2203->fld_line236 = t1->fld_236.value + t1->fld_ws_23200.fld_ws_232_6836.value;
    t2203->resetBusiIncFromAllProvs();
    const double partnership = counts(t1->fld_122.value) ? t1->fld_122.value : 0.0;
    t2203->addBusiInc(ENUMTYPE_PROVINCE(m_nProvince), partnership);
    t2203->fld_BusiInc = t1->fld_135.value + t1->fld_137.value + t1->fld_139.value + t1->fld_141.value
                         + t1->fld_143.value + partnership;
    for (const TaxFormEntry* e : forms()) {
        if (!e->pForm || (e->nType != 21 && e->nType != 51 && e->nType != 125))
            continue;
        const CField* postCode = e->pForm->findField(CString("fld_postcode"));
        const std::string prefix = postCode ? postCode->toText().Left(3).toStdStringUTF8() : std::string();
        const int code = CPostCodeInfo::GetInstance()->ProvFromPostCode(prefix.c_str());
        t2203->addBusiInc(ENUMTYPE_PROVINCE(code), amountOf(*e->pForm, "fld_9946"));
    }
    t2203->Calculate01();
    return 0;
}

// Pension splitting --------------------------------------------------------------------------------------

void IndividualTaxData::CalculatePensionSplit()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    auto* t1032 = find<TaxData_T1032_New>(*this, 118);
    const int role = t1032 ? t1032->fld_IsPensioner.value : TaxData_T1032_New::RoleUnanswered;
    if (role != TaxData_T1032_New::RolePensioner && role != TaxData_T1032_New::RoleTransferee) {
        t1->fld_PensionSplitDeduction = 0.0;
        t1->fld_PensionSplitInc = 0.0;
        t1->m_dSplitPensionReceived = 0.0;
        t1->fld_ws_43700.fld_ws437_T1032 = 0.0;
        return;
    }
    CString address;
    t1->GetFullAddressWithoutPostcode(0, address);
    const bool spouseKnown = t1->HasSpouse() || t1->IsWidowedInTaxYear();
    const CString spouseFirst = spouseKnown ? t1->fld_FirstNameOfSpouse.value : CString();
    const CString spouseLast = spouseKnown ? t1->fld_LastNameOfSpouse.value : CString();
    const CString spouseSin = spouseKnown ? t1->fld_SinNumOfSpouse.value : CString();
    const bool pensioner = role == TaxData_T1032_New::RolePensioner;
    // The owner's texts on the owner's side of the form, the spouse's on the other.
    CStringField& ownFirst = pensioner ? t1032->fld_FirstName : t1032->fld_FirstName2;
    CStringField& ownLast = pensioner ? t1032->fld_LastName : t1032->fld_LastName2;
    CStringField& ownSin = pensioner ? t1032->fld_SIN : t1032->fld_SIN2;
    CStringField& ownAddr = pensioner ? t1032->fld_Addr : t1032->fld_Addr2;
    CStringField& ownPostcode = pensioner ? t1032->fld_Postcode : t1032->fld_Postcode2;
    CStringField& otherFirst = pensioner ? t1032->fld_FirstName2 : t1032->fld_FirstName;
    CStringField& otherLast = pensioner ? t1032->fld_LastName2 : t1032->fld_LastName;
    CStringField& otherSin = pensioner ? t1032->fld_SIN2 : t1032->fld_SIN;
    ownFirst = t1->fld_FirstName.value;
    ownLast = t1->fld_LastName.value;
    ownSin = t1->fld_SinNum.value;
    ownAddr = address;
    ownPostcode = t1->fld_PostCode.value;
    otherFirst = spouseFirst;
    otherLast = spouseLast;
    otherSin = spouseSin;
    t1032->m_age = t1->GetAge();
    t1032->m_spouseAge = t1->GetSpouseAge();
    if (pensioner) {
        t1032->CalculateMaxSplitInc();
        t1->fld_PensionSplitDeduction = t1032->fld_ElectedSplitAmt.value;
        t1->fld_PensionSplitInc = 0.0;
        t1->m_dSplitPensionReceived = 0.0;
    } else {
        // The transferee's own eligible pension, from the line 31400 worksheet.
        t1032->fld_LineL = t1->fld_ws_31400.fld_ws314_A.value;
        t1032->CalculateMaxSplitInc();
        t1->fld_PensionSplitInc = t1032->fld_ElectedSplitAmt.value;
        t1->fld_PensionSplitDeduction = 0.0;
    }
}

void IndividualTaxData::CalculatePensionSplitAmounts()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    auto* t1032 = find<TaxData_T1032_New>(*this, 118);
    const int role = t1032 ? t1032->fld_IsPensioner.value : TaxData_T1032_New::RoleUnanswered;
    if (role == TaxData_T1032_New::RolePensioner) {
        t1032->CalculatePensionInc();
        t1032->CalculateIncomeTax();
        t1->fld_314 = std::min(t1032->fld_PensionIncAmtPensioner.value, TaxData_T1032_New::kPensionIncomeAmountMaximum);
        t1->fld_ws_43700.fld_ws437_T1032 = -t1032->fld_68050.value;
    } else if (role == TaxData_T1032_New::RoleTransferee) {
        t1032->CalculatePensionInc();
        t1032->CalculateIncomeTax();
        t1->m_dSplitPensionReceived = t1032->getF5344();
        t1->fld_314 = std::min(t1032->fld_PensionIncAmtReceivingSpouse.value,
                               TaxData_T1032_New::kPensionIncomeAmountMaximum);
        t1->fld_ws_43700.fld_ws437_T1032 = t1032->fld_68050.value;
    } else {
        t1->m_dSplitPensionReceived = 0.0;
        t1->fld_PensionSplitInc = 0.0;
        t1->fld_PensionSplitDeduction = 0.0;
        t1->fld_ws_43700.fld_ws437_T1032 = 0.0;
    }
}
