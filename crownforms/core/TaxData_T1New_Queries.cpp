// Identity, age, spouse, residency, bankruptcy and death queries of the return form, and the
// spouse operations. The rest of the program asks these instead of reading the fields.
#include "DependantInfoStruct.h"
#include "FormkitAddressText.h"
#include "FormkitFunctions.h"
#include "TaxData_T1New.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr int kYear = formkit::kTaxYear;

bool counts(double amount) { return std::fabs(amount) >= formkit::kMinAmount; }
bool present(double amount) { return amount >= formkit::kMinAmount; }
bool inTaxYear(const CDateField& d) { return d.getYear() == kYear; }
} // namespace

// ---------------------------------------------------------------------------------------------
// Names and addresses

void TaxData_T1New::ConstructFullName(CString& out) const
{
    out = fld_FirstName.value + " " + fld_LastName.value;
}

void TaxData_T1New::ConstructCityProvPostCode(CString& out) const
{
    out = fld_LargerCity.value;
    if (!out.IsEmpty())
        out += ", ";
    out += fld_ProvinceResidence.value;
    if (!out.IsEmpty())
        out += " ";
    out += fld_PostCode.value;
}

void TaxData_T1New::GetFullAddressWithoutPostcode(int mode, CString& out) const
{
    out.Empty();
    if (mode != 10 && !fld_AddrCareOf.IsEmptyIfRemoveBlank())
        out += "c/o " + fld_AddrCareOf.value + ",";
    if (mode != 11) {
        if (!fld_Addr_RR.IsEmptyIfRemoveBlank())
            out += " RR " + fld_Addr_RR.value;
        if (!fld_LargerPOBox.IsEmptyIfRemoveBlank())
            out += " PO Box " + fld_LargerPOBox.value;
    }
    if (!fld_Addr.IsEmpty()) {
        if (!out.IsEmpty())
            out += " ";
        out += fld_Addr.value;
    }
    if (mode <= 9) {
        if (!out.IsEmpty())
            out += ", ";
        CString cityLine;
        ConstructCityProvPostCode(cityLine);
        out += cityLine;
    }
    out = removeContinuousSpace(out);
}

// ---------------------------------------------------------------------------------------------
// Ages

int TaxData_T1New::GetAge() const { return ::GetAge(kYear, fld_DOB.value); }

int TaxData_T1New::GetAgeOnDate(int, int month, int day) const
{
    if (!fld_DOB.IsValid())
        return -1;
    const int bm = fld_DOB.getMonth();
    const int bd = fld_DOB.getDay();
    const bool birthdayLater = bm > month || (bm == month && bd > day);
    return (birthdayLater ? kYear - 1 : kYear) - fld_DOB.getYear();
}

int TaxData_T1New::GetBirthMonth() const { return fld_DOB.getMonth(); }
bool TaxData_T1New::IsAgeUnder18() const { return GetAge() <= 17; }
bool TaxData_T1New::IsAgeAbove18() const { return GetAge() >= 19; }
bool TaxData_T1New::IsAgeNotUnder65() const { return GetAge() >= 65; }
bool TaxData_T1New::IsAgeNotUnder70() const { return GetAge() >= 70; }
int TaxData_T1New::GetSpouseAge() const { return ::GetAge(kYear, fld_DOBSpouse.value); }
bool TaxData_T1New::IsSpouseAgeNotUnder65() const { return GetSpouseAge() >= 65; }
bool TaxData_T1New::IsSpouseAgeNotUnder18() const { return GetSpouseAge() >= 18; }

// ---------------------------------------------------------------------------------------------
// Marital status and spouse

bool TaxData_T1New::HasSpouse() const { return fld_nMaritalStatus == 0 || fld_nMaritalStatus == 1; }
bool TaxData_T1New::HasMaritalChange() const { return fld_m_bMarritalChange.isChecked(); }

bool TaxData_T1New::CanClaimSpouse() const
{
    if (HasSpouse())
        return true;
    if (fld_nMaritalStatus == 5)
        return false;
    return HasMaritalChange();
}

bool TaxData_T1New::IsWidowedInTaxYear() const { return fld_nMaritalStatus == 2 && HasMaritalChange(); }

bool TaxData_T1New::canClaimSch2() const
{
    if (HasSpouse() || IsWidowedInTaxYear())
        return true;
    return fld_m_bSepLess90Days.isChecked();
}

bool TaxData_T1New::canClaimT1032() const { return canClaimSch2(); }

// A spouse who came or left during the year has an age amount that only the spouse's own
// return can tell.
bool TaxData_T1New::canNotOverwriteSpouseAgeAmount() const
{
    if (inTaxYear(fld_SpouseDOEntry) || inTaxYear(fld_SpouseDODepart))
        return isCoupledReturn();
    return true;
}

double TaxData_T1New::getSpouseNetIncForSpouseCredit(bool) const { return m_dSpouseAdjNetIncome; }

double TaxData_T1New::getSpouseNetIncF52300F53680() const
{
    return m_dSpouseAdjNetIncome - fld_ws_spouseinc.fld_5230.value;
}

