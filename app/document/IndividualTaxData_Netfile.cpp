// Electronic filing of one person's return: the filing records, the filing document built
// from the templates, the eligibility checks and the keys of the EFILE request.
#include "CNetfileGenObj.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1DD.h"
#include "CTaxData_T5013.h"
#include "FormFieldsByName.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "NetTemplates.h"
#include "NetfileGenObjParamStru.h"
#include "NetfileWriters.h"
#include "PreparerSettings.h"
#include "TaxData_Sch6.h"
#include "TaxData_T183New.h"
#include "TaxData_T1New.h"
#include <cmath>

namespace {

constexpr double kTolerance = 0.009;
constexpr double kOneDollar = 0.99999999;

// Form ids read here.
enum : int {
    kT1 = 1,
    kRental = 12,        // T776
    kT778 = 13,
    kT1163 = 15,
    kFarming = 21,       // T2042
    kT691 = 31,
    kT936 = 32,
    kT2209 = 35,
    kFishing = 51,       // T2121
    kT1DD = 52,
    kRC71 = 53,
    kT5004 = 55,
    kT183 = 96,
    kCais = 109,         // T1273
    kSch6 = 119,
    kBusiness = 125,     // T2125
    kCommission = 131,   // T2125 for commissions
    kRC381 = 148,
    kSch8 = 150,
    kT90 = 171,
};

const char kCannotFile[] = "Brindlewharf cannot create NETFILE/EFILE for this return file.";

bool present(double a) { return a >= kTolerance; }
bool isZero(double a) { return std::fabs(a) < kTolerance; }

bool written(const NetfileGenObjParamStru& param, int code) { return param.records.count(code) > 0; }

template <size_t N> bool anyWritten(const NetfileGenObjParamStru& param, const int (&codes)[N])
{
    for (int c : codes)
        if (written(param, c))
            return true;
    return false;
}

CString number(int v) { return CString::asprintf("%d", v); }

const char* provinceCode(int jurisdiction)
{
    const GlobalProvInfoRow* row = GlobalTables::provRow(jurisdiction);
    return row ? row->abbreviation : "";
}

// Whole dollars of the post-bankruptcy amounts: at most a cent below a dollar either way is
// filed as 1, which the authority reads as "nothing".
int bankruptcyDollars(double a)
{
    if (a > 0.991)
        return int(std::trunc(a + 0.5));
    if (a <= -0.509)
        return int(std::trunc(a - 0.5));
    return 1;
}

// The T2125 says on its first page whether it reports a business (0) or a profession (1).
bool statementOfKind(const std::list<TaxFormEntry*>& forms, int type, int businessOrProfession)
{
    for (const TaxFormEntry* e : forms)
        if (e->nType == type && e->pForm
            && (businessOrProfession < 0
                || int(FormFieldsByName::number(e->pForm, "fld_IsBusiOrProf")) == businessOrProfession))
            return true;
    return false;
}

bool startsWithIgnoringCase(const CString& text, const char* head)
{
    return QString(text).startsWith(QLatin1String(head), Qt::CaseInsensitive);
}

bool debugMode() { return PreparerSettings::number("MODEDEBUG") != 0; }

// A yes (0) or no (1) answer as filed, "1" or "2"; no key for "No Answer" or no answer.
void putYesNo(TemplateKeyMap& k, const char* key, int answer)
{
    if (answer == 0 || answer == 1)
        k[key] = number(answer + 1);
}

// The residency answers of the tax administration agreements of Newfoundland and Labrador
// (Labrador Inuit lands) and of the Northwest Territories (Tlicho and Deline lands).
void putResidencyAgreementKeys(const TaxData_T1New& r, TemplateKeyMap& k)
{
    switch (r.fld_iTaxProv.value) {
    case PROV_NL: putYesNo(k, "AborLandResidence", r.fld_iLivingInInuit.value); break;
    case PROV_NT:
        putYesNo(k, "tlicho", r.fld_iTlicho.value);
        putYesNo(k, "deline", r.fld_iDeline.value);
        // The citizenship answer goes only with a yes to the Deline question.
        if (r.fld_iDeline.value == 0)
            k["firstnationIDInd"] = number(r.fld_iDelineCitizen.value + 1);
        break;
    default: break;
    }
}

} // namespace

