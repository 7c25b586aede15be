#include "TDDTaxDataOnePerson.h"
#include "FormkitFunctions.h"
#include "MyTiXmlHandle.h"
#include "RefundSetoffProgramTable.h"
#include "TaxSlipMBRentalAssistSlip.h"
#include "TaxSlipPRPP.h"
#include "TaxSlipRC210.h"
#include "TaxSlipRC62.h"
#include "TaxSlipRRSPReceipt.h"
#include "TaxSlipT1204.h"
#include "TaxSlipT2202.h"
#include "TaxSlipT3.h"
#include "TaxSlipT4.h"
#include "TaxSlipT4A.h"
#include "TaxSlipT4AOAS.h"
#include "TaxSlipT4AP.h"
#include "TaxSlipT4E.h"
#include "TaxSlipT4FHSA.h"
#include "TaxSlipT4RIF.h"
#include "TaxSlipT4RSP.h"
#include "TaxSlipT5.h"
#include "TaxSlipT5007.h"
#include "TaxSlipT5008.h"
#include "TaxSlipT5013.h"
#include <cstdlib>
#include <strings.h>
#include <tinyxml.h>

namespace {

constexpr double kAmountFloor = 0.009;

template <class T> std::unique_ptr<TaxSlip> make() { return std::make_unique<T>(); }

// The slip elements in the order their names are compared (letter case not counting).
const struct {
    const char* element;
    std::unique_ptr<TaxSlip> (*create)();
} kSlipKinds[] = {
    {"T4Slip", make<TaxSlipT4>},
    {"T4ASlip", make<TaxSlipT4A>},
    {"T4ESlip", make<TaxSlipT4E>},
    {"RC62Slip", make<TaxSlipRC62>},
    {"T5Slip", make<TaxSlipT5>},
    {"T3Slip", make<TaxSlipT3>},
    {"T4AOASSlip", make<TaxSlipT4AOAS>},
    {"T4RSPSlip", make<TaxSlipT4RSP>},
    {"T4APSlip", make<TaxSlipT4AP>},
    {"T2202Slip", make<TaxSlipT2202>},
    {"T5007Slip", make<TaxSlipT5007>},
    {"T5008Slip", make<TaxSlipT5008>},
    {"T5013Slip", make<TaxSlipT5013>},
    {"T4RIFSlip", make<TaxSlipT4RIF>},
    {"RC210Slip", make<TaxSlipRC210>},
    {"RRSPContributionReceiptSlip", make<TaxSlipRRSPReceipt>},
    {"ManitobaRentAssistSlip", make<TaxSlipMBRentalAssistSlip>},
    {"PRPPSlip", make<TaxSlipPRPP>},
    {"T1204Slip", make<TaxSlipT1204>},
    {"T4FHSASlip", make<TaxSlipT4FHSA>},
};

// Delivered names are matched under any prefix.
std::string text(const TiXmlElement* e, const char* name) { return getElementSubEleString(e, name, true); }
bool flag(const TiXmlElement* e, const char* name) { return getElementSubEleStringAsBool(e, name, false, true); }
MyTiXmlHandle handle(const TiXmlElement* e) { return MyTiXmlHandle(e, true); }
std::string ownText(const TiXmlElement* e)
{
    const char* t = e ? e->GetText() : nullptr;
    return t ? std::string(t) : std::string();
}
const TiXmlElement* child(const TiXmlElement* e, const char* name) { return findChildElement(e, name, true); }

// From the element at a path, that element and every element after it, up to the limit.
template <class F> void eachFollowing(const TiXmlElement* first, int held, int limit, F take)
{
    for (const TiXmlElement* e = first; e && held < limit; e = e->NextSiblingElement(), ++held)
        take(e);
}

void readEntries(const TiXmlElement* list, std::vector<std::unique_ptr<CarryOverEntry>>& out, size_t limit,
                 std::initializer_list<const char*> fields)
{
    for (const TiXmlElement* e = child(list, nullptr); e; e = e->NextSiblingElement()) {
        if (out.size() >= limit)
            break;
        auto entry = std::make_unique<CarryOverEntry>();
        for (const char* f : fields)
            entry->texts.push_back(text(e, f));
        out.push_back(std::move(entry));
    }
}

double amountForYear(const YearAmount* list, int count, const std::string& year)
{
    for (int i = 0; i < count; ++i)
        if (list[i].year == year)
            return myStringToDouble(list[i].amount);
    return 0.0;
}

double amountForYear(const std::vector<std::unique_ptr<CarryOverEntry>>& list, const std::string& year)
{
    for (const auto& e : list)
        if (e->texts.size() >= 2 && e->texts[0] == year)
            return myStringToDouble(e->texts[1]);
    return 0.0;
}

} // namespace