bool TaxData_T1New::IsSpouseImmigrant() const { return inTaxYear(fld_SpouseDOEntry); }
bool TaxData_T1New::IsSpouseEmigrant() const { return inTaxYear(fld_SpouseDODepart); }

// ---------------------------------------------------------------------------------------------
// Residency, entry and departure

bool TaxData_T1New::isResidentStatusAs(ENUMTYPE_ResidentStatus status) const
{
    const int s = fld_177;
    switch (status) {
    case RESIDENT_STATUS_NonResident:
        return s == 0;
    case RESIDENT_STATUS_NonResidentOrDeemed:
        return s == 0 || s == 1;
    case RESIDENT_STATUS_Deemed183Days:
        return s == 2;
    case RESIDENT_STATUS_DeemedResident:
        return s == 2 || s == 3;
    }
    return false;
}

// A resident of a province or territory; otherwise a deemed resident, or a non-resident with
// 90 % or more of the net world income in Canada (the residency question and the 90 % test
// are the non-resident returns').
bool TaxData_T1New::canClaimBasicCreditAmounts() const
{
    const int jurisdiction = getMainTaxProvince();
    if (jurisdiction >= PROV_AB && jurisdiction <= PROV_YT)
        return true;
    if (fld_177 >= 2)
        return true;
    return div(fld_236.value, m_dNetWorldIncome, 0.0) >= 0.9;
}

bool TaxData_T1New::IsImmigrant() const { return inTaxYear(fld_DOEntry); }
bool TaxData_T1New::IsEmmigrant() const { return inTaxYear(fld_DODepart); }
bool TaxData_T1New::shouldProrateAsImmigrant() const { return false; }
bool TaxData_T1New::isMJ() const { return true; }

// ---------------------------------------------------------------------------------------------
// Bankruptcy

bool TaxData_T1New::IsBankrupt() const { return fld_bBankrupt.isChecked() && inTaxYear(fld_BankruptDate); }

bool TaxData_T1New::IsPostBankrupt() const
{
    return fld_bPostBankrupt.isChecked() && fld_BankruptDate.getYear() > kYear - 1;
}

// The days of 2025 this return covers: the pre-bankruptcy return ends the day before the
// bankruptcy, the post-bankruptcy return starts on it.
int TaxData_T1New::GetBankruptDaysInTaxYear() const
{
    const int daysInYear = GetDaysInYear(kYear);
    const int year = fld_BankruptDate.getYear();
    const int daysBefore = year == kYear ? fld_BankruptDate.value.dayOfYear() - 1 : 0;
    if (fld_bBankrupt.isChecked()) {
        if (year < kYear)
            return 0;
        return year == kYear ? daysBefore : daysInYear;
    }
    if (fld_bPostBankrupt.isChecked()) {
        if (year > kYear)
            return 0;
        return year == kYear ? daysInYear - daysBefore : daysInYear;
    }
    return daysInYear;
}

int TaxData_T1New::GetBankruptMonthsInTaxYear() const
{
    const bool inYear = inTaxYear(fld_BankruptDate);
    const int month = fld_BankruptDate.getMonth();
    if (fld_bBankrupt.isChecked()) {
        if (!inYear)
            return 0;
        return fld_BankruptDate.getDay() == 1 ? month - 1 : month;
    }
    if (fld_bPostBankrupt.isChecked())
        return inYear ? 13 - month : 0;
    return 12;
}

double TaxData_T1New::getNetIncForCredit(int) const
{
    double income = m_dAdjNetIncome - m_dForeclosureGains;
    if (IsBankrupt())
        income += fld_PostBankruptNetIncome.value;
    return std::max(0.0, income);
}

// ---------------------------------------------------------------------------------------------
// Death

bool TaxData_T1New::IsDeceased() const
{
    const int y = fld_DOD.getYear();
    return fld_DOD.IsValid() && y >= 1800 && y <= kYear;
}

bool TaxData_T1New::IsDeceasedForEfileReporting() const
{
    const int y = fld_DOD.getYear();
    return fld_DOD.IsValid() && y >= 1900 && y <= kYear + 1;
}

bool TaxData_T1New::KnowDeceasedDate() const { return fld_DOD.getYear() > 1899; }

int TaxData_T1New::getBill51AmountK() const
{
    const int k = inTaxYear(fld_DOD) ? 12 - fld_DOD.getMonth() : 0;
    const int age = GetAge();
    if (age >= 71)
        return 12;
    if (age == 70)
        return std::min(k, 12 - GetBirthMonth());
    return k;
}

// ---------------------------------------------------------------------------------------------
// Claims and elections

bool TaxData_T1New::isClaimAllowed(ENUMTYPE_PROVINCE, int line) const
{
    const int jurisdiction = getMainTaxProvince();
    switch (line) {
    case 26600:
        return fld_177 >= 2;
    case 0:
        if (fld_177 == 0 || fld_177 == 1)
            return true;
        if (fld_177 == 2 || fld_177 == 3)
            return !fld_ws_DM_ForQC.isChecked();
        return false;
    case 45350:
        return false;
    case 62140:
        if (jurisdiction != PROV_ON)
            return false;
        if (IsBankrupt() || IsImmigrant())
            return false;
        return !IsEmmigrant() || fld_DODepart.value == QDate(kYear, 12, 31);
    case 62410:
        return jurisdiction == PROV_NS && !IsEmmigrant();
    default:
        return true;
    }
}

