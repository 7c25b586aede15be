#include "CTaxData_T5013.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "IndustryCodeLists.h"
#include "NetfileWriters.h"
#include "StatementChecks.h"
#include "StatementFiling.h"
#include "TaxForm_T5013New_tab1.h"
#include <string>

namespace {

constexpr unsigned int kFirstLayout = 65536;
constexpr unsigned int kBusinessNumberLayout = 65956;
constexpr ENUMTYPE_FIELD_ATTR kDateAttribute = ENUMTYPE_FIELD_ATTR(3);

// The supporting amounts whose fields older files stored under the entry's own names.
const char* const kOldNameCodes[] = {"9946", "6765", "6810", "6808", "5495", "5507", "5345", "5354"};
const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th"};

bool hasShare(const T5013Entry& e) { return !amountrules::isZero(e.share.value); }
bool hasKnownKind(const T5013Entry& e) { return e.businesstype.value >= 0 && e.businesstype.value <= 6; }

// The element of a kind's statement block; null for no kind.
const char* blockElement(int kind)
{
    switch (kind) {
    case CTaxData_T5013::Rental: return "sfd:RealEstateRentalData";
    case CTaxData_T5013::Professional: return "sfd:ProfessionalActivityData";
    case CTaxData_T5013::Business:
    case CTaxData_T5013::Commission: return "sfd:BusinessActivityData";
    case CTaxData_T5013::Farming: return "sfd:FarmingActivityData";
    case CTaxData_T5013::AgriStabilityFarming: return "sfd:AgriStabilityAgriInvestProgramFarmingData";
    case CTaxData_T5013::Fishing: return "sfd:FishingActivityData";
    default: return nullptr;
    }
}

} // namespace

T5013Entry::T5013Entry()
    : name("", 80),
      address("", 80),
      cityprov("", 40),
      postcode("", 10),
      begin(0, kDateAttribute),
      end(0, kDateAttribute),
      partnershipID("", 12),
      industrycode("", 8),
      taxshelterID("", 12),
      share(true, 0.0, 0, false, FIELD_ATTR_1, 0, kFirstLayout),
      GSTNumber(0, "", 20, kBusinessNumberLayout),
      lastyear(0, 0),
      accountmethod(-1, FIELD_ATTR_NONE),
      businesstype(-1, FIELD_ATTR_NONE),
      grossincome(0.0, 0),
      netincome(false, 0.0, 0, false, FIELD_ATTR_NONE, 0, kFirstLayout)
{
}

CTaxData_T5013::CTaxData_T5013() : CTaxData_Form(kFormId)
{
    for (int i = 0; i < kEntries; ++i) {
        T5013Entry& e = m_entries[i];
        const std::string n = std::to_string(i + 1);
        auto reg = [this, &n](CField& f, const char* key) { addField(f, ("fld_" + std::string(key) + "_" + n).c_str()); };
        reg(e.name, "name");
        reg(e.address, "address");
        reg(e.cityprov, "cityprov");
        reg(e.postcode, "postcode");
        reg(e.begin, "begin");
        reg(e.end, "end");
        reg(e.partnershipID, "partnershipID");
        reg(e.industrycode, "industrycode");
        reg(e.taxshelterID, "taxshelterID");
        reg(e.share, "share");
        reg(e.GSTNumber, "GSTNumber");
        reg(e.lastyear, "lastyear");
        reg(e.accountmethod, "accountmethod");
        reg(e.businesstype, "businesstype");
        reg(e.grossincome, "grossincome");
        reg(e.netincome, "netincome");
        const std::string wsName = "fld_ws_netincome_" + n;
        addWorksheet(e.ws, wsName.c_str());
        for (const char* code : kOldNameCodes) {
            const std::string current = wsName + "_fld_ws_" + code;
            const std::string former = "fld_ws_" + std::string(code) + "_" + n;
            e.ws.addFieldOldName(current.c_str(), former.c_str());
        }
    }
}

CTaxData_T5013::~CTaxData_T5013() = default;

int CTaxData_T5013::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T5013New_tab1(1, this, parent));
    return 1;
}