const char* const TDDTaxDataOnePerson::kFhsaElements[kFhsaItems] = {
    "FHSAVariableBAmountPriorYearAmount",
    "FHSATotalTransfersFromRRSPPriorYearAmount",
    "FHSATotalDesignatedTransfersToRRSPOrRRIFPriorYearAmount",
    "FHSAAnnualLimitPriorYearAmount",
    "FHSADeductionPriorYearAmount",
    "FHSAUnusedContributionsAmount",
    "FHSACarryforwardAmountCurrentYear",
    "FHSACarryforwardAmountPriorYear",
    "FHSAVariableFAmountPriorYearAmount",
    "FHSAVariableHAmountPriorYearAmount",
    "FHSAContributionAmount",
    "FHSAPriorWithdrawalContributionCalcAmount",
};

TDDTaxDataOnePerson::TDDTaxDataOnePerson(int taxYear) : taxYear(taxYear) {}

TDDTaxDataOnePerson::~TDDTaxDataOnePerson() = default;

int TDDTaxDataOnePerson::ParseTaxDataItem(const TiXmlNode* item)
{
    const TiXmlElement* identifier = findChildElement(item, "IndividualTaxpayerIdentifier", true);
    if (!identifier)
        return -1;
    taxpayerIdentifier = ownText(identifier);
    if (const TiXmlElement* summary = findChildElement(item, "Summary", true))
        parseSummary(summary);
    if (const TiXmlElement* client = findChildElement(item, "Client", true))
        parseClient(client);
    if (const TiXmlElement* carryOver = findChildElement(item, "CarryOver", true))
        parseCarryOver(carryOver);
    if (const TiXmlElement* slipList = findChildElement(item, "Slips", true))
        ParseSlips(slipList);
    return 0;
}

int TDDTaxDataOnePerson::ParseTaxDataXml(const std::string& xml)
{
    TiXmlDocument doc;
    if (!parseXmlDocument(doc, xml))
        return -2;
    return ParseTaxDataItem(doc.RootElement());
}

void TDDTaxDataOnePerson::parseSummary(const TiXmlElement* summary)
{
    if (const TiXmlElement* d = child(summary, "DisabilityEligibilities"))
        summaryDisabilityCode = text(d, "DisabilityAmountEligibilityCode");
    postalCodeOnFile = text(summary, "PostalCodeOnFile");
    instalmentAmount = text(summary, "InstalmentAmount");
    accessCode = text(summary, "AccessCode");
    trainingCreditLimit = text(summary, "CanadaTrainingCreditLimitAmount");
    eiSelfEmploymentElection = text(summary, "EmploymentInsuranceElectionForSelfEmploymentIndicator");

    unfiledYearCount = 0;
    eachFollowing(handle(summary).FirstChildElement("UnfiledReturn").FirstChildElement("TaxYear").ToElement(),
                  0, kMaxUnfiledYears, [this](const TiXmlElement* e) { unfiledYears[unfiledYearCount++] = ownText(e); });

    rrspHistoryCount = 0;
    eachFollowing(handle(summary)
                      .FirstChildElement("RRSPContributionHistory")
                      .FirstChildElement("RRSPContribution")
                      .ToElement(),
                  0, kMaxRRSPHistory, [this](const TiXmlElement* e) {
                      RRSPContributionRecord& r = rrspHistory[size_t(rrspHistoryCount++)];
                      r.taxYear = text(e, "TaxYear");
                      r.undeducted = text(e, "UndeductedContributionsAmount");
                      r.currentYear = text(e, "CurrentYearContributionsAmount");
                      r.totalAvailable = text(e, "TotalAvailableContributionsAmount");
                      r.repaymentToHBPorLLP = text(e, "RepaymentToHBPorLLPAmount");
                      r.deducted = text(e, "ContributionsDeductedAmount");
                      r.totalUnclaimed = text(e, "TotalUnclaimedRRSPContributionsAmount");
                  });

    fhsaPresent = false;
    if (const TiXmlElement* plan = child(summary, "FHSAPlan")) {
        fhsaPresent = true;
        for (int i = 0; i < kFhsaItems; ++i)
            fhsaTexts[size_t(i)] = text(plan, kFhsaElements[i]);
    }

    uncashedCheque = flag(summary, "UncashedChequeIndicator");
    gstHstReturnOutstanding = flag(summary, "GSTHSTReturnIndicator");
    manageOnlineMail = flag(summary, "ManageOnlineMailIndicator");
    returnedMail = flag(summary, "ReturnedMailIndicator");
    foreignPropertyDeclared = flag(summary, "ForeignPropertyDeclaredIndicator");
    electronicCorrespondence = text(summary, "ElectronicCorrespondenceIndicator");

    auto readPlan = [](const TiXmlElement* plan, const char* prefix, std::string& updateDate, std::string& balance,
                       std::string& remaining, std::string& repaid, std::array<YearAmount, kMaxRequiredRepayments>& required,
                       int& count) {
        count = 0;
        if (!plan)
            return;
        const std::string p(prefix);
        updateDate = text(plan, "updateDate");
        balance = text(plan, (p + "RepayableBalanceAmount").c_str());
        remaining = text(plan, (p + "RequiredRepaymentRemainingAmount").c_str());
        repaid = text(plan, (p + "RepaymentToDateAmount").c_str());
        eachFollowing(handle(plan)
                          .FirstChildElement((p + "RequiredRepaymentAmount").c_str())
                          .FirstChildElement("RequiredRepayment")
                          .ToElement(),
                      0, kMaxRequiredRepayments, [&](const TiXmlElement* e) {
                          const char* year = e->Attribute("year");
                          required[size_t(count++)] = YearAmount{year ? year : "", ownText(e)};
                      });
    };
    readPlan(child(summary, "HomeBuyerPlan"), "HomeBuyerPlan", hbpUpdateDate, hbpRepayableBalance,
             hbpRepaymentRemaining, hbpRepaidToDate, hbpRequired, hbpRequiredCount);
    readPlan(child(summary, "LifeLongLearningPlan"), "LifeLongLearningPlan", llpUpdateDate, llpRepayableBalance,
             llpRepaymentRemaining, llpRepaidToDate, llpRequired, llpRequiredCount);

    if (const TiXmlElement* rrsp = child(summary, "RegisteredRetirementSavingsPlan")) {
        rrspUpdateDate = getElementSubEleStringAttribute(summary, "RegisteredRetirementSavingsPlan", "updateDate", true);
        rrspDeductionLimit = text(rrsp, "DeductionLimitAmount");
        rrspUnusedContributions = text(rrsp, "UnusedContributionAmount");
    }
}

