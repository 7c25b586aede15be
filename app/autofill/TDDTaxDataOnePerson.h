#pragma once
#include "CString.h"
#include "TaxSlip.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

class QFile;
class QSqlDatabase;
class TiXmlElement;
class TiXmlNode;

// One RRSP history year as delivered, seven texts in this order.
struct RRSPContributionRecord {
    std::string taxYear;
    std::string undeducted;
    std::string currentYear;
    std::string totalAvailable;
    std::string repaymentToHBPorLLP;
    std::string deducted;
    std::string totalUnclaimed;
};

struct RefundSetoffRecord {
    std::string programCode;
    std::string programId;
    std::string amount;
    std::string phone;  // the program's contact text; empty when the program is not known
};

struct YearAmount {
    std::string year;
    std::string amount;
};

struct ReassessmentRecord {
    std::string taxYear;
    std::string date;
};

// One carry-over entry: its texts in the order of its list's fields.
struct CarryOverEntry {
    std::vector<std::string> texts;
};

// One taxpayer's tax data as the tax authority's auto-fill service delivered it (one
// EFileIndividualIncomeTaxDataItem): identifier, summary amounts, client notices, carry-over
// amounts and slips. Every value is kept as the delivered text; amounts become numbers where
// they are used. A record is parsed once.
class TDDTaxDataOnePerson {
public:
    static constexpr int kMaxUnfiledYears = 100;
    static constexpr int kMaxRRSPHistory = 100;
    static constexpr int kMaxRequiredRepayments = 10;
    static constexpr int kMaxReassessments = 20;
    static constexpr int kMaxRefundSetoffs = 40;
    static constexpr int kMaxClientYears = 20;
    static constexpr int kMaxLosses = 100;
    static constexpr int kMaxTuition = 20;
    static constexpr int kMaxSlips = 2048;
    static constexpr int kFhsaItems = 12;

    explicit TDDTaxDataOnePerson(int taxYear);
    virtual ~TDDTaxDataOnePerson();
    TDDTaxDataOnePerson(const TDDTaxDataOnePerson&) = delete;
    TDDTaxDataOnePerson& operator=(const TDDTaxDataOnePerson&) = delete;

    // 0 when the item has an IndividualTaxpayerIdentifier, -1 (nothing read) when not.
    int ParseTaxDataItem(const TiXmlNode* item);
    // The same from an item's text (a stored delivery): -2, nothing read, when the text is not XML.
    int ParseTaxDataXml(const std::string& xml);
    // Reads the slips of a Slips element; returns the slips held afterwards.
    int ParseSlips(const TiXmlNode* slipsElement);

    // The amount for a year text ("2025"), matched exactly; 0 when no entry has it.
    double GetHBPRequiredRepayment(const std::string& year) const;
    double GetLLPRequiredRepayment(const std::string& year) const;
    double GetTDDFedTuitionCarryForward(const std::string& year) const;
    double GetTDDProvTuitionCarryForward(const std::string& year) const;
    // Sets fhsaAmounts from their texts; true when any is 0.009 or more.
    bool LoadTDDFHSAPlanAmounts();
    // True when the six amounts of a history record all read as zero.
    static bool IsRRSPRecordEmpty(const RRSPContributionRecord& record);

    // The HTML report of the record (TDDTaxDataOnePerson_Report.cpp); always 0.
    int BuildHtmlReport(CString& report, const CString& sin, const CString& updateTime) const;
    // Builds the report and replaces the taxpayer's stored delivery (TDDTaxDataOnePerson_Store.cpp);
    // log may be null. A record that holds no taxpayer identifier (not parsed, or an item
    // without one) is not stored. Always 0.
    int SaveToStore(QSqlDatabase& db, QFile* log, const CString& sin, const std::string& rawXml) const;

    int taxYear = 0;
    std::string taxpayerIdentifier;

    // Summary.
    std::string summaryDisabilityCode;
    std::string postalCodeOnFile;
    std::string instalmentAmount;
    std::string accessCode;
    std::string trainingCreditLimit;
    std::string eiSelfEmploymentElection;
    std::array<std::string, kMaxUnfiledYears> unfiledYears;
    int unfiledYearCount = 0;
    std::array<RRSPContributionRecord, kMaxRRSPHistory> rrspHistory;
    int rrspHistoryCount = 0;
    bool fhsaPresent = false;
    std::array<std::string, kFhsaItems> fhsaTexts;
    std::array<double, kFhsaItems> fhsaAmounts{};
    bool uncashedCheque = false;
    bool gstHstReturnOutstanding = false;
    bool manageOnlineMail = false;
    bool returnedMail = false;
    bool foreignPropertyDeclared = false;
    std::string electronicCorrespondence;
    std::string hbpUpdateDate;
    std::string hbpRepayableBalance;
    std::string hbpRepaymentRemaining;
    std::string hbpRepaidToDate;
    std::array<YearAmount, kMaxRequiredRepayments> hbpRequired;
    int hbpRequiredCount = 0;
    std::string llpUpdateDate;
    std::string llpRepayableBalance;
    std::string llpRepaymentRemaining;
    std::string llpRepaidToDate;
    std::array<YearAmount, kMaxRequiredRepayments> llpRequired;
    int llpRequiredCount = 0;
    std::string rrspUpdateDate;
    std::string rrspDeductionLimit;
    std::string rrspUnusedContributions;

    // Client.
    bool nonResidentAccountLinked = false;
    bool bankrupt = false;
    bool canadaWorkersBenefit = false;
    bool refundExamination = false;
    bool myAccountRegistered = false;
    bool currentYearReturnFiled = false;
    bool cebDebtOwing = false;
    std::string myAccountAccessLevel;
    std::string emigrationDate;
    std::string immigrationDate;
    std::string clientDisabilityCode;
    std::array<ReassessmentRecord, kMaxReassessments> reassessments;
    int reassessmentCount = 0;
    std::string refundSetoffCode;
    std::array<RefundSetoffRecord, kMaxRefundSetoffs> refundSetoffs;
    int refundSetoffCount = 0;
    bool reassessmentInProgress = false;
    std::array<std::string, kMaxClientYears> reassessmentYears;
    int reassessmentYearCount = 0;
    std::array<std::string, kMaxClientYears> clientUnfiledYears;
    int clientUnfiledYearCount = 0;

    // Carry-over.
    std::vector<std::unique_ptr<CarryOverEntry>> nonCapitalLosses;
    std::vector<std::unique_ptr<CarryOverEntry>> capitalGainLosses;
    std::vector<std::unique_ptr<CarryOverEntry>> capitalGainDeductions;
    std::vector<std::unique_ptr<CarryOverEntry>> federalTuition;
    std::vector<std::unique_ptr<CarryOverEntry>> provincialTuition;
    std::vector<std::unique_ptr<CarryOverEntry>> businessInvestmentLosses;

    // Slips, in document order.
    std::string slipsRemark;
    std::vector<std::unique_ptr<TaxSlip>> slips;
    int slipCount = 0;

    // The FHSA plan's children in the order of fhsaTexts.
    static const char* const kFhsaElements[kFhsaItems];

private:
    void parseSummary(const TiXmlElement* summary);
    void parseClient(const TiXmlElement* client);
    void parseCarryOver(const TiXmlElement* carryOver);
};