bool CTaxData_T5013::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void CTaxData_T5013::ChangeToNewYearData(bool keep) { CTaxData_Form::ChangeToNewYearData(keep); }

void CTaxData_T5013::GetDisplayName(CString& name) { name.Empty(); }

int CTaxData_T5013::Calculate01()
{
    for (int i = 0; i < kUsedEntries; ++i) {
        CFloatField& share = m_entries[i].share;
        amountrules::floorAtZero(share);
        amountrules::capAt(share, 100.0);
    }
    m_dRentalGross = m_dRentalNet = m_dBusinessGross = m_dBusinessNet = 0.0;
    m_dProfessionalGross = m_dProfessionalNet = m_dCommissionGross = m_dCommissionNet = 0.0;
    m_dFarmingGross = m_dFarmingNet = m_dFishingGross = m_dFishingNet = 0.0;

    // The worksheet is worked out before its result is taken, so that one calculation (the
    // one after the worksheet dialog closes) already shows the new net income.
    CalculateF9946();
    for (int i = 0; i < kUsedEntries; ++i) {
        T5013Entry& e = m_entries[i];
        const double gross = e.grossincome.value;
        const double net = e.netincome.value;
        switch (e.businesstype.value) {
        case Rental: m_dRentalGross += gross; m_dRentalNet += net; break;
        case Professional: m_dProfessionalGross += gross; m_dProfessionalNet += net; break;
        case Business: m_dBusinessGross += gross; m_dBusinessNet += net; break;
        case Commission: m_dCommissionGross += gross; m_dCommissionNet += net; break;
        case Farming:
        case AgriStabilityFarming: m_dFarmingGross += gross; m_dFarmingNet += net; break;
        case Fishing: m_dFishingGross += gross; m_dFishingNet += net; break;
        default: break;
        }
        if (e.businesstype.value == Professional || e.businesstype.value == Business)
            e.accountmethod.value = 1;
    }
    return 0;
}

int CTaxData_T5013::CalculateF9946()
{
    for (int i = 0; i < kUsedEntries; ++i) {
        T5013Entry& e = m_entries[i];
        e.ws.Calculate();
        e.netincome.value = e.ws.fld_ws_netinc.value;
    }
    return 0;
}

double CTaxData_T5013::GetTotalNonLossNetIncome() const
{
    double total = 0.0;
    for (int i = 0; i < kUsedEntries; ++i) {
        const T5013Entry& e = m_entries[i];
        if (hasKnownKind(e) && amountrules::isPresent(e.netincome.value))
            total += e.netincome.value;
    }
    return total;
}

int CTaxData_T5013::countWithShare(int kind, int otherKind) const
{
    int count = 0;
    for (int i = 0; i < kUsedEntries; ++i) {
        const T5013Entry& e = m_entries[i];
        if ((e.businesstype.value == kind || e.businesstype.value == otherKind) && hasShare(e))
            ++count;
    }
    return count;
}

int CTaxData_T5013::HaveRentalIncome() const { return countWithShare(Rental, Rental); }
int CTaxData_T5013::HaveBusinessIncome() const { return countWithShare(Business, Business); }
int CTaxData_T5013::HaveProfessionalIncome() const { return countWithShare(Professional, Professional); }
int CTaxData_T5013::HaveCommissionIncome() const { return countWithShare(Commission, Commission); }
int CTaxData_T5013::HaveFarmIncome() const { return countWithShare(Farming, AgriStabilityFarming); }
int CTaxData_T5013::HaveFishIncome() const { return countWithShare(Fishing, Fishing); }

