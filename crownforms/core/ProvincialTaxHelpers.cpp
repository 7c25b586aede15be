#include "ProvincialTaxHelpers.h"
#include "CWSDividendTaxCreditData.h"
#include "TaxData_WS_D1.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CWSDepAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "DataWSAdoptionExpense.h"
#include "DataWST1F31600.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "CWSCaregiverAmtData.h"
#include "CWSInfirmDepAmtData.h"
#include "DependantInfoStruct.h"
#include "FormkitFunctions.h"
#include "FormkitTypes.h"
#include "GlobalTables.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "TaxData_Sch2.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2209_2036.h"
#include <algorithm>
#include <cmath>

namespace provtax {

bool creditAmountByKey(int key, const CreditLineAmounts& l, double& out)
{
    if (key >= kKeyAdoptionChild1 && key <= kKeyAdoptionChild6) {
        out = l.adoptionSheet ? l.adoptionSheet->childResult(key - kKeyAdoptionChild1 + 1) : 0.0;
        return true;
    }
    switch (key) {
    case kKeyBasicPersonal: out = l.basic; return true;
    case kKeyAge: out = l.age; return true;
    case kKeyCpp: out = l.cpp; return true;
    case kKeyCppRc269: out = l.cppRc269; return true;
    case kKeyCppSelfEmployed: out = l.cppSelf; return true;
    case kKeyEiSelfEmployed: out = l.eiSelf; return true;
    case kKeyEi: out = l.ei; return true;
    case kKeyAdoption: out = l.adoption; return true;
    case kKeyPension: out = l.pension; return true;
    case kKeyDisability: out = l.disability; return true;
    case kKeyTuition: out = l.tuition; return true;
    default: return false;
    }
}

double spouseAmount(CProvincialTaxManager& spouse, int key)
{
    double value = 0.0;
    return spouse.getProvAmountClaimed(key, value) ? value : 0.0;
}

double spouseContributionsAndPremiums(CProvincialTaxManager& spouse)
{
    double total = 0.0;
    for (int key : {kKeyCpp, kKeyCppRc269, kKeyCppSelfEmployed, kKeyEi, kKeyEiSelfEmployed})
        total += spouseAmount(spouse, key);
    return total;
}

double spouseContributions(CProvincialTaxManager& spouse, std::initializer_list<int> extraKeys)
{
    double total = spouseContributionsAndPremiums(spouse) + spouseAmount(spouse, kKeyAdoption);
    for (int key : extraKeys)
        total += spouseAmount(spouse, key);
    return total;
}

int checkAdoptionInBothReturns(std::list<CString>& messages, CProvincialTaxManager& own, CProvincialTaxManager& spouse,
                               double limitPerChild)
{
    int added = 0;
    for (int child = 1; child <= 6; ++child) {
        const int key = kKeyAdoptionChild1 + child - 1;
        const double total = spouseAmount(own, key) + spouseAmount(spouse, key);
        if (total - limitPerChild >= formkit::kMinAmount) {
            const CString what = CString::asprintf("field 58330 (adoption) for child %d", child);
            const CString limit = CString::asprintf("$%.2f", limitPerChild);
            messages.push_back(
                CString::asprintf("The total of %s in both returns is more than %s.", what.c_str(), limit.c_str()));
            ++added;
        }
    }
    return added;
}

void loadBracket(const STRUCT_TAX_STAIRS_JURISDICTION& stairs, double income, CFloatField& threshold,
                 CFloatField& rate, CFloatField& taxOnThreshold)
{
    double t = 0.0, r = 0.0, tax = 0.0;
    stairs.CalcAlgoForSetFieldsToCalcTax(income, t, r, tax);
    threshold.value = t;
    rate.value = r;
    taxOnThreshold.value = tax;
}

DayCounts DayCounts::fromReturn(const TaxData_T1New& t1)
{
    DayCounts d;
    d.daysInYear = t1.m_dDaysInTaxYear;
    d.resident = t1.m_dDaysInCanada;
    d.bankrupt = t1.m_dReturnDays;
    d.basic = t1.m_dProrationDays;
    return d;
}

double DayCounts::residenceFactor() const { return div(resident, daysInYear, 0.0); }
double DayCounts::bankruptcyFactor() const { return div(bankrupt, daysInYear, 0.0); }
double DayCounts::basicFactor() const { return div(basic, daysInYear, 0.0); }

void copyContributionLines(const TaxData_T1New& t1, CFloatField& cpp, CFloatField& cppRc269, CFloatField& cppSelf,
                           CFloatField& ei, CFloatField& eiSelf)
{
    cpp.value = t1.fld_308.value;
    cppRc269.value = t1.fld_308_rc269.value;
    cppSelf.value = t1.fld_310.value;
    ei.value = t1.fld_312.value;
    eiSelf.value = t1.fld_317.value;
}

double disabilityAmountForSelf(CWSDisabilityAmtData& sheet, double amount, double supplementMaximum,
                               double careThreshold, bool under18)
{
    sheet.SetF5844Parameter(supplementMaximum, careThreshold, under18);
    if (!sheet.isClaimed())
        return 0.0;
    sheet.Calculate();
    return amount + sheet.getSupplement();
}

double disabilityTransfers(std::initializer_list<CWSDisabilityTransferAmtData*> sheets,
                           const DependantInfoStruct* deps, double amount, double supplementMaximum,
                           double careThreshold)
{
    double total = 0.0;
    for (CWSDisabilityTransferAmtData* sheet : sheets) {
        // Also marks a dependant under 18 for the supplement.
        if (deps)
            sheet->ValidateAndCorrectDepIndex(deps);
        sheet->SetF5848Parameter(amount, supplementMaximum, careThreshold);
        sheet->Calculate();
        total += sheet->getResult();
    }
    return total;
}

double dividendsOtherThanEligible(const TaxData_T1New& t1, const TaxData_WS_D1* wsD1)
{
    return wsD1 ? wsD1->getF12010() : t1.fld_12010.value;
}

void loadDividendWorksheet(CWSDividendTaxCreditData& sheet, const TaxData_T1New& t1, const TaxData_WS_D1* wsD1)
{
    sheet.SetDividends(t1.fld_12000, std::max(0.0, t1.fld_12000.value - dividendsOtherThanEligible(t1, wsD1)));
}

double foreignTaxCredit(const std::list<TaxData_T2209_2036*>& forms, double provincialTax)
{
    double credit = 0.0;
    for (TaxData_T2209_2036* form : forms) {
        if (!form)
            continue;
        form->fld_t2036_4c = provincialTax;
        form->CalculateT2036Part();
        credit += form->fld_t2036_5.value;
    }
    return credit;
}

double taxWithSplitIncome(TaxData_T1206New& t1206, double disability, double disabilityTransfer,
                          double foreignCredit, double provincialTax)
{
    t1206.fld_F5844 = disability;
    t1206.fld_F5848 = disabilityTransfer;
    t1206.fld_20_a = foreignCredit;
    t1206.fld_linefrom_provtax = provincialTax;
    t1206.CalculateProvincial();
    return t1206.fld_prov_splitax.value;
}

double schedule11TaxableIncome(double taxableIncome, double taxOnTaxableIncome, double firstBracketTop,
                               double lowestRate)
{
    if (taxableIncome - firstBracketTop >= formkit::kMinAmount)
        return div(taxOnTaxableIncome, lowestRate, 0.0);
    return taxableIncome;
}

PoliticalCredit politicalCredit(double contribution, const std::vector<PoliticalTier>& tiers, double capFrom,
                                double maximum)
{
    PoliticalCredit c;
    if (contribution > capFrom) {
        c.credit = maximum;
        return c;
    }
    // The highest tier whose threshold the contribution passes; the first tier otherwise.
    const PoliticalTier* tier = tiers.empty() ? nullptr : &tiers.front();
    for (const PoliticalTier& t : tiers)
        if (contribution > t.threshold)
            tier = &t;
    if (!tier)
        return c;
    c.threshold = tier->threshold;
    c.rate = tier->rate;
    c.creditBelow = tier->creditBelow;
    c.excess = contribution - tier->threshold;
    c.excessAtRate = c.excess * c.rate;
    c.credit = c.excessAtRate + c.creditBelow;
    if (c.credit > maximum)
        c.credit = maximum;
    return c;
}

int checkDuplicateDependants(std::list<CString>& messages, const std::vector<int>& rows, const char* text)
{
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i] > 0 && rows[i] == rows[j]) {
                messages.push_back(CString(text));
                return 1;
            }
    return 0;
}

