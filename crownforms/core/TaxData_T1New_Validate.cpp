// Validation and warnings of the return form. Every check only reads the record and appends
// its message; the order of the checks is the order the messages are shown in.
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "TaxData_T1New.h"
#include "ValidationModes.h"
#include <QString>
#include <cmath>

namespace {

constexpr int kYear = formkit::kTaxYear;
constexpr double kTolerance = 0.009;

bool nonZero(double a) { return std::fabs(a) >= kTolerance; }
bool isZero(double a) { return !nonZero(a); }
bool positive(double a) { return a >= kTolerance; }
bool exceeds(double a, double b) { return a - b >= kTolerance; }

bool empty(const CStringField& f) { return f.IsEmptyIfRemoveBlank(); }
std::string utf8(const CStringField& f) { return f.value.toStdStringUTF8(); }

// Exactly `length` characters, each an ASCII letter.
bool CheckAlphaCode(const CString& text, int length)
{
    if (text.GetLength() != length)
        return false;
    for (int i = 0; i < length; ++i) {
        const QChar c = text.GetAt(i);
        if (c.unicode() >= 128 || !isAlphabetic(char(c.unicode())))
            return false;
    }
    return true;
}

bool validDateOutside(const CDateField& d, int year) { return d.IsValid() && d.getYear() != year; }

// Appends and counts.
class MessageSink {
public:
    explicit MessageSink(std::list<CString>& messages) : m_messages(messages) {}
    void add(const CString& text)
    {
        m_messages.push_back(text);
        ++m_count;
    }
    int count() const { return m_count; }

private:
    std::list<CString>& m_messages;
    int m_count = 0;
};

const char* const kNotInTaxYear = "The %s is not entered as in the tax year.";

} // namespace

