#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include "_MedExpInfoStruct.h"
#include "DataWSTpEmail.h"
#include "DataWST1SpouseInc.h"
#include "DataWST1F10400.h"
#include "DataWST1F11500.h"
#include "DataWST1F11700.h"
#include "DataWST1F12200.h"
#include "DataWST1F12900.h"
#include "DataWST1F13000.h"
#include "DataWST1F14400.h"
#include "DataWST1F14500.h"
#include "DataWST1F15000.h"
#include "DataWST1F20700.h"
#include "DataWST1F21200.h"
#include "DataWST1F21300.h"
#include "DataWST1F21700.h"
#include "DataWST1F23200.h"
#include "DataWST1F24900.h"
#include "DataWST1F25100.h"
#include "DataWST1F25200.h"
#include "DataWST1F25600.h"
#include "CWSAgeAmtData.h"
#include "DataWSAdoptionExpense.h"
#include "DataWST1F31400.h"
#include "DataWST1F31600.h"
#include "CWSDisabilityTransferAmtData.h"
#include "DataWST1F32400.h"
#include "CWSMedicalExpAdjustmentData.h"
#include "DataWST1Logging.h"
#include "DataWST1F41300.h"
#include "DataWST1F43700.h"
#include "DataWST1F45200.h"
#include <list>