int checkDependantsQualify(std::list<CString>& messages, const DependantInfoStruct* deps, const std::vector<int>& rows,
                           const char* format, const std::function<bool(const _OneDependantInfoStru&)>& qualifies)
{
    int added = 0;
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        const int row = rows[slot];
        // A number that points past the dependant list has no dependant to test.
        if (row <= 0 || !deps || row > deps->count())
            continue;
        const _OneDependantInfoStru* dep = deps->getDep(row - 1);
        if (!dep)
            continue;
        if (!qualifies(*dep)) {
            messages.push_back(CString::asprintf(format, int(slot) + 1));
            ++added;
        }
    }
    return added;
}

int checkInfirmDependants(std::list<CString>& messages, const DependantInfoStruct* deps,
                          const std::vector<int>& rows, const char* format)
{
    return checkDependantsQualify(messages, deps, rows, format, [](const _OneDependantInfoStru& dep) {
        return dep.ageAtYearEnd(formkit::kTaxYear) > 17 && dep.IsInfirmOrDisabled();
    });
}

void spouseAmountsLines(CFloatField& line1, CFloatField& line2, CFloatField& line3, CFloatField& line4,
                        CFloatField& line5, bool coupled, bool overwrite, double calculatedAge, double disabilityCap,
                        double pensionCap)
{
    spouseAgeAmountLine(line1, coupled, overwrite, calculatedAge);
    const std::pair<CFloatField*, double> capped[] = {{&line2, pensionCap}, {&line3, disabilityCap}, {&line4, 5000.0}};
    for (const auto& [line, cap] : capped)
        line->value = std::min(std::max(line->value, 0.0), cap);
    line5 = line1 + line2 + line3 + line4;
}