void TDDTaxDataOnePerson::parseClient(const TiXmlElement* client)
{
    nonResidentAccountLinked = flag(client, "NonResidentSourceDeductionIndicator");
    bankrupt = flag(client, "BankruptIndicator");
    canadaWorkersBenefit = flag(client, "CanadaWorkersBenefitIndicator");
    refundExamination = flag(client, "RefundExaminationIndicator");
    myAccountRegistered = flag(client, "CRAOnlineServiceRegistrationIndicator");
    currentYearReturnFiled = flag(client, "CurrentYearReturnIndicator");
    cebDebtOwing = flag(client, "CEBDebtOwingIndicator");
    myAccountAccessLevel = text(client, "CRAOnlineServiceRegistrationCode");
    emigrationDate = text(client, "EmigrationDate");
    immigrationDate = text(client, "ImmigrationDate");
    if (const TiXmlElement* d = child(client, "DisabilityEligibilities"))
        clientDisabilityCode = text(d, "DisabilityAmountEligibilityCode");

    eachFollowing(handle(client).FirstChildElement("Reassessments").FirstChildElement().ToElement(),
                  reassessmentCount, kMaxReassessments, [this](const TiXmlElement* e) {
                      reassessments[size_t(reassessmentCount++)] =
                          ReassessmentRecord{text(e, "TaxYear"), text(e, "ReassessmentDate")};
                  });

    refundSetoffCode = text(client, "RefundSetoffCode");
    eachFollowing(handle(client).FirstChildElement("RefundSetOffs").FirstChildElement("RefundSetoff").ToElement(),
                  refundSetoffCount, kMaxRefundSetoffs, [this](const TiXmlElement* e) {
                      RefundSetoffRecord& r = refundSetoffs[size_t(refundSetoffCount++)];
                      r.programCode = text(e, "RefundSetoffProgramCode");
                      r.programId = text(e, "RefundSetoffProgramID");
                      r.amount = text(e, "RefundSetoffProgramAmount");
                      r.phone = LookupRefundSetoffPhone(r.programCode);
                  });

    if (const TiXmlElement* inProgress = child(client, "ReassessmentInProgress"))
        reassessmentInProgress = flag(inProgress, "ReassessmentInProgressIndicator");
    eachFollowing(handle(client)
                      .FirstChildElement("ReassessmentInProgress")
                      .FirstChildElement("ReassessmentTaxYear")
                      .ToElement(),
                  reassessmentYearCount, kMaxClientYears,
                  [this](const TiXmlElement* e) { reassessmentYears[size_t(reassessmentYearCount++)] = ownText(e); });
    eachFollowing(handle(client).FirstChildElement("UnfiledReturn").FirstChildElement("TaxYear").ToElement(),
                  clientUnfiledYearCount, kMaxClientYears,
                  [this](const TiXmlElement* e) { clientUnfiledYears[size_t(clientUnfiledYearCount++)] = ownText(e); });
}

