#pragma once
// Steps that every province manager takes alike: the bracket of the taxable income, the day
// counts of the credits, the provincial foreign tax credit, the tax on split income, the income
// measure of a provincial Schedule 11, the political contribution credit by tiers, the
// dependant checks and the provincial credit lines of the return summary.
#include "CString.h"
#include "ProvincialClaimChecks.h"
#include <array>
#include <functional>
#include <initializer_list>
#include <list>
#include <vector>

class CBoolField;
class CFloatField;
class CWSDepAmtData;
class CWSDividendTaxCreditData;
class CWSDisabilityAmtData;
class CWSDisabilityAmtData;
class CWSDisabilityTransferAmtData;
class CTaxData_Form;
class CWSCaregiverAmtData;
class CWSInfirmDepAmtData;
class CProvincialTaxManager;
class DataWSAdoptionExpense;
class DependantInfoStruct;
class _OneDependantInfoStru;
class STRUCT_TAX_STAIRS_JURISDICTION;
class TaxData_T1206New;
class TaxData_T1KSNew;
class TaxData_Sch2;
class TaxData_T1New;
class TaxData_T2209_2036;
class TaxData_WS_D1;

namespace provtax {

// The amount codes the province managers answer one another through getProvAmountClaimed: a
// provincial form line cut to four digits, the RC269 part of line 58240, an adoption child
// (58330 followed by the child's number), and agreed numbers for Schedule 11.
enum AmountKey : int {
    kKeyBasicPersonal = 5804,
    kKeyAge = 5808,
    kKeyCpp = 5824,
    kKeyCppRc269 = 5824269,
    kKeyCppSelfEmployed = 5828,
    kKeyEiSelfEmployed = 5829,
    kKeyEi = 5832,
    kKeyAdoption = 5833,
    kKeyPension = 5836,
    kKeyDisability = 5844,
    kKeyTuition = 5856,
    kKeyTuitionTransferred = 5920,
    kKeyTuitionUnused = 11001,
    kKeyAdoptionChild1 = 583301,
    kKeyAdoptionChild6 = 583306
};

// The credit lines of a province's tax form that the common keys stand for.
struct CreditLineAmounts {
    double basic = 0, age = 0, cpp = 0, cppRc269 = 0, cppSelf = 0, eiSelf = 0, ei = 0, adoption = 0, pension = 0,
           disability = 0, tuition = 0;
    const DataWSAdoptionExpense* adoptionSheet = nullptr;
};
// out: the line of a common key (adoption children from the sheet); false for another key.
bool creditAmountByKey(int key, const CreditLineAmounts& lines, double& out);

// An amount the spouse's manager answers; a key it does not know counts 0.
double spouseAmount(CProvincialTaxManager& spouse, int key);
// The spouse's contributions and adoption amount (the keys of the spouse's lines 58240 to
// 58330), plus the extra keys given.
double spouseContributions(CProvincialTaxManager& spouse, std::initializer_list<int> extraKeys = {});
// The spouse's contributions and premiums alone (lines 58240 to 58305).
double spouseContributionsAndPremiums(CProvincialTaxManager& spouse);
// One message per adoption child whose amounts in the two returns pass the limit per child.
int checkAdoptionInBothReturns(std::list<CString>& messages, CProvincialTaxManager& own, CProvincialTaxManager& spouse,
                               double limitPerChild);

// The bracket that holds the income: its threshold, rate and tax on the threshold (lines 3, 5
// and 7 of every provincial tax form).
void loadBracket(const STRUCT_TAX_STAIRS_JURISDICTION& stairs, double income, CFloatField& threshold,
                 CFloatField& rate, CFloatField& taxOnThreshold);

// The day counts that prorate a person's credits; a full year without bankruptcy gives four
// equal counts. Ratios go through div, so a count of 0 days in the year gives 0, not a fault.
struct DayCounts {
    double daysInYear = 365.0;
    double resident = 365.0;  // days resident in Canada
    double bankrupt = 365.0;  // days of the return's period (after a bankruptcy: that part)
    double basic = 365.0;     // the lesser of the two