int checkCaregiverDependants(std::list<CString>& messages, const DependantInfoStruct* deps,
                             const std::vector<int>& rows, const char* format)
{
    int added = 0;
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        const int row = rows[slot];
        if (row <= 0 || !deps || row > deps->count())
            continue;
        const _OneDependantInfoStru* dep = deps->getDep(row - 1);
        if (!dep)
            continue;
        const int age = dep->ageAtYearEnd(formkit::kTaxYear);
        const int relation = dep->fld_Relationship;
        const bool parentOrGrandparent = relation >= 2 && relation <= 5;
        const bool qualifies = age >= 18 && (dep->IsInfirmOrDisabled() || (parentOrGrandparent && age >= 65));
        if (!qualifies) {
            messages.push_back(CString::asprintf(format, int(slot) + 1));
            ++added;
        }
    }
    return added;
}

int checkSameDependantInBoth(std::list<CString>& messages, const std::vector<int>& first,
                             const std::vector<int>& second, const char* text)
{
    for (int row : first)
        if (row > 0 && std::find(second.begin(), second.end(), row) != second.end()) {
            messages.push_back(CString(text));
            return 1;
        }
    return 0;
}

void tuitionCarryForward(const TuitionCarryForwardLines& l)
{
    if (l.broughtForward < 0.0)
        l.broughtForward.value = 0.0;
    l.room = l.income - l.otherCredits;
    if (l.room < 0.0)
        l.room.value = 0.0;
    l.claimed.value = l.broughtForward <= l.room ? l.broughtForward.value : l.room.value;
    l.copyOfLine1.value = l.broughtForward;
    l.copyOfLine5.value = l.claimed;
    l.carriedForward = l.broughtForward - l.claimed;
}