// --- Income kinds and statements -------------------------------------------------------------------

// A person has income of a kind from a statement of that kind or from a partnership summary
// with an entry of that kind and a share.
bool IndividualTaxData::HaveRentalIncome() const
{
    return statementOfKind(forms(), kRental, -1) || partnershipOfKind(&CTaxData_T5013::HaveRentalIncome);
}
bool IndividualTaxData::HaveBusinessIncome() const
{
    return statementOfKind(forms(), kBusiness, 0) || partnershipOfKind(&CTaxData_T5013::HaveBusinessIncome);
}
bool IndividualTaxData::HaveProfessionalIncome() const
{
    return statementOfKind(forms(), kBusiness, 1) || partnershipOfKind(&CTaxData_T5013::HaveProfessionalIncome);
}
bool IndividualTaxData::HaveCommissionIncome() const
{
    return statementOfKind(forms(), kCommission, -1) || partnershipOfKind(&CTaxData_T5013::HaveCommissionIncome);
}
bool IndividualTaxData::HaveFishIncome() const
{
    return statementOfKind(forms(), kFishing, -1) || partnershipOfKind(&CTaxData_T5013::HaveFishIncome);
}

bool IndividualTaxData::HaveFarmIncome() const
{
    return statementOfKind(forms(), kFarming, -1) || statementOfKind(forms(), kT1163, -1)
           || statementOfKind(forms(), kCais, -1) || partnershipOfKind(&CTaxData_T5013::HaveFarmIncome);
}

bool IndividualTaxData::partnershipOfKind(int (CTaxData_T5013::*count)() const) const
{
    for (const TaxFormEntry* e : forms())
        if (e->nType == CTaxData_T5013::kFormId)
            if (const auto* p = qobject_cast<const CTaxData_T5013*>(e->pForm); p && (p->*count)() > 0)
                return true;
    return false;
}

double IndividualTaxData::GetSelfEmploymentIncome() const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1 || !HasForm(kT778))
        return 0.0;
    return GetEarnedIncomeForChildCare()
           - (t1->fld_101.value + t1->fld_104.value + t1->fld_11410.value + t1->fld_ws_13000.fld_ws_other_130.value
              + t1->getSelfEmploymentIncomeWithoutLoss());
}

// --- Filing records ------------------------------------------------------------------------------

void IndividualTaxData::GenerateNetfileRecords(unsigned char mode, NetfileGenObjParamStru& param)
{
    CNetfileGenObj walk;
    EnumTaxForms(walk, &param);
    AddReturnLevelRecords(mode, param);
}