    static DayCounts fromReturn(const TaxData_T1New& t1);
    double residenceFactor() const;
    double bankruptcyFactor() const;
    double basicFactor() const;
};

// The federal contribution lines a provincial tax form repeats: CPP/QPP through employment
// (line 30800 and its RC269 part), on self-employment (31000), EI premiums (31200) and EI
// premiums on self-employment (31217).
void copyContributionLines(const TaxData_T1New& t1, CFloatField& cpp, CFloatField& cppRc269, CFloatField& cppSelf,
                           CFloatField& ei, CFloatField& eiSelf);

// The disability amount for the person (before proration): the amount and the supplement of
// the worksheet when its claim box is ticked, else 0.
double disabilityAmountForSelf(CWSDisabilityAmtData& sheet, double amount, double supplementMaximum,
                               double careThreshold, bool under18);
// The disability amounts transferred from the dependants of the worksheets (before proration);
// each worksheet's dependant is checked against the table first.
double disabilityTransfers(std::initializer_list<CWSDisabilityTransferAmtData*> sheets,
                           const DependantInfoStruct* deps, double amount, double supplementMaximum,
                           double careThreshold);

// The provincial foreign tax credit of a resident: each foreign tax credit form gets the
// provincial tax available, works out its T2036 part, and its credits are added up.
// The taxable dividends other than eligible dividends that the dividend tax credit starts
// from: the dividend worksheet's (TaxData_WS_D1::getF12010) when the person has one, else the
// return's line 12010 as typed.
double dividendsOtherThanEligible(const TaxData_T1New& t1, const TaxData_WS_D1* wsD1);
// Gives a province's dividend worksheet the taxable dividends of line 12000 and the eligible part
// of them: line 12000 less the other dividends above (never below 0).
void loadDividendWorksheet(CWSDividendTaxCreditData& sheet, const TaxData_T1New& t1, const TaxData_WS_D1* wsD1);

double foreignTaxCredit(const std::list<TaxData_T2209_2036*>& forms, double provincialTax);

// The provincial tax when the person has split income: T1206 gets the disability amounts, the
// foreign tax credit and the tax of the provincial form and returns the tax the return uses.
double taxWithSplitIncome(TaxData_T1206New& t1206, double disability, double disabilityTransfer,
                          double foreignCredit, double provincialTax);

// The taxable income a provincial Schedule 11 measures: the taxable income itself up to the
// top of the first bracket, above it the tax on taxable income at the lowest rate.
double schedule11TaxableIncome(double taxableIncome, double taxOnTaxableIncome, double firstBracketTop,
                               double lowestRate);

// A political contribution credit by tiers: rate of each band above its threshold plus the
// credit of the bands below, capped at the maximum. The bands are in increasing order.
struct PoliticalTier {
    double threshold;  // the contribution from which the tier applies (above it)
    double rate;
    double creditBelow;  // the credit of the contributions up to the threshold
};
struct PoliticalCredit {
    double threshold = 0.0;
    double excess = 0.0;
    double rate = 0.0;
    double excessAtRate = 0.0;
    double creditBelow = 0.0;
    double credit = 0.0;
};
// contribution: not below 0 (the caller clears a negative entry first). capFrom: a
// contribution above it gives the maximum directly.
PoliticalCredit politicalCredit(double contribution, const std::vector<PoliticalTier>& tiers, double capFrom,
                                double maximum);

// Dependant selections (1-based rows, 0 or less for none). Appends the text once when a
// chosen row is chosen again later in the list; returns the number of messages appended.
int checkDuplicateDependants(std::list<CString>& messages, const std::vector<int>& rows, const char* text);
// Appends the format (its %d: the position in the list, from 1) for each chosen row whose
// dependant is 17 or younger at the end of the year or not marked infirm; rows past the table
// are skipped. Returns the number of messages appended.
int checkInfirmDependants(std::list<CString>& messages, const DependantInfoStruct* deps,
                          const std::vector<int>& rows, const char* format);
// The same walk with the province's own test of a dependant: the format for each chosen row
// whose dependant does not qualify.
int checkDependantsQualify(std::list<CString>& messages, const DependantInfoStruct* deps, const std::vector<int>& rows,
                           const char* format, const std::function<bool(const _OneDependantInfoStru&)>& qualifies);

// Appends the format (its %d: the position in the list, from 1) for each chosen caregiver row
// whose dependant is 17 or younger at the end of the year, or is not infirm and is not a parent
// or grandparent (relationship 2 to 5) of 65 or older. Returns the number appended.
int checkCaregiverDependants(std::list<CString>& messages, const DependantInfoStruct* deps,
                             const std::vector<int>& rows, const char* format);
// Appends the text once when a row chosen in the first list is chosen in the second as well.
int checkSameDependantInBoth(std::list<CString>& messages, const std::vector<int>& first,
                             const std::vector<int>& second, const char* text);

// A provincial Schedule 11 of unused tuition carried forward only: the claim of the year is the
// part of the amount brought forward (line 1) that the income (line 2) leaves after the other
// credits (line 3); the rest is carried forward. A negative line 1 becomes 0.
struct TuitionCarryForwardLines {
    CFloatField& broughtForward;  // line 1
    CFloatField& income;          // line 2
    CFloatField& otherCredits;    // line 3
    CFloatField& room;            // line 4
    CFloatField& claimed;         // line 5
    CFloatField& copyOfLine1;     // line 6
    CFloatField& copyOfLine5;     // line 7
    CFloatField& carriedForward;  // line 8
};
void tuitionCarryForward(const TuitionCarryForwardLines& lines);

// The claim part of a provincial Schedule 11 with the year's amounts: the total available (line
// 1 brought forward plus the year's amounts), the room the income (line 7) leaves after the
// other credits (line 8), the earlier amounts used first, then the year's, the transfer (at most
// 5000 of the year's amounts less the year's claim) and the carry-forward.
struct TuitionClaimLines {
    CFloatField& broughtForward;  // line 1
    CFloatField& yearAmounts;     // line 5
    CFloatField& available;       // line 6
    CFloatField& income;          // line 7
    CFloatField& otherCredits;    // line 8
    CFloatField& room;            // line 9
    CFloatField& earlierUsed;     // line 10
    CFloatField& roomLeft;        // line 11
    CFloatField& yearUsed;        // line 12
    CFloatField& claimed;         // line 13
    CFloatField& copyOfLine6;     // line 14
    CFloatField& copyOfLine13;    // line 15
    CFloatField& unused;          // line 16
    CFloatField& transferLimit;   // line 17
    CFloatField& copyOfLine12;    // line 18
    CFloatField& transferable;    // line 19
    CFloatField& transferred;     // line 20 (59200, entered)
    CFloatField& carriedForward;  // line 21
};
void tuitionClaimLines(const TuitionClaimLines& lines);

// The sum of a line's dependant worksheets (infirm dependants, or caregivers worked from a base
// as the infirm ones are): each gets the dependant table, the base and maximum (already scaled
// by the caller) and the eligible dependant's row and claim, which its own dependant's claim
// loses. The caller prorates the sum.
double infirmDependantClaims(std::initializer_list<CWSInfirmDepAmtData*> sheets, DependantInfoStruct* deps,
                             double base, double maximum, int eligibleRow, double eligibleClaim);
double caregiverClaims(std::initializer_list<CWSCaregiverAmtData*> sheets, DependantInfoStruct* deps, double base,
                       double maximum, int eligibleRow, double eligibleClaim);

// The medical expense lines of a tax form: 3 % of net income (not below 0), the floor (the
// lesser of that and the cap), the expenses above the floor and, with the allowable amount for
// other dependants, the total (each not below 0).
void medicalExpenseLines(double netIncome, double cap, CFloatField& threePercent, CFloatField& floor,
                         const CFloatField& expenses, CFloatField& aboveFloor, const CFloatField& otherDependants,
                         CFloatField& total);

// The dependant credits the territories work alike (lines 58120, 58160, 58200, 58400, 58440
// and 58480): the spouse amount when claimable and claimed, the eligible dependant, infirm
// dependant and caregiver worksheets, the disability amount and its transfers. The amounts
// are those of a full year: limits are scaled by the days in Canada, each line then by the
// days of the return's period.
struct TerritorialCreditAmounts {
    double spouseBase, infirmBase, infirmMaximum, caregiverBase, caregiverMaximum, disability, supplement,
        careThreshold;
};
struct TerritorialCreditLines {
    CBoolField& claimSpouse;
    CFloatField& spouseBase;
    CFloatField& spouseNetIncome;
    CFloatField& spouse;
    CWSDepAmtData& dependantSheet;
    CFloatField& dependantBase;
    CFloatField& dependantIncome;
    CFloatField& dependant;
    std::array<CWSInfirmDepAmtData*, 3> infirmSheets;
    CFloatField& infirm;
    std::array<CWSCaregiverAmtData*, 3> caregiverSheets;
    CFloatField& caregiver;
    CWSDisabilityAmtData& disabilitySheet;
    CFloatField& disability;
    std::array<CWSDisabilityTransferAmtData*, 3> transferSheets;
    CFloatField& transfer;
};
void territorialCredits(const TerritorialCreditLines& lines, const TerritorialCreditAmounts& amounts,
                        const DayCounts& days, DependantInfoStruct* deps, bool spouseClaimable, bool under18);

// The checks of a tax form's three infirm dependant (line 58200) and three caregiver (line
// 58400) selections: a dependant chosen twice on a line, a dependant who does not qualify, and
// one dependant on both lines. Returns the number of messages appended.
int checkInfirmAndCaregiverSelections(std::list<CString>& messages, const DependantInfoStruct* deps,
                                      const std::vector<int>& infirm, const std::vector<int>& caregivers);

// The year roll of a form that carries an amount forward: the form's own roll, then (unless the
// roll keeps every field) last year's carried amount becomes this year's first line.
void rollCarriedAmountIntoLine1(CTaxData_Form& form, bool keep, const CFloatField& carried, CFloatField& line1);


// The federal claims a province's tax form and Schedule 2 repeat: the disability amount (line
// 31600 against 58440), the medical expenses (33099 against 58689), and with both Schedules 2
// the pension (35500 against 59050) and disability (35700 against 59070) amounts transferred.
// One Schedule 2 without the other gives the message naming the province instead.
struct FederalProvincialClaims {
    double disabilityFederal = 0, disabilityProvincial = 0;
    double medicalFederal = 0, medicalProvincial = 0;
    bool federalSch2 = false, provincialSch2 = false;
    double pensionFederal = 0, pensionProvincial = 0;
    double disabilityTransferFederal = 0, disabilityTransferProvincial = 0;
};
int checkFederalAndProvincialClaims(std::list<CString>& messages, int province, const FederalProvincialClaims& c);
// The same from the return form (lines 31600 and 33099) and the federal Schedule 2, given the
// province's disability (58440) and medical (58689) lines and its Schedule 2 lines (59050 and
// 59070, used only when both schedules are held).
int checkClaimsAgainstReturn(std::list<CString>& messages, int province, const TaxData_T1New& t1, double disability,
                             double medical, const TaxData_Sch2* federalSch2, bool provincialSch2, double pension,
                             double disabilityTransfer);

// A provincial Schedule 2 (amounts transferred from the spouse). Line 1: in a coupled return
// the spouse's own manager gave it; otherwise the calculated age amount, unless a smaller one
// is typed over it with the overwrite box ticked.
void spouseAgeAmountLine(CFloatField& line1, bool coupled, bool overwrite, double calculated);
// Lines 1 to 5 of a provincial Schedule 2: line 1 as above, the pension amount (line 2) at most
// 1000 (or the pension cap given), the disability amount (line 3) at most its cap, the tuition amount (line 4) at most
// 5000, each not below 0; line 5 their sum.
void spouseAmountsLines(CFloatField& line1, CFloatField& line2, CFloatField& line3, CFloatField& line4,
                        CFloatField& line5, bool coupled, bool overwrite, double calculatedAge, double disabilityCap,
                        double pensionCap = 1000.0);
// The spouse's adjusted taxable income (taxable income less the spouse's basic, contribution
// and tuition amounts, each step not below 0) and the amount transferred (line 5 less it, not
// below 0). The spouse's taxable income is kept at 0 or more in its field.
void spouseTransferLines(double amountsAvailable, CFloatField& spouseTaxableIncome, double spouseBasic,
                         double spouseContributions, double spouseTuition, CFloatField& deductions,
                         CFloatField& adjustedTaxableIncome, CFloatField& transferred);
// The amounts a spouse of no province or territory (a non-resident) would have on the
// province's tax form, worked out from the spouse's own return with the province's amounts
// and limits. The tuition amount comes only from a return of the province, so it is 0.
struct ProvinceAmounts {
    double ageMaximum, ageThreshold, ageRate, pensionMaximum, disabilityAmount, disabilitySupplement,
        basicPersonalAmount, adoptionMaximum;
};
struct SpouseSchedule2Amounts {
    double age = 0.0, pension = 0.0, disability = 0.0, basic = 0.0, contributions = 0.0;
};
SpouseSchedule2Amounts spouseAmountsFromReturn(const TaxData_T1New& spouse, int province,
                                               const ProvinceAmounts& amounts);
// The spouse's lines of a provincial Schedule 2 after the spouse's own stage: from the
// spouse's manager by the common keys (and the extra keys of the province's own contribution
// lines), the age amount prorated when only this person came to Canada in the year; from the
// spouse's own return when the spouse belongs to no province or territory.
struct Schedule2SpouseLines {
    CFloatField& age;
    CFloatField& pension;
    CFloatField& disability;
    CFloatField& basic;
    CFloatField& contributions;
    CFloatField& tuition;
};
void fillSpouseSchedule2(CProvincialTaxManager& spouse, const TaxData_T1New* own, int province,
                         const ProvinceAmounts& amounts, std::initializer_list<int> extraKeys,
                         const Schedule2SpouseLines& lines);

// The warning of a Schedule 2 whose adjusted taxable income is zero, naming the province.
// Returns the number of messages appended.
int warnZeroSpouseAdjustedIncome(std::list<CString>& messages, double adjustedTaxableIncome, int province);

// The multiple-jurisdiction lines of a provincial tax form, which T2203 reads: the tax times the
// province's share of income (in percent); for a resident, the amounts credited at the lowest
// rate plus the dividend credit, the part of them that belongs to the other jurisdictions, and
// the province's tax less that part (not below 0). A person not resident has the credit lines
// and the other jurisdictions' share at 0.
struct MultiJurisdictionLines {
    CFloatField& share;             // entered
    CFloatField& provincialTax;     // tax x share
    CFloatField& amounts;           // the amounts credited at the lowest rate
    CFloatField& amountsCredit;     // at the rate
    CFloatField& dividendCredit;
    CFloatField& credits;           // the two credits
    CFloatField& otherShare;        // 100 less the share
    CFloatField& creditsElsewhere;  // the credits x the other share
    CFloatField& taxLeft;           // the province's tax less them
};
void multiJurisdictionLines(const MultiJurisdictionLines& lines, double tax, bool resident, double amounts,
                            double rate, double dividendCredit);

// The provincial non-refundable credit lines of the return summary, as a province's tax form
// holds them (lines without a counterpart stay 0).
struct SummaryCreditLines {
    double basic = 0, age = 0, spouse = 0, eligibleDependant = 0, cpp = 0, cppSelf = 0, ei = 0, eiSelf = 0;
    double pension = 0, disability = 0, disabilityTransfer = 0, studentLoan = 0, tuition = 0, tuitionChild = 0;
    double spouseTransfer = 0, medical = 0, medicalOther = 0, medicalAllowed = 0, total = 0, atRate = 0;
    double donations = 0, credits = 0;
};
void fillSummaryCreditLines(TaxData_T1KSNew& summary, const SummaryCreditLines& lines);
// The Schedule 2 lines of the summary: the spouse's age (59020), pension (59050), disability
// (59070) and tuition (59090) amounts and adjusted taxable income (59120); 59010 and 59030 are 0.
void fillSummarySchedule2Lines(TaxData_T1KSNew& summary, double age, double pension, double disability,
                               double tuition, double adjustedTaxableIncome);
// The Schedule 11 lines of the summary: tuition (59140), the education amounts (59160, 59180)
// and the transfer (59200).
void fillSummarySchedule11Lines(TaxData_T1KSNew& summary, double tuition, double partTime, double fullTime,
                                double transferred);

} // namespace provtax