int CTaxData_T5013::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    for (int i = 0; i < kUsedEntries; ++i) {
        const T5013Entry& e = m_entries[i];
        const int n = i + 1;
        const char* ordinal = kOrdinals[i];
        if (!hasShare(e)) {
            if (!amountrules::isZero(e.grossincome.value) || !amountrules::isZero(e.netincome.value))
                messages.push_back(
                    CString::asprintf("You entered income amount into entry %d, but partnership share is zero.", n));
            continue;
        }
        if (e.name.IsEmptyIfRemoveBlank() || e.name.GetTrimedString().GetLength() > 24)
            messages.push_back(CString::asprintf(
                "Please enter the business name for entry #%d and make sure the name is less than 24 characters.", n));
        if (e.businesstype.value < 0)
            messages.push_back(CString::asprintf("Business type is not set at entry %d.", n));
        if (!e.GSTNumber.IsEmptyIfRemoveBlank() && !CheckGSTAccountNumber(e.GSTNumber.GetTrimedString()))
            messages.push_back("Business number has the format of 123456789RT0001.");
        const CString shelter = e.taxshelterID.GetTrimedString();
        if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
            messages.push_back("Tax shelter number has the format of TS999999.");
        const CString partnership = e.partnershipID.GetTrimedString();
        if (partnership.IsEmpty() || !CheckPartnershipNumber(partnership))
            messages.push_back("Partnership ID is a 9 digit number.");
        if (!e.address.IsEmptyIfRemoveBlank() && !CheckAddress(e.address.value))
            messages.push_back(
                CString::asprintf("Please enter the city, province and postcode for the %s business.", ordinal));
        if (!statementchecks::periodIsValid(e.begin, e.end))
            messages.push_back(CString::asprintf("The period for the %s business in Form 5013 is invalid.", ordinal));
        if (!CheckNAICS(e.industrycode.value.c_str()))
            messages.push_back(
                CString::asprintf("The industry code of entry %d in form T5013 is empty or invalid.", n));
        if (e.taxshelterID.IsEmptyIfRemoveBlank() && !CheckPartnershipIDOrFileID(e.partnershipID.value))
            messages.push_back(CString::asprintf(
                "Please specify the partnership ID or Tax Shelter Number for the %s business in form T5013.", ordinal));
        if ((e.businesstype.value == Farming || e.businesstype.value == Fishing) && e.accountmethod.value < 0)
            messages.push_back(CString::asprintf("Accounting method at entry %d is not set.", n));
        if (!e.postcode.IsEmptyIfRemoveBlank() && !CheckCAPostCode(e.postcode.value))
            messages.push_back("Postal code should be in format of ANA NAN, leaving a space in the middle.");
    }
    return int(messages.size() - before);
}

// The entries go to the filing as statement blocks, through the operations below.
void CTaxData_T5013::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

// Statement blocks ---------------------------------------------------------------------------------

bool CTaxData_T5013::IsThisSFD(int index) const
{
    if (index < 0 || index >= kUsedEntries)
        return false;
    const T5013Entry& e = m_entries[index];
    return hasShare(e) && e.businesstype.value >= 0 && !e.name.IsEmptyIfRemoveBlank();
}

int CTaxData_T5013::GetCountOfSFDForms(bool all) const
{
    int count = 0;
    for (int i = 0; i < kUsedEntries; ++i)
        if (IsThisSFD(i) && (all || m_entries[i].businesstype.value != Rental))
            ++count;
    return count;
}

int CTaxData_T5013::GetCountOfBarcodeSFDForms() const
{
    int count = 0;
    for (int i = 0; i < kUsedEntries; ++i) {
        const T5013Entry& e = m_entries[i];
        if (hasShare(e) && e.businesstype.value != -1 && e.businesstype.value != AgriStabilityFarming)
            ++count;
    }
    return count;
}