void IndividualTaxData::AddReturnLevelRecords(unsigned char mode, NetfileGenObjParamStru& param)
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    const TaxData_T1New& r = *t1;

    // Pension plan earnings: only when no contributions form writes them.
    const bool employmentEarnings = present(r.fld_101.value) || present(r.fld_ws_5347.value);
    if (employmentEarnings && !HasForm(kRC381) && !HasForm(kSch8)) {
        if (r.m_bFilingCodes50329) {
            NETFILE_DOLLAR_VALUE_Func(50329, 1, param);
            NETFILE_DOLLAR_VALUE_Func(50330, 1, param);
        }
        NETFILE_DOLLAR_VALUE_Func(50340, 1, param);
        NETFILE_DOLLAR_VALUE_Func(50339, 1, param);
    }

    // Gross and net amounts of each kind of self-employment.
    if (HaveRentalIncome()) {
        NETFILE_DOLLAR_FIELD_Func(12599, r.fld_160, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(12600, r.fld_126, param);
    }
    if (HaveBusinessIncome()) {
        NETFILE_DOLLAR_FIELD_Func(13499, r.fld_162, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(13500, r.fld_135, param);
    }
    if (HaveFishIncome()) {
        NETFILE_DOLLAR_FIELD_Func(14299, r.fld_170, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(14300, r.fld_143, param);
    }
    if (HaveFarmIncome()) {
        NETFILE_DOLLAR_FIELD_Func(14099, r.fld_168, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(14100, r.fld_141, param);
    }
    if (HaveCommissionIncome()) {
        NETFILE_DOLLAR_FIELD_Func(13899, r.fld_166, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(13900, r.fld_139, param);
    }
    if (HaveProfessionalIncome()) {
        NETFILE_DOLLAR_FIELD_Func(13699, r.fld_164, param);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(13700, r.fld_137, param);
    }

    // No income at all.
    static const int kIncomeCodes[] = {10100, 10400, 11300, 11400, 11500, 11600, 11700, 11900,
                                       12000, 12100, 12200, 12500, 12600, 12700, 12800, 12900,
                                       13000, 13010, 13500, 13700, 13900, 14100, 14300, 14700};
    if (isZero(r.fld_150.value) && !anyWritten(param, kIncomeCodes))
        NETFILE_NUMERIC_VALUE_Func(9915, 1, param);

    const bool spouse = r.HasSpouse();
    if (spouse && (written(param, 30400) || written(param, 58160)))
        NETFILE_NUMERIC_VALUE_Func(55290, 1, param);

    static const int kSpouseCodes[] = {30300, 52300, 52630, 52670, 53680, 55370, 55380,
                                       58120, 60900, 61580, 61880, 61970, 9918};
    bool wrote55220 = false;
    if (!spouse && (r.fld_bSpouseSelfEmp.isChecked() || anyWritten(param, kSpouseCodes))) {
        NETFILE_NUMERIC_VALUE_Func(55220, 1, param);
        wrote55220 = true;
    }
    static const int kSplitCodes[] = {32600, 58640, 68020};
    if (!spouse && anyWritten(param, kSplitCodes))
        NETFILE_NUMERIC_VALUE_Func(57730, 1, param);

    if (!isZero(r.fld_127.value) && !written(param, 12700))
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(12700, r.fld_127, param);

    const auto* sch6 = qobject_cast<const TaxData_Sch6*>(GetTaxForm(kSch6, 0, false));
    if ((spouse || !wrote55220) && sch6 && sch6->isFirstPartInNetfile() && r.fld_nMaritalStatus.value == 2
        && sch6->fld_38101.value == TaxData_Sch6::kYes)
        NETFILE_NUMERIC_VALUE_Func(55220, 1, param);

    if (!isZero(r.fld_453.value)) {
        const bool communal = r.fld_m_bCommunal.isChecked() && sch6 && sch6->fld_overwrite5.isChecked();
        NETFILE_DOLLAR_VALUE_Func(55320, communal ? 1.0 : r.m_dFiling55320, param);
    } else if (!isZero(r.fld_452.value)) {
        NETFILE_DOLLAR_VALUE_Func(55320, r.m_dFiling55320, param);
    }

    if (HasForm(kT778) && present(r.fld_214.value))
        NETFILE_DOLLAR_VALUE_Func(55300, GetSelfEmploymentIncome(), param);

    if (!HasForm(kT5004))
        NETFILE_DOLLAR_VALUE_Func(67650, r.m_dSupport67650Total, param);

    if (!HasForm(kT691)) {
        const bool carrying = r.fld_221.value > kOneDollar;
        NETFILE_DOLLAR_FIELD_Func(67830, r.fld_ws_6783, param);
        if (carrying)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(67924, r.fld_ws_67924, param);
        if (r.fld_229.value > kOneDollar)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(67926, r.fld_ws_67926, param);
        const DataWST1F23200& ws232 = r.fld_ws_23200;
        const bool otherDeductions = present(ws232.fld_ws_232_5351_total.value)
                                     || present(ws232.fld_ws_232_otherslips_forms.value)
                                     || present(ws232.fld_ws_232_5359.value) || present(ws232.fld_ws_232_6836.value)
                                     || present(ws232.fld_ws_232_other.value);
        if (carrying || otherDeductions) {
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(67820, r.fld_ws_6782, param);
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(67860, r.fld_ws_6786, param);
        } else {
            NETFILE_DOLLAR_FIELD_Func(67820, r.fld_ws_6782, param);
            NETFILE_DOLLAR_FIELD_Func(67860, r.fld_ws_6786, param);
        }
        if (carrying)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(67840, r.fld_ws_6784, param);
        else
            NETFILE_DOLLAR_FIELD_Func(67840, r.fld_ws_6784, param);
        NETFILE_DOLLAR_VALUE_Func(67910, r.m_dFiling67910Slips + r.m_dFiling67910T1212, param);
    }

    if (!HasForm(kT936)) {
        NETFILE_DOLLAR_VALUE_Func(68080, r.m_dSupport68080Total, param);
        NETFILE_DOLLAR_VALUE_Func(68100, r.m_dSupport68100Total, param);
        NETFILE_DOLLAR_VALUE_Func(68110, r.m_dSupport68110Total, param);
    }

    // A farming loss restricted under section 31: the loss in whole dollars, as a positive amount.
    if (HaveFarmIncome() && r.fld_ws141_farmincome_section31.isChecked() && r.m_dActualFarmingLoss < 0)
        NETFILE_DOLLAR_VALUE_Func(54950, -std::trunc(r.m_dActualFarmingLoss), param);

    if ((mode & 2) == 0) {
        const int fee = HasForm(kRC71) ? 3 : (r.fld_490.value == 1 ? 2 : 1);
        NETFILE_NUMERIC_VALUE_Func(49000, fee, param);
    }
}

// --- The filing document -------------------------------------------------------------------------

void IndividualTaxData::BuildNetfileXml(QString& doc, unsigned char mode)
{
    EnsureNetTemplates();
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    int status = 0;
    BuildReturnHeadXml(doc, mode, status);
    if (mode & 1) {
        if (t1->IsDeceasedForEfileReporting())
            BuildDeceasedXml(doc, mode, status);
        if (t1->IsBankrupt())
            BuildBankruptcyXml(doc, mode, status);
    }

    CString records;
    int recordStatus = 0;
    NetfileGenObjParamStru param;
    param.mode = mode;
    param.outputKind = 0;
    param.recordText = &records;
    param.status = &recordStatus;
    param.t2209Index = 0;
    GenerateNetfileRecords(mode, param);
    if (!t1->IsBankrupt())
        WriteStatementBlocks(mode, param);
    WriteT2091Blocks(mode, param);
    param.recordText = nullptr;
    doc += QString(records);

    AppendReturnEndXml(doc, mode, status);
}

void IndividualTaxData::BuildReturnHeadXml(QString& doc, unsigned char, int& status)
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    const TaxData_T1New& r = *t1;
    TemplateKeyMap k;

    k["AFRFlag"] = r.fld_AFRFlag.isChecked() ? "1" : "0";
    if (r.fld_AFRFlag.isChecked())
        k["AFRDate"] = GetDateStr(r.fld_AFRDate.value, 2);
    k["swrevdate"] = PreparerSettings::efileSoftwareDate();
    k["swcode"] = PreparerSettings::text("SoftwareCode") + (r.fld_ReFile.isChecked() ? "R" : "F");
    if (r.fld_ReFile.isChecked())
        k["amended"] = "1";
    if (r.m_bMultipleYearFiling)
        k["multiyear"] = "1";
    k["sin"] = r.fld_SinNum.value;
    k["taxyear"] = "2025";
    k["bdate"] = GetDateStr(r.fld_DOB.value, 2);
    k["marital"] = number(r.fld_nMaritalStatus.value + 1);
    k["maritalchg"] = r.fld_m_bMarritalChange.isChecked() ? "1" : "2";
    if (r.fld_m_bMarritalChange.isChecked())
        k["maritalchgdate"] = GetDateStr(r.fld_ws_maritalchg_date.value, 2);
    k["spouseselfemp"] = r.HasSpouse() && r.fld_bSpouseSelfEmp.isChecked() ? "1" : "0";
    k["taxprov"] = "EX";
    const CString country(QString::fromLatin1(r.fld_iCountryPrint.value.toStdStringLatin1(3).c_str()).trimmed());
    if (!country.IsEmpty())
        k["YECountryCode"] = country;
    if (r.fld_iProvOtherThanMailAddr.value > 0)
        k["resprov"] = provinceCode(r.fld_iProvOtherThanMailAddr.value);
    putResidencyAgreementKeys(r, k);
    if (r.fld_177.value == 2 || r.fld_177.value == 3)
        k["DeemedQCInd"] = r.fld_ws_DM_ForQC.isChecked() ? "1" : "2";

    const bool firstTimeFiler = r.fld_iFirstTimeFiler.value == 0;
    if (firstTimeFiler) {
        // A first-time filer's names travel in the request instead.
        k["firstname"] = "";
        k["lastname"] = "";
    } else {
        CString sin, first, middle, email, last;
        QDate birth;
        double result = 0.0;
        GetIdentification(sin, first, middle, email, last, birth, result);
        k["firstname"] = first.IsEmpty() ? CString("X") : first;
        k["lastname"] = r.fld_LastName.value;
        if (r.fld_iLastnameChanged.value == 0)
            k["namechanged"] = "2";
    }
    k["ResiType"] = "3";
    k["mailing_address_block"] = BuildMailingAddressXml();
    const QDate move = r.fld_DateOfMove.value;
    if (move.isValid() && (move.year() == 2025 || move.year() == 2026))
        k["dateofmove"] = GetDateStr(move, 2);
    if (r.IsImmigrant())
        k["EntryDate"] = GetDateStr(r.fld_DOEntry.value, 2);
    if (r.IsEmmigrant())
        k["DepartDate"] = GetDateStr(r.fld_DODepart.value, 2);
    if (ChkPhoneStrHasSomething(r.fld_Phone.value)) {
        // The area code and the local number need the ten digits of a North American number.
        const CString digits = GetRawPhoneStr(r.fld_Phone.value, true);
        if (digits.GetLength() == 10) {
            k["telephone_needed"] = "";
            k["areacode"] = digits.Left(3);
            k["phone"] = digits.Mid(3, 7);
        }
    }
    if (!r.fld_TPEmail.IsEmptyIfRemoveBlank())
        k["email"] = r.fld_TPEmail.GetTrimedString();
    k["language"] = number(r.fld_nLanguage.value + 1);
    if (HasSpouse())
        k["tpTaxpayerSpouseData_block"] = BuildSpouseDataXml();
    const int citizen = r.fld_nCitizen.value;
    k["citizen"] = citizen == 0 || citizen == 1 ? number(citizen + 1) : CString("0");
    if (citizen == 0) {
        if (r.fld_nElectoral.value == 0)
            k["elecanauth"] = "01";
        else if (r.fld_nElectoral.value == 1)
            k["elecanauth"] = "02";
    }
    k["isIndian"] = HasForm(kT90) ? "1" : "0";
    if (r.isDonorInfoNeeded())
        k["Donor"] = r.fld_nOrganDonor.value == 0 ? "1" : "2";

    status = processTemplatePart(doc, QStringLiteral(":/net/net/epart1.xmt"), k, 64);
}

CString IndividualTaxData::BuildSpouseDataXml() const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return CString();
    const TaxData_T1New& r = *t1;
    CString out;
    writeXMLString(out, "tp:SpouseSocialInsuranceNumber", r.fld_SinNumOfSpouse.value, 0);
    writeXMLString(out, "tp:SpouseGivenName", r.fld_FirstNameOfSpouse.value.Left(4), 0);
    const double net = r.fld_ws_spouseinc.fld_SpouseIncomeLine236.value;
    const int netDollars = int(std::trunc(net <= -kTolerance ? net - 0.5 : net + 0.5));
    if (netDollars > 0)
        out += CString::asprintf("<tp:SpouseNetIncomeAmount>%d</tp:SpouseNetIncomeAmount>", netDollars);
    const int uccb = int(std::trunc(r.fld_SpouseUUCB.value));
    if (uccb != 0)
        out += CString::asprintf("<tp:SpouseUniversalChildCareBenefitAmount>%d</tp:SpouseUniversalChildCareBenefitAmount>",
                                 uccb);
    const int repayment = int(std::trunc(r.fld_SpouseUCCBRepayment.value));
    if (repayment != 0)
        out += CString::asprintf(
            "<tp:SpouseUniversalChildCareRepaymentAmount>%d</tp:SpouseUniversalChildCareRepaymentAmount>", repayment);
    return out;
}

CString IndividualTaxData::BuildMailingAddressXml() const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return CString();
    const TaxData_T1New& r = *t1;
    CString inner;
    if (!r.fld_AddrCareOf.IsEmptyIfRemoveBlank())
        writeXMLString(inner, "comm:AddressCareOfLineText", r.fld_AddrCareOf.value, 26);
    CString street;
    r.GetFullAddressWithoutPostcode(10, street);
    if (r.fld_bUseForeignAddr.isChecked()) {
        const CString country = r.fld_CountryCode3.GetTrimedString();
        writeXMLOpenTagString(inner, "comm:NonCanadianMailingAddress");
        writeXMLString(inner, "comm:AddressStreetText", street, 60);
        writeXMLString(inner, "comm:GlobalAddressMunicipalityName", r.fld_LargerCity.value, 50);
        if (country.CompareNoCase("USA") == 0) {
            writeXMLString(inner, "comm:StateCode", r.fld_USAStateCode2.GetTrimedString(), 0);
            writeXMLOpenTagString(inner, "comm:USZipCode");
            writeXMLString(inner, "comm:ZipCode", r.fld_PostCode.GetTrimedString(), 0);
            writeXMLCloseTagString(inner, "comm:USZipCode");
        }
        writeXMLString(inner, "comm:CountryCode", country, 0);
        writeXMLCloseTagString(inner, "comm:NonCanadianMailingAddress");
    } else {
        writeXMLOpenTagString(inner, "comm:CanadianMailingAddress");
        writeXMLString(inner, "comm:AddressStreetText", street, 60);
        writeXMLString(inner, "comm:AddressMunicipalityName", r.fld_LargerCity.value, 50);
        writeXMLString(inner, "comm:AddressProvinceCode", provinceCode(r.fld_iProvResidence.value), 0);
        writeXMLString(inner, "comm:AddressPostalCode", GetRawPostcode(r.fld_PostCode.value), 0);
        writeXMLCloseTagString(inner, "comm:CanadianMailingAddress");
    }
    if (r.fld_iHomeAddrSameAsMailAddr.value == 0)
        writeXMLString(inner, "tp:HomeAddressSameAsMailingAddressIndicator", "1", 0);
    else if (r.fld_iHomeAddrSameAsMailAddr.value == 1)
        writeXMLString(inner, "tp:HomeAddressSameAsMailingAddressIndicator", "2", 0);

    CString out;
    writeXMLOpenTagString(out, "tp:TaxpayerMailingAddress");
    out += inner;
    writeXMLCloseTagString(out, "tp:TaxpayerMailingAddress");
    return out;
}

void IndividualTaxData::BuildDeceasedXml(QString& doc, unsigned char, int& status)
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    TemplateKeyMap k;
    k["date"] = GetDateStr(t1->fld_DOD.value, 2);
    if (t1->fld_ws_bTaxBnfry.isChecked())
        k["taxbnfry"] = "1";
    status = processTemplatePart(doc, QStringLiteral(":/net/net/epartdec.xmt"), k, 1);
}