double infirmDependantClaims(std::initializer_list<CWSInfirmDepAmtData*> sheets, DependantInfoStruct* deps,
                             double base, double maximum, int eligibleRow, double eligibleClaim)
{
    double total = 0.0;
    for (CWSInfirmDepAmtData* ws : sheets) {
        ws->SetDepInfo(deps);
        ws->SetParameterAndF5816Info(base, maximum, eligibleRow, eligibleClaim);
        ws->Calculate();
        total += ws->getResult();
    }
    return total;
}

double caregiverClaims(std::initializer_list<CWSCaregiverAmtData*> sheets, DependantInfoStruct* deps, double base,
                       double maximum, int eligibleRow, double eligibleClaim)
{
    double total = 0.0;
    for (CWSCaregiverAmtData* ws : sheets) {
        ws->SetDepInfo(deps);
        ws->SetParameter(base, maximum, eligibleRow, eligibleClaim);
        ws->Calculate();
        total += ws->getResult();
    }
    return total;
}

void medicalExpenseLines(double netIncome, double cap, CFloatField& threePercent, CFloatField& floor,
                         const CFloatField& expenses, CFloatField& aboveFloor, const CFloatField& otherDependants,
                         CFloatField& total)
{
    threePercent = std::max(0.0, netIncome * 0.03);
    floor = std::min(threePercent.value, cap);
    aboveFloor = std::max(0.0, expenses - floor);
    total = std::max(0.0, aboveFloor + otherDependants);
}

void tuitionClaimLines(const TuitionClaimLines& l)
{
    auto notBelowZero = [](double v) { return v > 0.0 ? v : 0.0; };
    l.available = l.broughtForward + l.yearAmounts;
    l.room = notBelowZero(l.income - l.otherCredits);
    l.earlierUsed = std::min(l.broughtForward.value, l.room.value);
    l.roomLeft = l.room - l.earlierUsed;
    l.yearUsed = std::min(l.yearAmounts.value, l.roomLeft.value);
    l.claimed = l.earlierUsed + l.yearUsed;
    l.copyOfLine6.value = l.available;
    l.copyOfLine13.value = l.claimed;
    l.unused = l.copyOfLine6 - l.copyOfLine13;
    l.transferLimit = std::min(l.yearAmounts.value, 5000.0);
    l.copyOfLine12.value = l.yearUsed;
    l.transferable = notBelowZero(l.transferLimit - l.copyOfLine12);
    l.transferred = std::min(notBelowZero(l.transferred), l.transferable.value);
    l.carriedForward = l.unused - l.transferred;
}

void multiJurisdictionLines(const MultiJurisdictionLines& l, double tax, bool resident, double amounts, double rate,
                            double dividendCredit)
{
    l.provincialTax = tax * l.share / 100.0;
    if (resident) {
        l.amounts.value = amounts;
        l.amountsCredit = amounts * rate;
        l.dividendCredit.value = dividendCredit;
        l.credits = dividendCredit + l.amountsCredit;
        l.otherShare = 100.0 - l.share;
        l.creditsElsewhere = l.credits * l.otherShare / 100.0;
    } else {
        for (CFloatField* f : {&l.amounts, &l.amountsCredit, &l.dividendCredit, &l.credits, &l.otherShare,
                               &l.creditsElsewhere})
            f->value = 0.0;
    }
    l.taxLeft = std::max(0.0, l.provincialTax - l.creditsElsewhere);
}