bool TaxData_T1New::isCPT30AnswerNeeded() const
{
    const int age = GetAge();
    return age >= 65 && age <= 70 && (present(fld_ws_5540) || present(fld_ws_5566));
}

bool TaxData_T1New::isDonorInfoNeeded() const
{
    const int p = fld_iTaxProv;
    return p == PROV_AB || p == PROV_BC || p == PROV_NU || p == PROV_ON;
}

bool TaxData_T1New::hasOEPTCDependant() const
{
    const DependantInfoStruct* deps = GetDepInfo();
    if (!deps)
        return false;
    for (int i = 0; i < deps->count(); ++i) {
        const _OneDependantInfoStru* d = deps->getDep(i);
        if (d && d->fld_DOB.IsValid() && kYear - d->fld_DOB.getYear() <= 17)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Self-employment

bool TaxData_T1New::HasSelfEmploymentIncome2(int withPartnership) const
{
    if (withPartnership != 0 && counts(fld_122))
        return true;
    if (counts(m_dSlipSelfEmpIncome))
        return true;
    return m_nBusinessCount > 0 || m_nProfessionalCount > 0 || m_nFarmCount > 0 || m_nCommissionCount > 0
           || m_nFishingCount > 0;
}

bool TaxData_T1New::HasSelfEmploymentIncome() const { return HasSelfEmploymentIncome2(1); }

void TaxData_T1New::getSelfEmploymentIncomeForCPP(double& selfEmployment, double& partnership) const
{
    selfEmployment = fld_135.value - fld_ws_PlacementAgency_Income.value + fld_137.value + fld_139.value
                     + fld_141.value + fld_143.value;
    if (GetAge() <= 18) {
        partnership = 0.0;
        selfEmployment += fld_122.value;
    } else {
        partnership = fld_122.value + m_dT5013PartnershipIncome;
        selfEmployment -= m_dT5013PartnershipIncome;
    }
}

double TaxData_T1New::getSelfEmploymentIncomeWithoutLoss() const
{
    double total = 0.0;
    for (double v : {fld_122.value, fld_135.value, fld_137.value, fld_139.value, fld_141.value, fld_143.value})
        if (present(v))
            total += v;
    return total;
}

namespace {
// Choices 2 and 3 come from slips; the first choice is the line's own.
bool cppChoiceAllowed(int choice, int ownChoice, bool slipFlag)
{
    if (choice == ownChoice)
        return true;
    return (choice == 2 || choice == 3) && slipFlag;
}
} // namespace

bool TaxData_T1New::isField372Allowed(int choice) const
{
    if (!isCPT30AnswerNeeded() || !HasSelfEmploymentIncome2(1))
        return false;
    double self = 0.0, partnership = 0.0;
    getSelfEmploymentIncomeForCPP(self, partnership);
    if (!present(self + partnership))
        return false;
    return cppChoiceAllowed(choice, 0, m_bCppSlipFlag);
}

bool TaxData_T1New::isField374Allowed(int choice) const
{
    if (!isCPT30AnswerNeeded() || !HasSelfEmploymentIncome2(1))
        return false;
    double self = 0.0, partnership = 0.0;
    getSelfEmploymentIncomeForCPP(self, partnership);
    if (!present(self + partnership))
        return false;
    return cppChoiceAllowed(choice, 1, m_bCppSlipFlag);
}

// ---------------------------------------------------------------------------------------------
// Spouse operations

void TaxData_T1New::clearSpouseInfo()
{
    fld_SinNumOfSpouse.value.Empty();
    fld_FirstNameOfSpouse.value.Empty();
    fld_LastNameOfSpouse.value.Empty();
    fld_DOBSpouse.Clear();
    fld_SpouseDOEntry.Clear();
    fld_SpouseUUCB = 0.0;
    fld_SpouseUCCBRepayment = 0.0;
    fld_ws_spouseinc.fld_SpouseIncomeLine236 = 0.0;
    fld_ws_spouseinc.fld_5368 = 0.0;
    fld_ws_spouseinc.fld_SpouseIncomeLine260 = 0.0;
    m_dSpouseAdjNetIncome = 0.0;
    m_dSpouseT1206Amount = 0.0;
}

int TaxData_T1New::SyncWithSpouseMailingAddr(TaxData_T1New* source)
{
    if (!source || source == this)
        return 0;
    fld_Addr = source->fld_Addr;
    fld_AddrCareOf = source->fld_AddrCareOf;
    fld_Addr_RR = source->fld_Addr_RR;
    fld_LargerPOBox = source->fld_LargerPOBox;
    fld_LargerCity = source->fld_LargerCity;
    fld_Province = source->fld_Province;
    fld_bUseForeignAddr = source->fld_bUseForeignAddr;
    fld_ProvinceResidence = source->fld_ProvinceResidence;
    fld_PostCode = source->fld_PostCode;
    fld_Phone = source->fld_Phone;
    return 0;
}