void TDDTaxDataOnePerson::parseCarryOver(const TiXmlElement* carryOver)
{
    readEntries(child(carryOver, "NonCapitalLosses"), nonCapitalLosses, kMaxLosses,
                {"TaxYear", "CurrentYearNonCapitalLossAmount", "PriorYearNonCapitalLossAmount",
                 "SubsequentYearNonCapitalLossAmount"});
    readEntries(child(carryOver, "CapitalGainLosses"), capitalGainLosses, kMaxLosses,
                {"TaxYear", "InclusionRate", "TaxableCapitalGainAmount", "UnappliedNetLossAmount",
                 "PriorYearNetLossAmount", "SubsequentYearNetLossAmount"});
    readEntries(child(carryOver, "CapitalGainDeductions"), capitalGainDeductions, kMaxLosses,
                {"TaxYear", "CapitalGainDeductionAmount", "NetCapitalGainLossAmount", "NetFarmPropertyDispositionAmount",
                 "NetSmallBusinessShareDispositionAmount"});
    readEntries(child(carryOver, "FederalTuitionEducationTextBookAmounts"), federalTuition, kMaxTuition,
                {"TaxYear", "CarryForwardAvailableAmount"});
    readEntries(child(carryOver, "ProvincialTuitionEducationTextBookAmounts"), provincialTuition, kMaxTuition,
                {"TaxYear", "CarryForwardAvailableAmount"});
    const TiXmlElement* loss =
        handle(carryOver).FirstChildElement("BusinessInvestmentLossAmounts").FirstChildElement("BusinessInvestmentLossAmount").ToElement();
    for (; loss && businessInvestmentLosses.size() < size_t(kMaxTuition); loss = loss->NextSiblingElement()) {
        auto entry = std::make_unique<CarryOverEntry>();
        const char* year = loss->Attribute("year");
        entry->texts = {year ? year : "", ownText(loss)};
        businessInvestmentLosses.push_back(std::move(entry));
    }
}

int TDDTaxDataOnePerson::ParseSlips(const TiXmlNode* slipsElement)
{
    const TiXmlElement* list = slipsElement ? slipsElement->ToElement() : nullptr;
    if (!list)
        return slipCount;
    if (const char* remark = list->Attribute("remark"))
        slipsRemark = remark;
    for (const TiXmlElement* e = list->FirstChildElement(); e && slipCount < kMaxSlips; e = e->NextSiblingElement()) {
        const std::string name = xmlLocalName(e);
        for (const auto& k : kSlipKinds) {
            if (strcasecmp(name.c_str(), k.element) != 0)
                continue;
            std::unique_ptr<TaxSlip> slip = k.create();
            slip->ParseCommon(e);
            slip->ParseSlipElement(e);
            slips.push_back(std::move(slip));
            ++slipCount;
            break;
        }
    }
    return slipCount;
}

double TDDTaxDataOnePerson::GetHBPRequiredRepayment(const std::string& year) const
{
    return amountForYear(hbpRequired.data(), hbpRequiredCount, year);
}

double TDDTaxDataOnePerson::GetLLPRequiredRepayment(const std::string& year) const
{
    return amountForYear(llpRequired.data(), llpRequiredCount, year);
}

double TDDTaxDataOnePerson::GetTDDFedTuitionCarryForward(const std::string& year) const
{
    return amountForYear(federalTuition, year);
}

double TDDTaxDataOnePerson::GetTDDProvTuitionCarryForward(const std::string& year) const
{
    return amountForYear(provincialTuition, year);
}

bool TDDTaxDataOnePerson::LoadTDDFHSAPlanAmounts()
{
    bool any = false;
    for (int i = 0; i < kFhsaItems; ++i) {
        fhsaAmounts[size_t(i)] = myStringToDouble(fhsaTexts[size_t(i)]);
        if (fhsaAmounts[size_t(i)] >= kAmountFloor)
            any = true;
    }
    return any;
}

bool TDDTaxDataOnePerson::IsRRSPRecordEmpty(const RRSPContributionRecord& r)
{
    for (const std::string* t : {&r.undeducted, &r.currentYear, &r.totalAvailable, &r.repaymentToHBPorLLP,
                                 &r.deducted, &r.totalUnclaimed})
        if (std::atof(t->c_str()) != 0.0)
            return false;
    return true;
}