void territorialCredits(const TerritorialCreditLines& l, const TerritorialCreditAmounts& a, const DayCounts& days,
                        DependantInfoStruct* deps, bool spouseClaimable, bool under18)
{
    const double limit = days.residenceFactor();
    const double period = days.bankruptcyFactor();
    if (!spouseClaimable)
        l.claimSpouse = false;
    if (spouseClaimable && l.claimSpouse.isChecked()) {
        l.spouseBase = a.spouseBase * limit;
        const double amount = std::min(std::max(0.0, l.spouseBase - l.spouseNetIncome), a.spouseBase * limit);
        l.spouse = amount * period;
    } else {
        l.spouseBase.value = 0.0;
        l.spouse.value = 0.0;
    }

    l.dependantSheet.SetDepInfo(deps);
    l.dependantSheet.SetParameter(a.spouseBase * limit, a.spouseBase * limit);
    l.dependantSheet.Calculate();
    l.dependant = l.dependantSheet.getResult() * period;
    l.dependantBase = l.dependantSheet.getBaseAmount();
    l.dependantIncome = l.dependantSheet.getDepNetIncome();
    const int eligibleRow = l.dependantSheet.getDepIndex();
    const double eligibleClaim = l.dependantSheet.getResult();

    const auto& in = l.infirmSheets;
    l.infirm = infirmDependantClaims({in[0], in[1], in[2]}, deps, a.infirmBase * limit, a.infirmMaximum * limit,
                                     eligibleRow, eligibleClaim)
               * period;
    const auto& care = l.caregiverSheets;
    l.caregiver = caregiverClaims({care[0], care[1], care[2]}, deps, a.caregiverBase * limit,
                                  a.caregiverMaximum * limit, eligibleRow, eligibleClaim)
                  * period;
    l.disability = disabilityAmountForSelf(l.disabilitySheet, a.disability, a.supplement, a.careThreshold, under18)
                   * period;
    const auto& tr = l.transferSheets;
    if (!deps) {
        // Without a dependant table no dependant is chosen.
        for (CWSDisabilityTransferAmtData* ws : tr)
            ws->ValidateAndCorrectDepIndex(nullptr);
    }
    l.transfer = disabilityTransfers({tr[0], tr[1], tr[2]}, deps, a.disability * limit, a.supplement * limit,
                                     a.careThreshold * limit)
                 * period;
}

int checkInfirmAndCaregiverSelections(std::list<CString>& messages, const DependantInfoStruct* deps,
                                      const std::vector<int>& infirm, const std::vector<int>& caregivers)
{
    int added = checkDuplicateDependants(messages, infirm,
                                         "Same dependants were selected for field 58200 (Infirm dependant amount).");
    added += checkDuplicateDependants(messages, caregivers,
                                      "Same dependants were selected for field 58400 (caregiver amount).");
    added += checkInfirmDependants(messages, deps, infirm,
                                   "Dependant %d for field 58200/58175 is not qualified for infirm dependant amount.");
    added += checkCaregiverDependants(messages, deps, caregivers,
                                      "Dependant %d for field 58400 is not qualified for the caregiver amount.");
    added += checkSameDependantInBoth(messages, infirm, caregivers, "Field 58200 and 58400 cannot claim same dependant.");
    return added;
}

void rollCarriedAmountIntoLine1(CTaxData_Form& form, bool keep, const CFloatField& carried, CFloatField& line1)
{
    const double amount = carried;
    form.CTaxData_Form::ChangeToNewYearData(keep);
    if (!keep)
        line1.value = amount;
}