// The T1 return form of one person (form id 1): its record of fields and worksheets, the
// federal bracket table, and the storage, copy, comparison and year roll of the form.
//
// The registered fields and worksheets are public members declared in registration order;
// the framework's lists hold pointers into the object and own nothing. The record is part of
// the return-file format: names, kinds, order and versions below are binding.
class TaxData_T1New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1New();
    ~TaxData_T1New() override;

    // the framework's operation over the registered fields and worksheets, plus
    // the medical-expense record and the form's own rules. The Java writers keep the
    // framework's bodies for now.
    CTaxData_Form& operator=(CTaxData_Form& other) override;
    bool operator!=(CTaxData_Form& other) override;
    void ChangeToNewYearData(bool keep) override;
    void Serialize(unsigned int version, const CString& text, MyDataStream& ar) override;
    // Copy between two return forms without a cast (same as the operator above).
    TaxData_T1New& operator=(TaxData_T1New& other);

    // Validation and warnings: append messages to the list and never change the record.
    // mode: the ValidationModes bits; Validate and ValidateFromSch1 return how many
    // messages they appended (0: passed).
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    int ValidateFromSch1(unsigned char mode, std::list<CString>& messages);
    int Warning(std::list<CString>& messages) override;
    // 1 with its message when attendant care above the limit is claimed, else 0.
    int WarningFromSch1(std::list<CString>& messages);
    // Addresses of the tax authority's pages the warnings point to.
    static constexpr const char* kBenefitsCalculatorUrl =
        "https://www.canada.ca/en/revenue-agency/services/child-family-benefits/child-family-benefits-calculator.html";
    static constexpr const char* kLine34900Url =
        "https://www.canada.ca/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/tax-return/completing-a-tax-return/deductions-credits-expenses/line-34900-donations-gifts.html";

    // Filing records of the T1 pages and of Schedule 1 (mode: the filing mode byte).
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    void WriteNetfileFromSch1(unsigned char mode, NetfileGenObjParamStru& param);

    // the federal bracket table, filled once per process.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    static void initTaxStairs();
    // Appends the four federal thresholds above 0, in ascending order.
    static void GetIncomeThresholds(std::list<double>& out);

    // The pages of the form, chosen by the jurisdiction of residence (fld_iTaxProv).
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The page set of a jurisdiction code: they differ only in the identification page and,
    // for the non-resident codes, in four of the other five pages.
    enum class PageSet { NonResident, OrganDonor, Labrador, Tlicho, Nunavut, Yukon, General };
    static PageSet pageSetFor(int jurisdiction);

    // Identity and status queries. The tax year is 2025 throughout.
    void ConstructFullName(CString& out) const;
    void ConstructCityProvPostCode(CString& out) const;
    // mode 0: the full one-line address; 10: without the care-of line; 11: without the rural
    // route and box; 10 and above: without the city line.
    void GetFullAddressWithoutPostcode(int mode, CString& out) const;

    int GetAge() const;                               // at the end of 2025; -1 without a birth date
    int GetAgeOnDate(int unused, int month, int day) const;
    int GetBirthMonth() const;
    bool IsAgeUnder18() const;
    bool IsAgeAbove18() const;
    bool IsAgeNotUnder65() const;
    bool IsAgeNotUnder70() const;
    int GetSpouseAge() const;
    bool IsSpouseAgeNotUnder65() const;
    bool IsSpouseAgeNotUnder18() const;

    bool HasSpouse() const;
    bool HasMaritalChange() const;
    bool CanClaimSpouse() const;
    bool IsWidowedInTaxYear() const;
    bool canClaimSch2() const;
    bool canClaimT1032() const;
    bool canNotOverwriteSpouseAgeAmount() const;
    double getSpouseNetIncForSpouseCredit(bool unused) const;
    double getSpouseNetIncF52300F53680() const;
    bool IsSpouseImmigrant() const;
    bool IsSpouseEmigrant() const;

    // Residency status of line 17700 as asked by the rest of the program.
    enum ENUMTYPE_ResidentStatus : int {
        RESIDENT_STATUS_NonResident = 10,         // non-resident
        RESIDENT_STATUS_NonResidentOrDeemed = 11, // non-resident or deemed non-resident
        RESIDENT_STATUS_Deemed183Days = 12,       // deemed resident: 183 days or more
        RESIDENT_STATUS_DeemedResident = 13       // deemed resident, for any reason
    };
    bool isResidentStatusAs(ENUMTYPE_ResidentStatus status) const;
    // True for a resident of a province or territory (the form's main tax province 1 to 13);
    // otherwise deemed residency or net income of at least 90 % of the net world income.
    bool canClaimBasicCreditAmounts() const;
    bool IsImmigrant() const;
    bool IsEmmigrant() const;
    bool shouldProrateAsImmigrant() const;
    bool isMJ() const;

    bool IsBankrupt() const;
    bool IsPostBankrupt() const;
    int GetBankruptDaysInTaxYear() const;
    int GetBankruptMonthsInTaxYear() const;
    double getNetIncForCredit(int unused) const;

    bool IsDeceased() const;
    bool IsDeceasedForEfileReporting() const;
    bool KnowDeceasedDate() const;
    int getBill51AmountK() const;

    bool isClaimAllowed(ENUMTYPE_PROVINCE unused, int line) const;
    bool isCPT30AnswerNeeded() const;
    bool isDonorInfoNeeded() const;
    bool hasOEPTCDependant() const;

    bool HasSelfEmploymentIncome2(int withPartnership) const;
    bool HasSelfEmploymentIncome() const;
    void getSelfEmploymentIncomeForCPP(double& selfEmployment, double& partnership) const;
    double getSelfEmploymentIncomeWithoutLoss() const;
    bool isField372Allowed(int choice) const;
    bool isField374Allowed(int choice) const;

    void clearSpouseInfo();
    int SyncWithSpouseMailingAddr(TaxData_T1New* source);

    // Federal credits, Schedule 1 tax and the non-resident surtax. Each step returns 0.
    bool IsNonRefTaxCreditAllUsed() const;
    int privCalcFedTaxRaw();
    int CalculateFedTax1stStep();
    int CalculateLine410ByWorkSheet();
    int CalculateLine413ByWorkSheet();
    int CalculateLine300ByWorkSheet();
    int CalculateLine301ByWorkSheet();
    int CalculateAdoptionAmount();
    int CalculateLine314ByWorkSheet();
    int CalculateLine316ByWorkSheet();
    int CalculateLine318ByWorkSheet();
    int CalculateLine330ByWorkSheet();
    int CalculateLine331ByWorkSheet();
    int CalculateField338AndField410_414();
    static double CalculateAgeAmount(bool apply, double netIncome, int days, int daysInYear, double maximum,
                                     double threshold, double rate);
    // Attendant care limit a (b for a deceased person), van limit c, moving limit d.
    double GetMedExpForLine330(double a, double b, double c, double d) const;
    double GetMedExpForLine330() const;
    double GetMedExpForLine331(double rate, double cap, double depCap, double attCap, double vanCap,
                               double moveCap) const;
    double GetMedExpForLine331(double rate, double cap, double depCap) const;
    int CalculateField338ForNonResident();
    int CalculateField350();
    int CalculateField404();
    int CalculateField429AndNonResiSurTax();
    int CalculateLoggingCreditByWorkSheet();
    int CalculateField406();
    int CalculateField417(bool unlimited);
    int CalculateFedTax();

    // Income, deductions, taxable income and the balance. Each step returns 0.
    // warnForeignPostCode: whether a foreign postal code that is cleared is also announced.
    int CalculateTotalIncome(bool warnForeignPostCode = true);
    int CalculateNetIncomeBeforeF21700();
    int CalculateNetIncomeBeforeCCT();
    int CalculateNetIncomeBeforeF23500();
    int CalculateNetIncomeAfterCCT();
    int CalculateTaxableIncome();
    int adjustSomeLossCarryforwardAmounts();
    int CalculateBeforeLine437();
    int CalculateBalance();
    double CalculateDefaultForSchAAmtB4F16900() const;
    bool CalculateLine250IfEqLine14700() const;
    int CalculateLine101ByWorkSheet();
    int CalculateLine104ByWorkSheet();
    int CalculateLine114ByWorkSheet();
    int CalculateLine115ByWorkSheet();
    int CalculateLine117ByWorkSheet();
    int CalculateLine119ByWorkSheet();
    int CalculateLine122ByWorkSheet();
    int CalculateLine129ByWorkSheet();
    int CalculateLine130ByWorkSheet();
    int CalculateLine144ByWorkSheet();
    int CalculateLine145ByWorkSheet();
    int CalculateLine207ByWorkSheet();
    int CalculateLine212ByWorkSheet();
    int CalculateLine213ByWorkSheet();
    int CalculateLine217ByWorkSheet();
    int CalculateLine229ByWorkSheet();
    int CalculateLine232ByWorkSheet();
    int CalculateLine249ByWorkSheet();
    int CalculateLine251ByWorkSheet();
    int CalculateLine252ByWorkSheet();
    int CalculateLine256ByWorkSheet();
    int CalculateLine437ByWorkSheet();
    int CalculateLine452ByWorkSheet();

    // Texts of the foreign postal-code warning.
    static constexpr const char* kForeignPostCodeTitle = "Postal Code for Foreign Address (Non-USA)";
    static constexpr const char* kForeignPostCodeText = "Please enter foreign postal code in street address line.";

    // File versions of the record.
    static constexpr unsigned int kMedExpRecordVersion = 66048;  // first version carrying the medical record
    static constexpr int kMedExpRowsAllocated = 12;

    // Identification, residency and personal data
    CBoolField fld_ReFile;  // No. 1, B
    CStringField fld_ws_savePassword;  // No. 2, S
    CStringField fld_FirstName;  // No. 3, S
    CStringField fld_MiddleName;  // No. 4, S
    CStringField fld_LastName;  // No. 5, S
    CIntField fld_iFirstTimeFiler;  // No. 6, I
    CIntField fld_iLastnameChanged;  // No. 7, I
    CStringField fld_Addr;  // No. 8, S
    CStringField fld_AddrForPrint;  // No. 9, S
    CStringField fld_AddrCareOf;  // No. 10, S
    CStringField fld_LargerPOBox;  // No. 11, S
    CStringField fld_Addr_RR;  // No. 12, S
    CStringField fld_LargerCity;  // No. 13, S
    CStringField fld_DiscounterNumber;  // No. 14, S
    CStringField fld_Phone;  // No. 15, S
    CIntField fld_iProvResidence;  // No. 16, I3
    CStringField fld_ProvinceResidence;  // No. 17, S
    CStringField fld_PostCode;  // No. 18, S
    CStringField fld_Country;  // No. 19, S
    CBoolField fld_bUseForeignAddr;  // No. 20, B
    CStringField fld_CountryCode3;  // No. 21, S
    CStringField fld_USAStateCode2;  // No. 22, S
    CStringField fld_SinNum;  // No. 23, S
    CDateField fld_DOB;  // No. 24, D
    CIntField fld_nLanguage;  // No. 25, I
    CStringField fld_CnctEmail;  // No. 26, S
    CStringField fld_TPEmail;  // No. 27, S
    DataWSTpEmail fld_ws_TPEmail;  // W1, W
    CIntField fld_nMaritalStatus;  // No. 28, I
    CBoolField fld_m_bMarritalChange;  // No. 29, B
    CDateField fld_ws_maritalchg_date;  // No. 30, D
    CBoolField fld_m_bSepLess90Days;  // No. 31, B
    CStringField fld_nac;  // No. 32, S
    CStringField fld_Province;  // No. 33, S
    CIntField fld_iTaxProv;  // No. 34, I3
    CIntField fld_iCountry;  // No. 35, I3
    CStringField fld_iCountryPrint;  // No. 36, S
    CDateField fld_DateOfMove;  // No. 37, D
    CIntField fld_iHomeAddrSameAsMailAddr;  // No. 38, I
    CIntField fld_iProvOtherThanMailAddr;  // No. 39, I3
    CIntField fld_iProvSelfEmp;  // No. 40, I3
    CDateField fld_DOEntry;  // No. 41, D
    CDateField fld_DODepart;  // No. 42, D
    CDateField fld_DOD;  // No. 43, D
    CBoolField fld_ws_bTaxBnfry;  // No. 44, B
    CFloatField fld_ws_52080;  // No. 45, A
    CStringField fld_SinNumOfSpouse;  // No. 46, S
    CStringField fld_FirstNameOfSpouse;  // No. 47, S
    CStringField fld_LastNameOfSpouse;  // No. 48, S
    CDateField fld_DOBSpouse;  // No. 49, D
    CFloatField fld_SpouseF236;  // No. 50, A
    DataWST1SpouseInc fld_ws_spouseinc;  // W2, W
    CFloatField fld_SpouseUUCB;  // No. 51, A
    CFloatField fld_SpouseUCCBRepayment;  // No. 52, A
    CFloatField fld_spouse_RDSP_income;  // No. 53, A
    CFloatField fld_spouse_RDSP_repayment;  // No. 54, A
    CDateField fld_SpouseDOEntry;  // No. 55, D
    CDateField fld_SpouseDODepart;  // No. 56, D
    CBoolField fld_bSpouseSelfEmp;  // No. 57, B
    CBoolField fld_bSpouseNonResident;  // No. 58, B
    CBoolField fld_bBankrupt;  // No. 59, B
    CBoolField fld_bPostBankrupt;  // No. 60, B
    CDateField fld_BankruptDate;  // No. 61, D
    CFloatField fld_PostBankruptNetIncome;  // No. 62, A
    CFloatField fld_PostBankruptAdjNetIncome;  // No. 63, A
    CIntField fld_iLivingInInuit;  // No. 64, I
    CIntField fld_iTlicho;  // No. 65, I
    CIntField fld_iDeline;  // No. 66, I
    CIntField fld_iDelineCitizen;  // No. 67, I
    CIntField fld_iIsYTFirstNation;  // No. 68, I
    CStringField fld_FirstNationID;  // No. 69, S
    CStringField fld_FirstNationName;  // No. 70, S
    CIntField fld_iCitizenSelfGov;  // No. 71, I
    CIntField fld_iFirstNation;  // No. 72, I
    CIntField fld_nCitizen;  // No. 73, I
    CIntField fld_nElectoral;  // No. 74, I
    CIntField fld_177;  // No. 75, I5
    CBoolField fld_ws_NR_Section116;  // No. 76, B
    CBoolField fld_ws_DM_ForQC;  // No. 77, B
    CIntField fld_ws_DM_FilingQRO;  // No. 78, I
    CBoolField fld_bIndianAct;  // No. 79, B
    CBoolField fld_nCliActInc;  // No. 80, B
    CIntField fld_nForeignProperty;  // No. 81, I
    CIntField fld_nOrganDonor;  // No. 82, I
    CBoolField fld_m_bVolunteerProgram;  // No. 83, B
    CBoolField fld_m_bCommunal;  // No. 84, B
    CIntField fld_m_iSameNameAddrAsLastYear;  // No. 85, I
    CBoolField fld_m_bRefundTransfer;  // No. 86, B
    CBoolField fld_bCPPElection;  // No. 87, B
    CBoolField fld_bCPPElectionForUnderPayment_notused;  // No. 88, B
    CBoolField fld_AFRFlag;  // No. 89, B
    CDateField fld_AFRDate;  // No. 90, D

    // Total income (lines 10100 to 15000)
    CFloatField fld_101;  // No. 91, A
    CFloatField fld_ws_101;  // No. 92, A
    CFloatField fld_ws_5347;  // No. 93, A
    CFloatField fld_10105;  // No. 94, A
    CFloatField fld_102;  // No. 95, A
    CFloatField fld_103;  // No. 96, A
    CFloatField fld_104;  // No. 97, A
    DataWST1F10400 fld_ws_10400;  // W3, W
    CFloatField fld_113;  // No. 98, A
    CFloatField fld_114;  // No. 99, A
    CFloatField fld_ws_114;  // No. 100, A
    CFloatField fld_ws_5555;  // No. 101, A
    CFloatField fld_ws_5540;  // No. 102, A
    CFloatField fld_ws_5566;  // No. 103, A
    CFloatField fld_ws_152;  // No. 104, A
    CFloatField fld_11410;  // No. 105, A
    CFloatField fld_115;  // No. 106, A
    DataWST1F11500 fld_ws_11500;  // W4, W
    CFloatField fld_PensionSplitInc;  // No. 107, A
    CFloatField fld_UUCB;  // No. 108, A
    DataWST1F11700 fld_ws_11700;  // W5, W
    CFloatField fld_185;  // No. 109, A+
    CBoolField fld_185_apply;  // No. 110, B5
    CFloatField fld_119;  // No. 111, A
    CFloatField fld_ws_ei_repay_rate;  // No. 112, A
    CFloatField fld_5065;  // No. 113, A
    CFloatField fld_5533;  // No. 114, A
    CFloatField fld_11905;  // No. 115, A
    CFloatField fld_12000;  // No. 116, A
    CFloatField fld_12010;  // No. 117, A
    CFloatField fld_121;  // No. 118, A
    CFloatField fld_122;  // No. 119, A
    DataWST1F12200 fld_ws_12200;  // W6, W
    CFloatField fld_125;  // No. 120, A
    CFloatField fld_160;  // No. 121, A
    CFloatField fld_126;  // No. 122, A
    CFloatField fld_127;  // No. 123, A
    CFloatField fld_12799;  // No. 124, A
    CFloatField fld_12800;  // No. 125, A
    CFloatField fld_129;  // No. 126, A
    DataWST1F12900 fld_ws_129;  // W7, W
    CFloatField fld_12905;  // No. 127, A
    CFloatField fld_12906;  // No. 128, A
    CStringField fld_specify_130;  // No. 129, S
    CFloatField fld_130;  // No. 130, A
    DataWST1F13000 fld_ws_13000;  // W8, W
    CFloatField fld_13010;  // No. 131, A
    CFloatField fld_after_13010;  // No. 132, A+
    CFloatField fld_162;  // No. 133, A
    CFloatField fld_135;  // No. 134, A
    CFloatField fld_ws_PlacementAgency_Income;  // No. 135, A
    CFloatField fld_164;  // No. 136, A
    CFloatField fld_137;  // No. 137, A
    CFloatField fld_166;  // No. 138, A
    CFloatField fld_139;  // No. 139, A
    CFloatField fld_168;  // No. 140, A
    CFloatField fld_141;  // No. 141, A
    CBoolField fld_ws141_farmincome_section31;  // No. 142, B
    CFloatField fld_170;  // No. 143, A
    CFloatField fld_143;  // No. 144, A
    CFloatField fld_net_selfinc;  // No. 145, A+
    CFloatField fld_after_selfinc;  // No. 146, A+
    CFloatField fld_144;  // No. 147, A
    DataWST1F14400 fld_ws_14400;  // W9, W
    CFloatField fld_145;  // No. 148, A
    DataWST1F14500 fld_ws_14500;  // W10, W
    CFloatField fld_146;  // No. 149, A
    CFloatField fld_147;  // No. 150, A+
    CFloatField fld_150;  // No. 151, A
    DataWST1F15000 fld_ws_15000;  // W11, W
    CFloatField fld_150_1;  // No. 152, A+

    // Net income (lines 20600 to 23600)
    CFloatField fld_206;  // No. 153, A
    CFloatField fld_207;  // No. 154, A
    DataWST1F20700 fld_ws_207;  // W12, W
    CFloatField fld_208;  // No. 155, A
    CFloatField fld_20805;  // No. 156, A
    CFloatField fld_20810;  // No. 157, A
    CFloatField fld_PensionSplitDeduction;  // No. 158, A
    CFloatField fld_212;  // No. 159, A
    DataWST1F21200 fld_ws_212;  // W13, W
    CFloatField fld_213;  // No. 160, A
    DataWST1F21300 fld_ws_213;  // W14, W
    CFloatField fld_214;  // No. 161, A
    CFloatField fld_215;  // No. 162, A
    CFloatField fld_21699;  // No. 163, A
    CFloatField fld_21700;  // No. 164, A
    DataWST1F21700 fld_ws_217;  // W15, W
    CFloatField fld_219A;  // No. 165, A
    CFloatField fld_219;  // No. 166, A
    CFloatField fld_21999;  // No. 167, A
    CFloatField fld_220;  // No. 168, A
    CFloatField fld_221;  // No. 169, A
    CFloatField fld_222;  // No. 170, A
    CFloatField fld_22215;  // No. 171, A
    CFloatField fld_22230;  // No. 172, A
    CFloatField fld_224;  // No. 173, A
    CFloatField fld_229;  // No. 174, A
    CFloatField fld_ws_229_fromslip;  // No. 175, A
    CFloatField fld_ws_229_other;  // No. 176, A
    CFloatField fld_231;  // No. 177, A
    CStringField fld_232_specify;  // No. 178, S
    CFloatField fld_232;  // No. 179, A
    DataWST1F23200 fld_ws_23200;  // W16, W
    CFloatField fld_233;  // No. 180, A+
    CFloatField fld_234;  // No. 181, A+
    CFloatField fld_235;  // No. 182, A+
    CFloatField fld_236;  // No. 183, A+
    CFloatField fld_236_1;  // No. 184, A+

    // Taxable income (lines 24400 to 26000)
    CFloatField fld_244;  // No. 185, A
    CFloatField fld_249;  // No. 186, A
    DataWST1F24900 fld_ws_24900;  // W17, W
    CFloatField fld_250;  // No. 187, A
    CFloatField fld_251;  // No. 188, A
    DataWST1F25100 fld_ws_25100;  // W18, W
    CFloatField fld_252;  // No. 189, A
    DataWST1F25200 fld_ws_25200;  // W19, W
    CFloatField fld_253;  // No. 190, A
    CFloatField fld_25395;  // No. 191, A
    CFloatField fld_254;  // No. 192, A
    CFloatField fld_255;  // No. 193, A
    CFloatField fld_256;  // No. 194, A
    CStringField fld_256_specify;  // No. 195, S
    DataWST1F25600 fld_ws_25600;  // W20, W
    CFloatField fld_257;  // No. 196, A+
    CFloatField fld_260;  // No. 197, A+
    CFloatField fld_T1F260;  // No. 198, A

    // Federal tax on taxable income: bracket chart (Step 5, Part A; columns 1 to 5)
    CFloatField fld_fedtax_baseamt;  // No. 199, A
    CFloatField fld_after_baseamt;  // No. 200, A
    CFloatField fld_fedtax_rate;  // No. 201, A
    CFloatField fld_after_rate;  // No. 202, A
    CFloatField fld_fedtax_basetax;  // No. 203, A
    CFloatField fld_after_basetax;  // No. 204, A
    CFloatField fld_33_1;  // No. 205, A+
    CFloatField fld_33_2;  // No. 206, A+
    CFloatField fld_33_3;  // No. 207, A+
    CFloatField fld_33_4;  // No. 208, A+
    CFloatField fld_33_5;  // No. 209, A+
    CFloatField fld_35_1;  // No. 210, A+
    CFloatField fld_35_2;  // No. 211, A+
    CFloatField fld_35_3;  // No. 212, A+
    CFloatField fld_35_4;  // No. 213, A+
    CFloatField fld_35_5;  // No. 214, A+
    CFloatField fld_37_1;  // No. 215, A+
    CFloatField fld_37_2;  // No. 216, A+
    CFloatField fld_37_3;  // No. 217, A+
    CFloatField fld_37_4;  // No. 218, A+
    CFloatField fld_37_5;  // No. 219, A+
    CFloatField fld_39_1;  // No. 220, A+
    CFloatField fld_39_2;  // No. 221, A+
    CFloatField fld_39_3;  // No. 222, A+
    CFloatField fld_39_4;  // No. 223, A+
    CFloatField fld_39_5;  // No. 224, A+

    // Federal non-refundable tax credits (lines 30000 to 35000)
    CFloatField fld_300;  // No. 225, A
    CFloatField fld_301;  // No. 226, A
    CWSAgeAmtData fld_ws30100;  // W21, W
    CFloatField fld_303;  // No. 227, A
    CFloatField fld_30400;  // No. 228, A
    CFloatField fld_30425;  // No. 229, A
    CFloatField fld_30450;  // No. 230, A
    CFloatField fld_30499;  // No. 231, A
    CBoolField fld_ws_30499_overwrite;  // No. 232, B
    CFloatField fld_30500;  // No. 233, A+
    CFloatField fld_After_F30500;  // No. 234, A+
    CFloatField fld_After_F30500_1;  // No. 235, A+
    CFloatField fld_308;  // No. 236, A
    CFloatField fld_308_rc269;  // No. 237, A
    CFloatField fld_310;  // No. 238, A
    CFloatField fld_312;  // No. 239, A
    CFloatField fld_317;  // No. 240, A
    CFloatField fld_31205;  // No. 241, A
    CFloatField fld_31210;  // No. 242, A
    CFloatField fld_31215;  // No. 243, A
    CBoolField fld_ws_b31220;  // No. 244, B
    CFloatField fld_31220;  // No. 245, A+
    CBoolField fld_ws_b31240;  // No. 246, B
    CFloatField fld_31240;  // No. 247, A+
    CFloatField fld_CAN_emp_amt;  // No. 248, A
    CFloatField fld_31270;  // No. 249, A
    CFloatField fld_31285;  // No. 250, A
    CFloatField fld_313;  // No. 251, A
    DataWSAdoptionExpense fld_ws58330;  // W22, W
    CFloatField fld_b4_31400;  // No. 252, A
    CFloatField fld_314;  // No. 253, A
    DataWST1F31400 fld_ws_31400;  // W23, W
    CFloatField fld_after_31400;  // No. 254, A+
    CFloatField fld_316;  // No. 255, A
    DataWST1F31600 fld_ws_31600;  // W24, W
    CFloatField fld_318;  // No. 256, A
    CWSDisabilityTransferAmtData fld_318_dep1;  // W25, W
    CWSDisabilityTransferAmtData fld_318_dep2;  // W26, W
    CWSDisabilityTransferAmtData fld_318_dep3;  // W27, W
    CWSDisabilityTransferAmtData fld_318_dep4;  // W28, W
    CWSDisabilityTransferAmtData fld_318_dep5;  // W29, W
    CFloatField fld_after_31800;  // No. 257, A+
    CFloatField fld_319;  // No. 258, A
    CFloatField fld_323;  // No. 259, A
    CFloatField fld_324;  // No. 260, A
    DataWST1F32400 fld_ws_32400;  // W30, W
    CFloatField fld_326;  // No. 261, A
    CFloatField fld_after_32600;  // No. 262, A+
    CFloatField fld_ws_medexp_fromslip;  // No. 263, A
    // The medical expenses of the person, the spouse and each dependant row: not registered,
    // stored by Serialize after the framework part.
    _MedExpInfoStruct m_MedExpInfo;
    CFloatField fld_33099;  // No. 264, A
    CFloatField fld_T1F23600;  // No. 265, A
    CFloatField fld_T1F23600_threshold;  // No. 266, A+
    CFloatField fld_330_a;  // No. 267, A+
    CFloatField fld_330_b;  // No. 268, A+
    CFloatField fld_33199;  // No. 269, A
    CWSMedicalExpAdjustmentData fld_331_dep1;  // W31, W
    CWSMedicalExpAdjustmentData fld_331_dep2;  // W32, W
    CWSMedicalExpAdjustmentData fld_331_dep3;  // W33, W
    CFloatField fld_332;  // No. 270, A+
    CFloatField fld_335;  // No. 271, A+
    CFloatField fld_338;  // No. 272, A+
    CFloatField fld_349;  // No. 273, A
    CFloatField fld_34990;  // No. 274, A
    CFloatField fld_350;  // No. 275, A+

    // Federal tax (lines 40400 to 42000) and non-resident surtax
    CFloatField fld_B4_F40424;  // No. 276, A+
    CFloatField fld_40424;  // No. 277, A
    CFloatField fld_40400;  // No. 278, A+
    CFloatField fld_350Maybe;  // No. 279, A+
    CFloatField fld_40425;  // No. 280, A
    CFloatField fld_ws_Line120T1;  // No. 281, A
    CFloatField fld_ws_Line180T1;  // No. 282, A
    CFloatField fld_40427;  // No. 283, A
    CFloatField fld_b4_429;  // No. 284, A+
    CFloatField fld_429;  // No. 285, A+
    CFloatField fld_nonresi_surtax;  // No. 286, A+
    CFloatField fld_nonresi_surtax_after;  // No. 287, A+
    CFloatField fld_405;  // No. 288, A
    CFloatField fld_after_40500;  // No. 289, A+
    CFloatField fld_RecapITC;  // No. 290, A
    CFloatField fld_after_RecapITC;  // No. 291, A+
    CFloatField fld_fed_loggingcredit;  // No. 292, A
    DataWST1Logging fld_ws_logging;  // W34, W
    CFloatField fld_406;  // No. 293, A+
    CFloatField fld_409;  // No. 294, A
    CFloatField fld_410;  // No. 295, A+
    // Working amounts of the line 41000 calculation, never registered:
    CFloatField m_fld410BandFloor;  // the band's lower bound
    CFloatField m_fld410AboveFloor;  // contributions minus that bound
    CFloatField m_fld410BandRate;  // the band's rate
    CFloatField m_fld410Product;  // the product of the two
    CFloatField m_fld410BandBase;  // the band's base credit
    CFloatField m_fld410Credit;  // the credit
    CFloatField fld_412;  // No. 296, A
    CFloatField fld_413;  // No. 297, A
    DataWST1F41300 fld_ws_41300;  // W35, W
    CFloatField fld_414;  // No. 298, A+
    CFloatField fld_41600;  // No. 299, A+
    CFloatField fld_417;  // No. 300, A+
    CFloatField fld_nonresi_445;  // No. 301, A
    CFloatField fld_nonresi_445_after;  // No. 302, A
    CFloatField fld_41500;  // No. 303, A+
    CFloatField fld_418;  // No. 304, A+
    CFloatField fld_6820;  // No. 305, A
    CFloatField fld_fedtax;  // No. 306, A+
    CFloatField fld_431;  // No. 307, A
    CFloatField fld_433;  // No. 308, A
    CFloatField fld_434;  // No. 309, A
    CFloatField fld_439;  // No. 310, A
    CIntField fld_ws5820_1;  // No. 311, I3
    CIntField fld_ws5820_2;  // No. 312, I3
    CIntField fld_ws5820_3;  // No. 313, I3
    CIntField fld_ws5840_1;  // No. 314, I3
    CIntField fld_ws5840_2;  // No. 315, I3
    CIntField fld_ws5840_3;  // No. 316, I3

    // Refund or balance owing (lines 42000 to 48500)
    CFloatField fld_420;  // No. 317, A
    CFloatField fld_421;  // No. 318, A
    CFloatField fld_42120;  // No. 319, A
    CFloatField fld_422;  // No. 320, A
    CFloatField fld_428;  // No. 321, A
    CFloatField fld_432;  // No. 322, A
    CFloatField fld_435;  // No. 323, A+
    CFloatField fld_435_1;  // No. 324, A+
    CFloatField fld_437;  // No. 325, A
    DataWST1F43700 fld_ws_43700;  // W36, W
    CFloatField fld_ws_5308;  // No. 326, A
    CFloatField fld_ws_5335;  // No. 327, A
    CFloatField fld_ws_5321;  // No. 328, A
    CFloatField fld_ws_5367;  // No. 329, A
    CFloatField fld_438;  // No. 330, A
    CFloatField fld_After438;  // No. 331, A
    CFloatField fld_440;  // No. 332, A
    CFloatField fld_441;  // No. 333, A
    CFloatField fld_448;  // No. 334, A
    CFloatField fld_450;  // No. 335, A
    CFloatField fld_450_after;  // No. 336, A
    CFloatField fld_451;  // No. 337, A
    CFloatField fld_452;  // No. 338, A
    DataWST1F45200 fld_ws45200;  // W37, W
    CFloatField fld_453;  // No. 339, A
    CFloatField fld_45350;  // No. 340, A
    CFloatField fld_45355;  // No. 341, A
    CFloatField fld_454;  // No. 342, A
    CFloatField fld_456;  // No. 343, A
    CFloatField fld_457;  // No. 344, A
    CFloatField fld_468;  // No. 345, A
    CFloatField fld_469;  // No. 346, A+
    CFloatField fld_47555;  // No. 347, A
    CFloatField fld_47556;  // No. 348, A
    CFloatField fld_476;  // No. 349, A
    CFloatField fld_479;  // No. 350, A
    CFloatField fld_482;  // No. 351, A+
    CFloatField fld_483;  // No. 352, A+
    CFloatField fld_484;  // No. 353, A+
    CFloatField fld_485;  // No. 354, A+
    CFloatField fld_486;  // No. 355, A
    CFloatField fld_465;  // No. 356, A
    CFloatField fld_466;  // No. 357, A+

    // Preparer and filing status
    CStringField fld_ws460;  // No. 358, S
    CStringField fld_ws461;  // No. 359, S
    CStringField fld_ws462;  // No. 360, S
    CBoolField fld_NotSyncPreparer;  // No. 361, B
    CStringField fld_profname;  // No. 362, S
    CStringField fld_profaddr1;  // No. 363, S
    CStringField fld_profaddr2;  // No. 364, S
    CStringField fld_EfilerID;  // No. 365, S
    CStringField fld_profphone;  // No. 366, S
    CIntField fld_490;  // No. 367, I5
    CFloatField fld_5378;  // No. 368, A+
    CBoolField fld_bSetStatus;  // No. 369, B
    CIntField fld_FileStatus;  // No. 370, I
    CStringField fld_ConfirmCode;  // No. 371, S
    CStringField fld_FileDate;  // No. 372, S

    // Amounts carried from last year
    CFloatField fld_TuitionUnusedAmtFed_LYA;  // No. 373, A
    CFloatField fld_TuitionUnusedAmtProv_LYA;  // No. 374, A
    CFloatField fld_NetCapitalLoss_LYA;  // No. 375, A
    CFloatField fld_Section31FarmLoss_LYA;  // No. 376, A
    CFloatField fld_CloseDeferSecOptAmt_LYA;  // No. 377, A
    CFloatField fld_RRSP_HBPRepay_LYA;  // No. 378, A
    CFloatField fld_RRSP_LLPRepay_LYA;  // No. 379, A
    CFloatField fld_RRSP_limit_LYA;  // No. 380, A
    CFloatField fld_RRSP_Unused_LYA;  // No. 381, A
    CFloatField fld_MovingUnused_LYA;  // No. 382, A
    CFloatField fld_01_LYA;  // No. 383, A
    CFloatField fld_02_LYA;  // No. 384, A
    CFloatField fld_03_LYA;  // No. 385, A
    CFloatField fld_04_LYA;  // No. 386, A
    CFloatField fld_05_LYA;  // No. 387, A
    CFloatField fld_06_LYA;  // No. 388, A

    // Further working amounts
    CFloatField fld_ws_6782;  // No. 389, A
    CFloatField fld_ws_6783;  // No. 390, A
    CFloatField fld_ws_6784;  // No. 391, A
    CFloatField fld_ws_6786;  // No. 392, A
    CFloatField fld_ws_67924;  // No. 393, A
    CFloatField fld_ws_67926;  // No. 394, A

    // Print option
    CIntField fld_ws_ConPrntOptions;  // No. 395, I

    // Plain working values of the calculation: neither
    // registered nor stored; construction sets them to zero or false except the days of the
    // tax year and the line-30800 flag.
    double m_dAdjNetIncome = 0.0;           // net income for credits (line 23600 as adjusted by T1206)
    double m_dForeclosureGains = 0.0;       // Schedule 3 mortgage foreclosure and repossession gains
    double m_dT1170Col8Total = 0.0;         // T1170: the gains on gifts at the 50 % inclusion rate
    double m_dSpouseAdjNetIncome = 0.0;     // the spouse's net income for credits
    double m_dSpouseT1206Amount = 0.0;      // the spouse's split-income figure from T1206
    double m_dNetWorldIncome = 0.0;         // net world income from Schedule A
    double m_dSlipSelfEmpIncome = 0.0;      // the slip amount that counts as self-employment income
    int m_nRentalCount = 0;                 // partnership entries by kind (rental), then
    int m_nBusinessCount = 0;               // partnership entries and statements by kind
    int m_nProfessionalCount = 0;
    int m_nFarmCount = 0;
    int m_nCommissionCount = 0;
    int m_nFishingCount = 0;
    double m_dT5013PartnershipIncome = 0.0; // T5013 partnership amount, treated like line 12200 for the CPP
    bool m_bCppSlipFlag = false;            // derived from the slips for the pension-plan election lines
    double m_dBasicPersonalAmount = 0.0;    // full-year basic personal amount
    double m_dDaysInTaxYear = 365.0;        // days of 2025
    double m_dDaysInCanada = 0.0;           // days resident in Canada in 2025
    double m_dReturnDays = 0.0;             // days of 2025 this return covers
    double m_dProrationDays = 0.0;          // the smaller of the days in Canada and the return days
    bool m_bDeceased = false;
    bool m_bUnder18 = false;
    double m_dDonationLowRateCredit = 0.0;  // Schedule 9 credit at the lowest rate
    double m_dAllowedNonRefCredits = 0.0;   // non-refundable credits Schedule B allows
    bool m_bT1206FedTax = false;            // T1206 computed the federal tax
    double m_dT1206FedTax = 0.0;
    double m_dPoliticalCreditReported = 0.0; // written by CalculateField417
    double m_dNetIncome = 0.0;              // line 23600 when it was final
    double m_dTaxableIncomeRaw = 0.0;       // net income minus line 25700, before the floor at 0
    double m_dSpecialIncomeTotal = 0.0;     // step 13 of total income
    double m_dFirstNationFactor = 0.0;      // row number of the First Nations table (jurisdiction 13)
    // Written by the Yukon manager: the First Nations abatement rate (0.95 on settlement land,
    // else 0) and the abatement of the Yukon share of the federal tax.
    double m_dFirstNationAbatementRate = 0.0;
    double m_dFirstNationFederalAbatement = 0.0;
    bool m_bLine30800Record = true;         // filing records: line 30800 (true) or 50310 (false)
    double m_dSpouseDeathRRSPIncome = 0.0;  // T4RSP box 16 received on the spouse's death, age 64 or under
    // Box 14 of the person's T4 slips, written by the calculation; line 10100 adds the typed
    // amount of fld_ws_101 to it.
    double m_dT4EmploymentIncome = 0.0;
    double m_dSplitPensionReceived = 0.0;   // pension-splitting amount of the receiving spouse
    // Interest and capital gains moved to this person from the spouse (negative: moved away)
    // by the optimiser of a coupled return, in its working copy only; set outside the
    // calculation, which adds them to lines 12100 and 12700. Never stored.
    double m_shareInterestAdj = 0.0;
    double m_shareCapGainAdj = 0.0;
    // Working income of the workers benefit beyond lines 10100 and 10400 and self-employment:
    // the tax-exempt emergency volunteer amount (line 10105).
    double m_dCwbExtraWorkingIncome = 0.0;

    // Values the calculation leaves for validation and the filing records (plain members,
    // not stored, zero or false until a calculation writes them).
    bool m_bHasSpouse = false;              // IndividualTaxData::HasSpouse as the calculation recorded it
    double m_dActualFarmingLoss = 0.0;      // the farming loss of the year (negative), before any restriction
    bool m_bT1139 = false;                  // a statement includes the T1139 reconciliation
    double m_dT1139AddBusiIncome = 0.0;     // the reconciliations' additional business income of this year
    double m_dT1139LastYearAddBusiIncome = 0.0; // and of last year, taken off this year's income
    double m_dFishingT4NetIncome = 0.0;     // net fishing income of the statements a T4 slip relates to
    double m_dLPLossCarryForward = 0.0;     // limited-partnership loss carried forward (code 53540)
    double m_dCode53440 = 0.0;              // amounts filed under codes 53440, 53450, 53650 and 55070
    double m_dCode53450 = 0.0;
    double m_dCode53650 = 0.0;
    double m_dCode55070 = 0.0;
    bool m_bCodes9900 = false;              // whether codes 9900 and 9901 are filed, and their amounts
    double m_dCode9900 = 0.0;
    double m_dCode9901 = 0.0;
    bool m_bT3BeneficiaryForDeceased = false; // a T3 slip reports beneficiary income for a deceased person
    double m_dSupport68080Total = 0.0;      // supporting fields 68080, 68100, 68110, 68150 and 67650
    double m_dSupport68100Total = 0.0;      // claimed across the return
    double m_dSupport68110Total = 0.0;
    double m_dSupport68150Total = 0.0;
    double m_dSupport67650Total = 0.0;
    double m_dTaxExemptIncomeTotal = 0.0;   // tax-exempt income claimed across the return

    // Kept for the filing records only (plain members, not stored). The supporting totals
    // above stand for codes 67650, 68080, 68100 and 68110 and the farming loss for 54950.
    double m_dFiling55320 = 0.0;            // code 55320
    double m_dFiling67910Slips = 0.0;       // code 67910: T4 boxes 39 and 91
    double m_dFiling67910T1212 = 0.0;       // code 67910: line 2 of Form T1212
    bool m_bFilingCodes50329 = false;       // whether codes 50329 and 50330 are filed
    bool m_bMultipleYearFiling = false;     // the return is filed with other years' returns
    // One province's dependant selections of its lines 58200 and 58400 (1-based rows, 0 none),
    // kept by that province's manager between calculations.
    int m_provInfirmDep[3] = {0, 0, 0};
    int m_provCaregiverDep[3] = {0, 0, 0};
};