int TaxData_T1New::Validate(unsigned char mode, std::list<CString>& messages)
{
    MessageSink out(messages);

    // Identity and page 1.
    if (empty(fld_LastName))
        out.add("Please enter the firstname and lastname.");
    if (!CheckName(utf8(fld_FirstName).c_str()) || !CheckName(utf8(fld_LastName).c_str()))
        out.add("Please correct the tax payer's name. Name should start and end with an alpha character; no '.', "
                "'/', '&' etc.");
    if (fld_m_bMarritalChange.isChecked()
        && (!fld_ws_maritalchg_date.IsValid() || fld_ws_maritalchg_date.getYear() != kYear))
        out.add("Marital change date should be in the tax year.");
    if (ValidationModes::has(mode, ValidationModes::kNetfile) && !empty(fld_nac) && fld_nac.value.GetLength() != 8)
        out.add("NetFile access code should be 8 characters.");
    if (empty(fld_Addr) && empty(fld_LargerPOBox) && empty(fld_Addr_RR))
        out.add("Please enter street address, RR, and/or P.O. Box on page 1.");
    if (empty(fld_LargerCity))
        out.add("City name in mailing address is empty.");
    if (ChkPhoneStrHasSomething(fld_Phone.value)) {
        if (!CheckPhoneFlatEditNumber(fld_Phone.value, true))
            out.add("Phone number on page 1 is invalid.");
        else if (GetRawPhoneStr(fld_Phone.value, true).Left(3).GetAt(0) == QLatin1Char('0'))
            out.add("Area code in phone number on page 1 is invalid.");
    }
    if (fld_SinNum.value.CompareNoCase("000000000") == 0 || !CheckSIN(utf8(fld_SinNum).c_str()))
        out.add("The SIN (Social Insurance Number) is not valid, it should be 9 digits only, no spaces or dashes.");
    if (fld_nMaritalStatus < 0)
        out.add(CString::asprintf("Please answer %s.", "the marital status in tax year"));
    if (m_bHasSpouse) {
        if (!CheckSpouseName(utf8(fld_FirstNameOfSpouse).c_str()))
            out.add("Please correct the spouse's name. Name should start and end with an alpha character; no '.', "
                    "'/', '&', etc.");
        // A spouse without a number may be entered as nine zeros.
        const CString& spouseSin = fld_SinNumOfSpouse.value;
        if (empty(fld_SinNumOfSpouse)
            || (spouseSin.CompareNoCase("000000000") != 0 && !CheckSIN(spouseSin.c_str())))
            out.add("Spouse's or common-law partner's S.I.N. is not valid.");
        if (fld_SinNum.value.CompareNoCase(spouseSin) == 0)
            out.add("Your spouse or common-law partner cannot have the same SIN number as yours.");
    }
    const int age = GetAge();
    if (age < 0 || age > 129)
        out.add("Your birthdate is invalid.");
    if (m_bHasSpouse) {
        const int spouseAge = GetSpouseAge();
        if (spouseAge < 0 || spouseAge > 129)
            out.add("Spouse birthdate is invalid.");
        const DataWST1SpouseInc& inc = fld_ws_spouseinc;
        if (positive(inc.fld_SpouseIncomeLine260) && exceeds(inc.fld_SpouseIncomeLine260, inc.fld_SpouseIncomeLine236))
            out.add("Spouse's taxable income can not be greater than his/her net income.");
        if (fld_DOEntry.getYear() == kYear
            && nonZero(inc.fld_5263 + inc.fld_5267 - inc.fld_SpouseIncomeLine236))
            out.add("The sum of field 52630 and 52670 of spouse's income must equal spouse's net income in spouse's "
                    "income support dialog.");
    }
    if (fld_bUseForeignAddr.isChecked()) {
        const CString& country = fld_CountryCode3.value;
        if (!CheckAlphaCode(country, 3))
            out.add("Country code should have 3 characters.");
        if (country.CompareNoCase("CAN") == 0)
            out.add("Country code should not be 'CAN'.");
        else if (country.CompareNoCase("USA") == 0 && !CheckAlphaCode(fld_USAStateCode2.value, 2))
            out.add("USA state code should be 2 characters.");
    }
    if (!CheckAddrCO(fld_AddrCareOf.value))
        out.add("CareOf field in mailing address is invalid.");
    if (!CheckAddress(fld_Addr.value))
        out.add("Mailing address must begin/end by an alphabetic letter or digit, please remove special "
                "character(s).");
    if (!CheckAddress(fld_LargerPOBox.value))
        out.add("P.O. Box in mailing address is invalid.");
    if (!CheckAddress(fld_Addr_RR.value))
        out.add("RR field in mailing address is invalid.");
    if (!CheckCityName(fld_LargerCity.value))
        out.add("City name in mailing address is invalid.");
    if (fld_nLanguage < 0)
        out.add("Select your language preference on page 1.");
    if (!empty(fld_TPEmail) && !checkEmail(utf8(fld_TPEmail).c_str()))
        out.add("Tax payer's email address on page 1 is not valid.");
    if (fld_177 != 0 && fld_177 != 1 && fld_nForeignProperty < 0)
        out.add("Answer the foreign property status on page 1.");
    if (fld_m_iSameNameAddrAsLastYear == -1)
        out.add("Answer the question whether CRA has your current name, address, date of birth and direct deposit "
                "information? on page 1.");
    if (fld_DOD.IsValid() && fld_DOD.getYear() != kYear && fld_DOD.getYear() != kYear + 1)
        out.add(CString::asprintf(kNotInTaxYear, "date of Death"));
    if (validDateOutside(fld_DOEntry, kYear) || validDateOutside(fld_DODepart, kYear))
        out.add(CString::asprintf(kNotInTaxYear, "date of Entry or Departure"));
    const int status = fld_nMaritalStatus;
    if (status != 5 && (status == 0 || status == 1 || fld_m_bMarritalChange.isChecked())
        && validDateOutside(fld_SpouseDOEntry, kYear))
        out.add(CString::asprintf(kNotInTaxYear, "date of Spouse's Entry"));
    const int prov = fld_iTaxProv;
    if ((prov == 1 || prov == 2 || prov == 8 || prov == 9) && fld_nOrganDonor < 0)
        out.add("Answer the question of organ donor registration");
    if (prov > 13 && fld_177 < 0)
        out.add(CString::asprintf("Please answer %s.", "field 17700 on page 1 of T1"));

    // Income and deductions.
    if (fld_ws_NR_Section116.isChecked()
        && (nonZero(fld_150 - fld_127) || nonZero(fld_101) || nonZero(fld_104) || nonZero(fld_122)
            || nonZero(fld_126) || nonZero(fld_130)))
        out.add("For non-resident return electing under section 116, only income from disposition of Canadian "
                "property can be reported.");
    if (exceeds(fld_102, fld_101))
        out.add("Field 10120 cannot be greater than field 10100.");
    if (nonZero(fld_113) && age <= 64)
        out.add("Line 11300 is old age security (OAS) income. Tax payer under age 65 should NOT receive OAS. Please "
                "remove T4A(OAS) slips from tax return.");
    // Months of both pension benefits, truncated.
    const int months = int(fld_ws_5540 + fld_ws_5555 + 0.0005);
    if ((positive(fld_ws_5555) && isZero(fld_11410)) || (isZero(fld_ws_5555) && positive(fld_11410) && months <= 11))
        out.add("Please enter both the disability benefit and the number of months for disability benefit in T4A(P) "
                "slip.");
    if ((positive(fld_ws_5540) && isZero(fld_ws_5566)) || (isZero(fld_ws_5540) && positive(fld_ws_5566) && months <= 11))
        out.add("Please enter both the retirement benefit and the number of months for retirement benefit in T4A(P) "
                "slip.");
    if (exceeds(fld_ws_5566, fld_114))
        out.add("Retirement benefit included in field 11400 cannot be greater than field 11400 of T1.");
    if (exceeds(fld_11410, fld_114))
        out.add("Field 15200 cannot be greater than field 11400 of T1.");
    if (months > 12)
        out.add("Total months for disability and retirement benefit from T4A(P) slip can NOT exceed 12.");
    if (positive(fld_SpouseUUCB) && positive(fld_UUCB))
        out.add("Universal Child Care Benefit can only be claimed by the one with lower net income in the family. You "
                "reported UCCB benefit from your spouse on page 1 of T1, also from line 117 on page 2 of T1.");
    if (positive(fld_185) && positive(fld_UUCB))
        out.add("Field 11701 cannot be claimed when UCCB amount is claimed in field 11700.");
    if (positive(fld_185) && (status == 0 || status == 1))
        out.add("Field 11701 can not be claimed when marital status is married or common-law for the tax year.");
    if (exceeds(fld_11905, fld_119))
        out.add(CString::asprintf("%s cannot be greater than %s.", "Field 11905", "field 11900"));
    if (nonZero(fld_122) && !fld_ws_12200.fld_review_122.isChecked())
        out.add("Please review the supporting fields for line 12200, check the review checkbox.");
    if (nonZero(fld_122) && fld_ws_12200.fld_5330 != 0 && fld_ws_12200.fld_5330 != 1)
        out.add("Please answer the question below field 12200, if partnership income at field 12200 is a tax shelter "
                "or an inactive business.");
    if (isZero(fld_122) && isZero(fld_126) && nonZero(m_dLPLossCarryForward))
        out.add("Field 53540 (Limited partnership loss carry forward) requires an entry in line 12200 or 12600 of "
                "T1.");
    if (fld_ws141_farmincome_section31.isChecked()) {
        if (positive(fld_141))
            out.add("Please enter a negative amount to claim a farm loss.");
        // Both are losses: the entered one may not be larger than the actual one.
        if (fld_141 < kTolerance && exceeds(m_dActualFarmingLoss, fld_141))
            out.add("Please enter a loss less than the actual farm loss.");
    }
    if (nonZero(fld_146) && age <= 59)
        out.add("Tax payer under age 60 should not have an amount at field 14600.");
    const int rcForms = int(nonZero(fld_ws_207.fld_ws_207_RC267)) + int(nonZero(fld_ws_207.fld_ws_207_RC268))
                        + int(nonZero(fld_ws_207.fld_ws_207_RC269));
    if (rcForms >= 2)
        out.add("Field 20700 comes from a combination of RC267/RC268/RC269, it is not allowed.");
    if (isZero(fld_21699) && nonZero(fld_21700))
        out.add("Field 21700 cannot be greater than field 21698/21699 in T1.");
    if (exceeds(fld_ws_23200.fld_ws_232_6765, fld_232))
        out.add("The supporting field Statement of Tax Shelter Loss or Deduction for field 23200 in T1 cannot be "
                "greater than field 23200.");
    if (exceeds(fld_ws_23200.fld_ws_232_5337, fld_232))
        out.add("Supporting field CCA on films and/or video tapes for field 23200 in T1 cannot be greater than field "
                "23200.");
    if (exceeds(fld_250, fld_147))
        out.add("Field 25000 in T1 cannot be greater than the total of fields 14400, 14500, and 14600 of T1.");
    const double restricted = fld_ws_25200.fld_ws_5496;
    const double farming = fld_141;
    if ((nonZero(restricted) && -farming >= kTolerance) || (positive(restricted) && exceeds(restricted, farming)))
        out.add("Restricted farm loss at field 25200 in T1 requires a farming profit in the tax year, and the net "
                "farming income cannot be less than the restricted farm loss.");
    if (positive(fld_Section31FarmLoss_LYA) && exceeds(restricted, fld_Section31FarmLoss_LYA))
        out.add("The carryforward amount of section 31 farming loss, entered in field 25200, exceeds the max entered "
                "in Last Year Amount wizard.");
    if (nonZero(fld_ws_43700.fld_ws_5349) != nonZero(fld_ws_43700.fld_ws_5350))
        out.add("In the supporting fields for field 43700 of T1, Quebec tax deducted and Income on which Quebec tax "
                "was withheld should be claimed at the same time.");
    if (exceeds(fld_220, fld_21999))
        out.add("Field 22000 cannot be greater than field 21999.");
    if (exceeds(fld_244, fld_101))
        out.add("Line 24400 on page 3 of T1 can NOT be greater than line 10100 on page 2 of T1.");
    if (exceeds(fld_253, fld_127) && !IsDeceased())
        out.add("Field 253 can NOT be greater than field 127 on page 2 of T1.");

    int count = out.count() + ValidateFromSch1(mode, messages);
    MessageSink after(messages);

    // After Schedule 1.
    if (getMainTaxProvince() == 2 && exceeds(fld_ws_5308, fld_ws_5335))
        after.add("BC logging tax cannot be greater than BC logging income, please revise the amount in "
                  "supporting-field-dialog for logging credit on page 2 of Schedule 1.");
    if (exceeds(fld_468, 1000))
        after.add("Educator supply amount at field 468 exceeds the maximum amount.");
    if (fld_bBankrupt.isChecked() && fld_BankruptDate.getYear() == kYear) {
        if (positive(fld_448))
            after.add("Pre-bankrupt tax return cannot claim CPP overpayment at filed 44800 on last page of T1.");
        if (positive(fld_450))
            after.add("Pre-bankrupt tax return cannot claim EI overpayment at filed 45000 on last page of T1.");
        if (positive(fld_452))
            after.add("Pre-bankrupt tax return cannot claim refundable medical expense supplement at field 452 on "
                      "page 4 of T1.");
    }
    return count + after.count();
}