int checkClaimsAgainstReturn(std::list<CString>& messages, int province, const TaxData_T1New& t1, double disability,
                             double medical, const TaxData_Sch2* federalSch2, bool provincialSch2, double pension,
                             double disabilityTransfer)
{
    FederalProvincialClaims claims;
    claims.disabilityFederal = t1.fld_316;
    claims.disabilityProvincial = disability;
    claims.medicalFederal = t1.fld_33099;
    claims.medicalProvincial = medical;
    claims.federalSch2 = federalSch2 != nullptr;
    claims.provincialSch2 = provincialSch2;
    if (federalSch2 && provincialSch2) {
        claims.pensionFederal = federalSch2->fld_355;
        claims.pensionProvincial = pension;
        claims.disabilityTransferFederal = federalSch2->fld_357;
        claims.disabilityTransferProvincial = disabilityTransfer;
    }
    return checkFederalAndProvincialClaims(messages, province, claims);
}

int checkFederalAndProvincialClaims(std::list<CString>& messages, int province, const FederalProvincialClaims& c)
{
    const size_t before = messages.size();
    checkDisabilityInStep(messages, c.disabilityFederal, c.disabilityProvincial);
    checkMedicalInStep(messages, c.medicalFederal, c.medicalProvincial);
    if (c.federalSch2 != c.provincialSch2) {
        const GlobalProvInfoRow* row = GlobalTables::provRow(province);
        messages.push_back(CString::asprintf("Please add both Federal and Provincial (%s) Schedule 2 into tax return.",
                                             row ? row->name : ""));
    } else if (c.federalSch2) {
        if (claimedApart(c.pensionFederal, c.pensionProvincial))
            messages.push_back(CString("Field 355 in Federal Schedule 2 and field 5905 in Provincial Schedule 2 must be "
                                       "claimed at the same time."));
        if (claimedApart(c.disabilityTransferFederal, c.disabilityTransferProvincial))
            messages.push_back(CString("Field 357 in Federal Schedule 2 and field 5907 in Provincial Schedule 2 must be "
                                       "claimed at the same time."));
    }
    return int(messages.size() - before);
}

void spouseAgeAmountLine(CFloatField& line1, bool coupled, bool overwrite, double calculated)
{
    if (coupled)
        return;
    if (!overwrite || line1 > calculated)
        line1.value = calculated;
}

void spouseTransferLines(double amountsAvailable, CFloatField& spouseTaxableIncome, double spouseBasic,
                         double spouseContributions, double spouseTuition, CFloatField& deductions,
                         CFloatField& adjustedTaxableIncome, CFloatField& transferred)
{
    auto notBelowZero = [](double v) { return v > 0.0 ? v : 0.0; };
    spouseTaxableIncome.value = notBelowZero(spouseTaxableIncome);
    deductions = notBelowZero(spouseBasic + spouseContributions + spouseTuition);
    adjustedTaxableIncome = notBelowZero(spouseTaxableIncome - deductions);
    transferred = notBelowZero(amountsAvailable - adjustedTaxableIncome);
}

SpouseSchedule2Amounts spouseAmountsFromReturn(const TaxData_T1New& spouse, int province,
                                               const ProvinceAmounts& p)
{
    SpouseSchedule2Amounts a;
    const int days = int(spouse.m_dDaysInTaxYear);
    a.age = TaxData_T1New::CalculateAgeAmount(spouse.IsAgeNotUnder65(), spouse.getNetIncForCredit(province), days, days,
                                              p.ageMaximum, p.ageThreshold, p.ageRate);
    a.pension = std::min(spouse.fld_314.value, p.pensionMaximum);
    if (spouse.fld_ws_31600.fld_ws316_claim.isChecked())
        a.disability = p.disabilityAmount + (spouse.IsAgeUnder18() ? p.disabilitySupplement : 0.0);
    a.basic = p.basicPersonalAmount;
    DataWSAdoptionExpense adoption;
    adoption.copyFrom(const_cast<DataWSAdoptionExpense&>(spouse.fld_ws58330));
    a.contributions = spouse.fld_308.value + spouse.fld_308_rc269.value + spouse.fld_310.value + spouse.fld_312.value
                      + spouse.fld_317.value + adoption.CalcResult(p.adoptionMaximum);
    return a;
}