void IndividualTaxData::BuildBankruptcyXml(QString& doc, unsigned char, int& status)
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    TemplateKeyMap k;
    k["netinc"] = number(bankruptcyDollars(t1->fld_PostBankruptNetIncome.value));
    k["adjnetinc"] = number(bankruptcyDollars(t1->fld_PostBankruptAdjNetIncome.value));
    status = processTemplatePart(doc, QStringLiteral(":/net/net/epartbnk.xmt"), k, 1);
}

void IndividualTaxData::AppendReturnEndXml(QString& doc, unsigned char, int& status)
{
    status = processTemplatePart(doc, QStringLiteral(":/net/net/epartend.xmt"), TemplateKeyMap(), 1);
}

// --- Eligibility -----------------------------------------------------------------------------------

int IndividualTaxData::CheckNetfileEligibility(unsigned char, std::list<CString>& messages)
{
    if (m_nProvince <= 13)
        messages.emplace_back(kCannotFile);
    const TaxData_T1New* t1 = GetT1();
    if (!t1) {
        messages.emplace_back(kCannotFile);
        return int(messages.size());
    }
    const TaxData_T1New& r = *t1;
    const int taxProvince = r.getMainTaxProvince();

    if (r.fld_SinNum.value.GetAt(0) == QLatin1Char('0'))
        messages.emplace_back("Tax return which has SIN number starting with '0' is not eligible for EFILE.");

    const int residency = r.fld_177.value;
    if (residency < 0)
        messages.emplace_back(kCannotFile);
    else if ((residency == 0 || residency == 1) && !r.fld_ws_NR_Section116.isChecked())
        messages.emplace_back("For non-resident returns, only the returns electing under section 116 can be efiled for now.");
    else if (residency == 2)
        messages.emplace_back(kCannotFile);
    else if (residency == 3 && r.fld_ws_DM_ForQC.isChecked())
        messages.emplace_back("Online/Paper filing for Deemed Resident of Quebec is not support for now.");

    if (r.fld_iProvSelfEmp.value != 0 && r.fld_iProvSelfEmp.value != taxProvince)
        messages.emplace_back("The tax return is not eligible to use Netfile/Efile, because the self-employment province is "
                              "not the same as the tax province.");
    if (r.IsPostBankrupt())
        messages.emplace_back("This tax return is not eligible for NetFile/EFile, because the tax payer is in bankruptcy.");
    if (const auto* dd = qobject_cast<const CTaxData_T1DD*>(GetTaxForm(kT1DD, 0, false)))
        if (dd->fld_462.value.GetLength() > 12)
            messages.emplace_back(
                "Netfile can not be created because the direct deposit account number is more than 12 digits.");
    if (GetFormCount(kT2209) > 3)
        messages.emplace_back(
            "This return is not eligible for Netfile or Efile, because it contains more than 3 T2209 forms.");
    {
        const DataWST1F20700& ws = r.fld_ws_207;
        int plans = 0;
        for (const CFloatField* amount : {&ws.fld_ws_207_RC267, &ws.fld_ws_207_RC268, &ws.fld_ws_207_RC269})
            if (std::fabs(amount->value) >= formkit::kMinAmount)
                ++plans;
        if (plans > 1)
            messages.emplace_back(
                "This return is not eligible for Netfile, because there are combination of RC267/RC268/RC269 in tax return.");
    }
    if (GetCountOfSFDForms() > 12)
        messages.emplace_back("The tax return is not eligible for NETFILE/EFILE, because tax return has more than 12 "
                              "self-business and/or work expenses forms.");
    if (residency == 3 && (HasForm(kBusiness) || HasForm(kRental) || HasForm(kCommission)))
        messages.emplace_back(
            "Please file a paper return, since business and/or rental income is/are reported in the tax return.");
    for (const TaxFormEntry* e : forms()) {
        if (e->nType == kCais)
            messages.emplace_back("Brindlewharf doesn't support NETFILE or EFILE for tax return with CAIS form T1273.");
        else if (e->nType == kT1163 && e->pForm
                 && int(FormFieldsByName::number(e->pForm, "fld_farmsteadprov")) != taxProvince)
            messages.emplace_back("This tax return is not eligible for NETFILE, since the province of main farmstead in "
                                  "form T1163 is not same as the province of residence on Dec. 31.");
    }
    return int(messages.size());
}