int TaxData_T1New::ValidateFromSch1(unsigned char, std::list<CString>& messages)
{
    MessageSink out(messages);
    if (nonZero(fld_303) && nonZero(fld_30400))
        out.add("Field 30300 and 30400 in Schedule 5 can NOT be claimed at the same time.");
    if (exceeds(fld_30499, 22))
        out.add("Field 30499 cannot be greater than 22.");
    if (nonZero(fld_31220) && nonZero(fld_31240))
        out.add("Field 31220 and 31240 cannot be claimed at the same time.");
    if (nonZero(fld_10105) && (nonZero(fld_31220) || nonZero(fld_31240)))
        out.add("Field 10105 is claimed, so you cannot claim field 31220 or 31240.");
    // Every one of the five transfer worksheets takes part: a dependant may be named in any.
    const CWSDisabilityTransferAmtData* transfers[] = {&fld_318_dep1, &fld_318_dep2, &fld_318_dep3, &fld_318_dep4,
                                                       &fld_318_dep5};
    bool claimedTwice = false;
    for (int i = 0; i < 5 && !claimedTwice; ++i)
        for (int j = i + 1; j < 5 && !claimedTwice; ++j)
            claimedTwice = transfers[i]->fld_DepIndex > 0 && transfers[i]->fld_DepIndex == transfers[j]->fld_DepIndex;
    if (claimedTwice)
        out.add(CString::asprintf("A dependant is claimed twice for %s, please correct it.", "field 31800"));
    if (m_MedExpInfo.fld_disabled_nodisablityclaim != 0 && exceeds(m_MedExpInfo.fld_medexp_attcare, 10000)
        && fld_ws_31600.fld_ws316_claim.isChecked())
        out.add("Disability amount can not be claimed since tax payer chose to claim more than $10,000 in attendant "
                "care cost.");
    const bool loggingTooHigh = exceeds(fld_ws_logging.fld_loggingtax, fld_ws_logging.fld_loggingincome);
    if (getMainTaxProvince() == 2 && loggingTooHigh)
        out.add("Logging tax can NOT be greater than logging income. Please correct the amount in supporting fields "
                "dialog below line 40600.");
    if (getMainTaxProvince() == 11 && loggingTooHigh)
        out.add("Logging tax can NOT be greater than logging income. Please correct the amount in supporting fields "
                "dialog following line 406 in Schedule 1.");
    return out.count();
}