void fillSpouseSchedule2(CProvincialTaxManager& spouse, const TaxData_T1New* own, int province,
                         const ProvinceAmounts& amounts, std::initializer_list<int> extraKeys,
                         const Schedule2SpouseLines& lines)
{
    const TaxData_T1New* spouseT1 = spouse.getTaxForm();
    if (!isCanProvince(spouse.getProvince())) {
        if (!spouseT1)
            return;
        const SpouseSchedule2Amounts a = spouseAmountsFromReturn(*spouseT1, province, amounts);
        lines.age = a.age;
        lines.pension = a.pension;
        lines.disability = a.disability;
        lines.basic = a.basic;
        lines.contributions = a.contributions;
        lines.tuition = 0.0;
        return;
    }
    lines.age = spouseAmount(spouse, kKeyAge);
    if (own && spouseT1 && !spouseT1->shouldProrateAsImmigrant() && own->shouldProrateAsImmigrant())
        lines.age = lines.age * div(own->m_dDaysInCanada, own->m_dDaysInTaxYear, 0.0);
    lines.pension = spouseAmount(spouse, kKeyPension);
    lines.disability = spouseAmount(spouse, kKeyDisability);
    lines.basic = spouseAmount(spouse, kKeyBasicPersonal);
    lines.contributions = spouseContributions(spouse, extraKeys);
    lines.tuition = spouseAmount(spouse, kKeyTuition);
}

int warnZeroSpouseAdjustedIncome(std::list<CString>& messages, double adjustedTaxableIncome, int province)
{
    if (std::fabs(adjustedTaxableIncome) >= formkit::kMinAmount)
        return 0;
    const GlobalProvInfoRow* row = GlobalTables::provRow(province);
    messages.push_back(CString::asprintf(
        "Please confirm field 59120 of Provincial (%s) Schedule 2, Spouse Adjusted Taxable Income, is zero.",
        row ? row->name : ""));
    return 1;
}

void fillSummaryCreditLines(TaxData_T1KSNew& k, const SummaryCreditLines& l)
{
    k.fld_5804 = l.basic;
    k.fld_5808 = l.age;
    k.fld_5812 = l.spouse;
    k.fld_5816 = l.eligibleDependant;
    k.fld_5820 = 0.0;
    k.fld_5824 = l.cpp;
    k.fld_5828 = l.cppSelf;
    k.fld_5832 = l.ei;
    k.fld_5829 = l.eiSelf;
    k.fld_5836 = l.pension;
    k.fld_5840 = 0.0;
    k.fld_5844 = l.disability;
    k.fld_5848 = l.disabilityTransfer;
    k.fld_5852 = l.studentLoan;
    k.fld_5856 = l.tuition;
    k.fld_5860 = l.tuitionChild;
    k.fld_5864 = l.spouseTransfer;
    k.fld_5868 = l.medical;
    k.fld_5872 = l.medicalOther;
    k.fld_5876 = l.medicalAllowed;
    k.fld_5880 = l.total;
    k.fld_5884 = l.atRate;
    k.fld_5896 = l.donations;
    k.fld_6150 = l.credits;
}

void fillSummarySchedule2Lines(TaxData_T1KSNew& k, double age, double pension, double disability, double tuition,
                               double adjustedTaxableIncome)
{
    k.fld_5901 = 0.0;
    k.fld_5902 = age;
    k.fld_5903 = 0.0;
    k.fld_5905 = pension;
    k.fld_5907 = disability;
    k.fld_5909 = tuition;
    k.fld_5912 = adjustedTaxableIncome;
}

void fillSummarySchedule11Lines(TaxData_T1KSNew& k, double tuition, double partTime, double fullTime,
                                double transferred)
{
    k.fld_5914 = tuition;
    k.fld_5916 = partTime;
    k.fld_5918 = fullTime;
    k.fld_5920 = transferred;
}

} // namespace provtax