int IndividualTaxData::CheckReFileEligibility(unsigned char, std::list<CString>& messages)
{
    const TaxData_T1New* t1 = GetT1();
    if (t1 && (t1->IsBankrupt() || t1->IsPostBankrupt()))
        messages.emplace_back("Re-File cannot change a return with regard to bankruptcy.");
    return int(messages.size());
}

// --- Keys of the EFILE request -----------------------------------------------------------------------

void IndividualTaxData::FillEfileKeyMap(TemplateKeyMap& keys, int mode)
{
    keys["efilerID"] = PreparerSettings::text("BusinessEFileNum");
    keys["efpasd"] = PreparerSettings::text("BusinessEFilePassword");

    const auto* t183 = qobject_cast<const TaxData_T183New*>(GetTaxForm(kT183, 0, false));
    if (t183 && !t183->fld_RepID.IsEmptyIfRemoveBlank() && !startsWithIgnoringCase(t183->fld_RepID.value, "TEMP"))
        keys["repID"] = t183->fld_RepID.value;
    if (t183) {
        CString dcn;
        t183->getDCN(dcn);
        keys["dcn"] = dcn;
    }
    if (debugMode()) {
        const auto test = keys.find("testid");
        if (test != keys.end() && !test->second.IsEmpty()) {
            const int id = QString(test->second).trimmed().toInt();
            if (id > 0)
                keys["testcaseID"] = number(id);
        }
    }

    const TaxData_T1New* t1 = GetT1();
    const bool firstTimeFiler = t1 && t1->fld_iFirstTimeFiler.value == 0;
    keys["firsttime"] = firstTimeFiler ? "1" : "0";
    if (firstTimeFiler) {
        CString sin, first, middle, email, last;
        QDate birth;
        double result = 0.0;
        GetIdentification(sin, first, middle, email, last, birth, result);
        keys["givenname"] = first.IsEmpty() ? CString("X") : first;
        keys["secondname"] = middle.IsEmpty() ? CString("X") : middle;
        keys["familyname"] = last;
    }

    const auto* rc71 = qobject_cast<const CTaxData_RC71*>(GetTaxForm(kRC71, 0, false));
    if (rc71) {
        keys["rc71_exist"] = "";
        keys["rc71sign"] = "0";
        keys["discounterRegNum"] = rc71->discounterRegNum();
    }
    if (!t183)
        return;

    if (t183->fld_bPreparerRepresent.isChecked()) {
        keys["preparerRepresent"] = "1";
        if (t183->fld_RepresentExpDate.IsValid())
            keys["preparerRepresentExpDate"] = GetDateStr(t183->fld_RepresentExpDate.value, 2);
    }
    keys["precntctcode"] = number(t183->fld_PreAssessContact.value + 2);
    keys["postcntctcode"] = number(t183->fld_PostAssessContact.value + 2);
    if (mode != 1)
        return;
    keys["esigned_needed"] = " ";
    keys["esigned"] = t183->fld_bESigned.isChecked() ? "1" : "0";
    const QDateTime signedAt = t183->eSignDateTime();
    if (t183->fld_bESigned.isChecked() && signedAt.isValid()) {
        keys["esigndate"] = signedAt.date().toString(QStringLiteral("yyyy-MM-dd"));
        keys["esigntime"] = signedAt.time().toString(QStringLiteral("hh:mm:ss"));
    }
    if (rc71) {
        keys["rc71_needed"] = " ";
        keys["rc71signed"] = rc71->fld_bESigned.isChecked() ? "1" : "0";
        const QDateTime rc71At = rc71->eSignDateTime();
        if (rc71->fld_bESigned.isChecked() && rc71At.isValid()) {
            keys["rc71signdate"] = rc71At.date().toString(QStringLiteral("yyyy-MM-dd"));
            keys["rc71signtime"] = rc71At.time().toString(QStringLiteral("hh:mm:ss"));
        }
    }
}