void CTaxData_T5013::WriteXmlFileHeader(unsigned char, int index, NetfileGenObjParamStru& param)
{
    if (index < 0 || index >= kUsedEntries)
        return;
    const T5013Entry& e = m_entries[index];
    const int kind = e.businesstype.value;
    const char* element = blockElement(kind);
    if (!element)
        return;
    statementfiling::XmlText xml(param);
    CString& out = xml.text();

    const CString accountMethod = e.accountmethod.value == 0 ? "2" : "1";
    auto writeIdentification = [&](const char* nameTag) {
        writeXMLString(out, "sfd:BusinessNumber", e.GSTNumber.value);
        writeXMLString(out, "sfd:NAICSCode", e.industrycode.value);
        if (nameTag)
            writeXMLString(out, nameTag, e.name.GetTrimedString());
        writeXMLString(out, "sfd:PartnershipNumber", e.partnershipID.value);
        writeXMLString(out, "sfd:TaxShelterNumber", e.taxshelterID.value);
    };
    auto writeAddress = [&](const char* tag) {
        CString street = e.address.GetTrimedString();
        if (!e.cityprov.IsEmptyIfRemoveBlank())
            street += " " + e.cityprov.GetTrimedString();
        if (!street.IsEmpty() && !e.postcode.IsEmptyIfRemoveBlank())
            statementfiling::writeBusinessAddress(out, street, e.postcode.value, tag);
    };
    auto writePeriod = [&]() {
        writeXMLString(out, "sfd:FiscalPeriodStartDate", GetDateStr(e.begin.value, 2));
        writeXMLString(out, "sfd:FiscalPeriodEndDate", GetDateStr(e.end.value, 2));
    };
    auto writeOwnershipAndLastYear = [&]() {
        if (statementfiling::ownedInPart(e.share.value))
            writeXMLString(out, "sfd:BusinessOwnershipPercent",
                           statementfiling::percentText(e.share.value, 100.0, "%04d"));
        if (e.lastyear.isChecked())
            writeXMLString(out, "sfd:FinalBusinessYearIndicator", "1");
    };

    writeXMLOpenTagString(out, element);
    switch (kind) {
    case Rental:
        writeXMLString(out, "sfd:BusinessNumber", e.GSTNumber.value);
        writeXMLString(out, "sfd:NAICSCode", e.industrycode.value);
        writePeriod();
        writeXMLString(out, "sfd:PartnershipNumber", e.partnershipID.value);
        writeXMLString(out, "sfd:TaxShelterNumber", e.taxshelterID.value);
        writeAddress("sfd:BusinessAddress");
        break;
    case Professional:
    case Business:
    case Commission:
        writeXMLString(out, "sfd:AccountingMethodCode", accountMethod);
        writeIdentification("sfd:BusinessName");
        writeAddress("sfd:BusinessAddress");
        writePeriod();
        break;
    case Farming:
        writeXMLString(out, "sfd:AccountingMethodCode", accountMethod);
        writeIdentification("sfd:FarmName");
        writeAddress("sfd:FarmAddress");
        writePeriod();
        break;
    case AgriStabilityFarming:
        writeIdentification(nullptr);
        writeAddress("sfd:FarmAddress");
        writePeriod();
        break;
    default:  // fishing: no address
        writeXMLString(out, "sfd:AccountingMethodCode", accountMethod);
        writeIdentification("sfd:BoatName");
        writePeriod();
        break;
    }
    writeOwnershipAndLastYear();
}

void CTaxData_T5013::WriteFreeData(unsigned char, int index, NetfileGenObjParamStru& param)
{
    if (index < 0 || index >= kUsedEntries)
        return;
    const T5013Entry& e = m_entries[index];
    int grossCode = 8299;
    if (e.businesstype.value == Farming)
        grossCode = 9659;
    else if (e.businesstype.value == AgriStabilityFarming)
        grossCode = 9959;
    NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(grossCode, e.grossincome.value, param);
    NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(9946, e.netincome.value, param);
    NETFILE_DOLLAR_VALUE_Func(9951, e.ws.fld_ws_9951.value, param);
}

void CTaxData_T5013::WriteXmlFileTrailer(unsigned char, int index, NetfileGenObjParamStru& param)
{
    if (index < 0 || index >= kUsedEntries)
        return;
    const char* element = blockElement(m_entries[index].businesstype.value);
    if (!element)
        return;
    statementfiling::XmlText xml(param);
    writeXMLCloseTagString(xml.text(), element);
}

int CTaxData_T5013::ConvertToNetfile(unsigned char mode, int index, NetfileGenObjParamStru& param)
{
    WriteXmlFileHeader(mode, index, param);
    WriteFreeData(mode, index, param);
    WriteXmlFileTrailer(mode, index, param);
    return 0;
}