int TaxData_T1New::Warning(std::list<CString>& messages)
{
    MessageSink out(messages);
    if (empty(fld_FirstName))
        out.add("Please confirm that tax payer has no first name.");
    if (fld_m_bMarritalChange.isChecked())
        out.add(QString::fromUtf8(
                    "Since your marital status has changed, your benefit and credit payments may be impacted if you "
                    "did not previously inform the Canada Revenue Agency (CRA). The CRA will send you a "
                    "redetermination notice if a recalculation determines that you were paid too much or too "
                    "little. You can go to the <a href=\"%1\">benefits calculator</a> to estimate any potential "
                    "changes to your payments.")
                    .arg(QString::fromUtf8(kBenefitsCalculatorUrl)));
    if (IsDeceased()) {
        CString name;
        ConstructFullName(name);
        const CString date = GetDateStr(fld_DOD.value, 2);
        out.add(CString::asprintf("Please confirm this return is for a deceased. Tax payer's name is [%s], and date "
                                  "of death is [%s].",
                                  name.c_str(), date.c_str()));
    }
    if (nonZero(fld_130))
        out.add("Please confirm field 13000 may contain a recovery of exploration and development expenses (line 12 "
                "of Form T936) or other property income (line 11 of Form T936). If so, They are reported properly in "
                "form T936.");
    if (nonZero(fld_232))
        out.add(QString::fromUtf8(
                    "There is an entry at line 23200. Please note that if any portion of the amount at line 23200 "
                    "includes a deduction for Federal COVID-19 benefits received in a prior year and repaid in %1, "
                    "the total amount of Federal COVID-19 benefits repaid in %1 can only be claimed as a deduction on "
                    "tax payer's %1 tax return. No amount can be claimed on the return for the year in which the "
                    "Federal COVID-19 benefits were received.")
                    .arg(kYear, 0, 10));
    int count = out.count() + WarningFromSch1(messages);
    MessageSink rest(messages);
    if (nonZero(fld_349))
        rest.add(CString("If you already claimed certain eligible amounts on your 2024 return for donations or gifts "
                         "made between January 1 and Feburary 28, 2025, you cannot claim the same amounts on your "
                         "2025 return. For more information, go to ")
                 + kLine34900Url + ".");
    if (exceeds(fld_448, 749.99) || exceeds(fld_450, 749.99))
        rest.add("T1 Field 44800/45000 is greater than $750, please verify T4 slip's amounts are correctly entered.");
    return count + rest.count();
}

int TaxData_T1New::WarningFromSch1(std::list<CString>& messages)
{
    if (m_MedExpInfo.fld_disabled_nodisablityclaim == 0)
        return 0;
    messages.push_back("Please confirm that you are claiming attendant care amount over federal/provincial limit and "
                       "you are eligible to do so according to CRA tax regulation.");
    return 1;
}
