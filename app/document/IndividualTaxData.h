#pragma once
#include "CMultiProvsTaxMgr.h"
#include "CReservedArea.h"
#include "CString.h"
#include "FormkitTemplates.h"
#include "FormkitTypes.h"
#include "TaxDataEntry.h"
#include "TaxFormEntry.h"
#include <QByteArray>
#include <QDate>
#include <QString>
#include <list>
#include <set>
#include <vector>

class CEnumTaxFormObj;
class CEnumTaxNoteObj;
class CEnumTaxSlipObj;
class CEnumTaxWizardObj;
class CTaxData_Form;
class DependantInfoStruct;
class MyDataStream;
struct NetfileGenObjParamStru;
class TaxData_Sch5;
class TaxData_T1159;
class CTaxData_T5013;
class TaxData_T1ANew;
class TaxData_T1KSNew;
class TaxData_T1New;
class TaxData_T2209_2036;
struct NetfileGenObjParamStru;
struct PriorYearImportOptions;
struct ValidationGroup;
class DataAFR;
class QTextStream;
class TDDTaxDataOnePerson;
struct SlipTotals;

// One person's side of a return (the taxpayer or the spouse): the forms, slips, tax notes and
// interview data, the jurisdiction, the province plug-ins loaded for the person and what the
// return file keeps of the person.
class IndividualTaxData {
public:
    // Results of the person record reader besides the version read.
    static constexpr int kResultDamaged = 111;
    static constexpr int kResultNotThisEdition = 119;
    static constexpr int kFirstInstanceId = 100;
    static constexpr int kDefaultPrintMark = -100;
    // Interview data of this kind belong to the province plug-ins.
    static constexpr int kProvinceWizardKind = 6;

    IndividualTaxData(int perFormProvince, DependantInfoStruct* deps);
    virtual ~IndividualTaxData();
    IndividualTaxData(const IndividualTaxData&) = delete;

    // Empties every list and unloads the person's plug-ins.
    void FreeData();
    // Deep copy: entries keep the other's instance numbers and share ids. The tax year, the
    // print mark, the coupled flag, the password and the reserved area are not copied.
    IndividualTaxData& operator=(const IndividualTaxData& other);
    // Field values only, list by list; false when the jurisdictions or the list sizes differ.
    bool CopyFieldValues(const IndividualTaxData& other);
    bool IsEqual(const IndividualTaxData& other) const;
    bool IsChanged(const IndividualTaxData& other) const { return !IsEqual(other); }

    // Forms. FindFormEntry: the entry of that instance; else the single entry of the type
    // whatever instance was asked; several entries: null; none: created when asked.
    TaxFormEntry* FindFormEntry(int type, int instance, bool create);
    CTaxData_Form* GetTaxForm(int type, int instance, bool create);
    // The entry of exactly that type and instance, never another one; no creation.
    TaxFormEntry* FindExactFormEntry(int type, int instance) const;
    TaxFormEntry* NewFormEntry(int type, int instance, bool addToList, int shareId, bool initFromReturn);
    // Appends an entry of that type for a form made elsewhere; the list takes the form over.
    TaxFormEntry* AdoptFormEntry(int type, CTaxData_Form* form);
    void InitNewForm(CTaxData_Form* form);
    bool HasForm(int type) const;
    int CountFormsOfType(int type) const;
    int GetFormCount(int type) const;  // type 0: every form entry
    void CollectForms(int type, std::list<TaxFormEntry*>& out) const;
    TaxFormEntry* FindEntryOfForm(const CTaxData_Form* form) const;
    int GetFormInstance(const CTaxData_Form* form) const;
    int GetFormShareId(const CTaxData_Form* form) const;
    bool SetFormShareId(const CTaxData_Form* form, int shareId);
    void DeleteForm(CTaxData_Form* form, bool removeEntry, bool withRelated);
    void MoveSummaryFormFirst();
    CTaxData_Form* GetRelatedForm(CTaxData_Form* form);
    int FindRelatedForm1(int type);
    bool IsFormDroppedOnLoad(unsigned int type) const;

    // Slips.
    TaxFormEntry* NewSlipEntry(int type, int instance, int shareId);
    CTaxData_Form* GetTaxSlip(int type, int instance, bool create);
    TaxFormEntry* FindEntryOfSlip(const CTaxData_Form* slip) const;
    int GetSlipInstance(const CTaxData_Form* slip) const;
    int GetSlipShareId(const CTaxData_Form* slip) const;
    bool SetSlipShareId(const CTaxData_Form* slip, int shareId);
    bool HasSharedSlip() const;
    void RemoveSlipObject(CTaxData_Form* slip);

    // Notes and interview data.
    TaxDataEntry* NewNoteEntry(int type);
    void RemoveNoteObject(CTaxData_Form* note);
    TaxDataEntry* NewWizardEntry(int kind);
    CTaxData_Form* GetWizardData(int kind, bool create);

    int NewInstanceId() { return m_nNextId++; }

    // Visitors.
    void EnumTaxForms(CEnumTaxFormObj& visitor, void* context);
    void EnumTaxSlips(CEnumTaxSlipObj& visitor, void* context);
    void EnumTaxNotes(CEnumTaxNoteObj& visitor, void* context);
    void EnumTaxWizards(CEnumTaxWizardObj& visitor, void* context);

    const std::list<TaxFormEntry*>& forms() const { return m_FormList; }
    // The form list in the order every walk meets it, for rearranging in place.
    std::list<TaxFormEntry*>& formList() { return m_FormList; }
    const std::list<TaxFormEntry*>& slips() const { return m_SlipList; }
    const std::list<TaxDataEntry*>& notes() const { return m_NoteList; }
    const std::list<TaxDataEntry*>& wizards() const { return m_WizardList; }

    // Coupling and jurisdiction.
    void SetCoupledReturn(bool coupled);
    bool IsCoupledReturn() const { return m_bCoupled; }
    // The person's jurisdiction (also the province set's current one), with the forms every
    // resident of it holds added once. The forms of the province left (freed through its
    // manager) and its plug-in leave the person; its provincial questions are asked anew.
    void ChangeProvince(int code);
    int GetProvince() const { return m_nProvince; }
    bool IsOutsideProvinces() const { return m_nProvince > 13; }
    void AddTuitionSchedules();
    void AddSpouseTransferSchedules();
    void ApplySpouseClaim();
    bool HasSpouse() const;
    // The return form's answer, then the first loaded province manager's.
    bool IsNonRefTaxCreditAllUsed();
    bool ClaimsDisabilityAmount() const;
    // Whether the person's income suggests Schedule 6 (the Canada workers benefit), by the
    // thresholds of the person's jurisdiction.
    bool ShouldSuggestSch6() const;
    // Whether the person may get the basic Canada workers benefit: working income above the
    // least amount and adjusted family net income below the ceiling of the family's case.
    bool MayClaimWorkersBenefit() const;
    // The amounts the suggestion compares: lines 10100 + 10400 and the statements' net income;
    // line 23600 with the repayments of lines 21300 and 23200 added back and the benefits of
    // lines 11700 and 12500 taken out. 0 without a return form.
    double WorkersBenefitWorkingIncome() const;
    double WorkersBenefitAdjustedNetIncome() const;
    // Whether any of the first count codes is in the set.
    static bool ContainsAnyOf(const std::set<int>& set, const int* codes, int count);
    int GetMaritalStatus() const;
    void SetMaritalStatus(int status);

    bool IsProvActiveByBusiInc(int code) const;

    // The return form (null when the person has none), the section 216 return and the summary.
    TaxData_T1New* GetT1() const;
    TaxData_T1159* GetT1159() const;
    TaxData_Sch5* GetSch5() const;
    TaxData_T1KSNew* GetSummary() const;

    // Identity and information items.
    CString GetFirstName() const;
    CString GetLastName() const;
    CString GetSIN() const;
    QDate GetBirthDate() const;
    CString GetSpouseSIN() const;
    CString GetSpouseFirstName() const;
    CString GetSpouseLastName() const;
    QDate GetSpouseBirthDate() const;
    void SplitFirstNameText(CString& first, CString& rest) const;
    void GetIdentification(CString& sin, CString& firstName, CString& middleName, CString& email, CString& lastName,
                           QDate& birthDate, double& result) const;
    bool GetInfoText(int item, CString& out) const;
    bool GetFedAmount(int line, double& out) const;
    bool GetInfoValue(int item, int& out) const;
    bool SetInfoValue(int item, int flag, double value);
    bool SetInfoString(int item, const CString& text);
    CString GetFileNameBase() const;
    CString GetSummaryText() const;
    void SetFilingConfirmation(int formType, int status, const QString& text);
    void FillPreparerInfo();

    // Mandatory forms and set-up of a new person.
    bool IsFormMandatory(int type) const;
    void AddMandatoryForms(unsigned char flags, int jurisdiction);
    // 0 when the person can be used; otherwise the return-file result that refuses it.
    int CompleteAfterLoad(unsigned char edition, int personIndex);
    // 0 when set up; -1 when the person's identity form cannot be made.
    int InitBasicInfo(int jurisdiction, const CString& firstName, const CString& lastName, const CString& sin,
                      const QDate& birth, int maritalStatus, const CString& spouseFirstName,
                      const CString& spouseLastName, const CString& spouseSin, const QDate& spouseBirth);

    // The return file.
    // Storing: the version written. Loading: the version read, or 111 (damaged, newer or
    // refused record), 119 (a taxpayer record of a province or territory).
    int Serialize(unsigned char edition, MyDataStream& ar, int personIndex);
    void WriteExtraBlocks(MyDataStream& ar);
    void SkipExtraBlocks(MyDataStream& ar);
    void RollToNewYear(const PriorYearImportOptions& options, unsigned char edition);

    // The calculation. ReturnFileData::Calculate runs the stages 0 to 6 of each person and
    // fills the summary afterwards. CalculateStage: the number of forms the stage created or
    // removed (stages 0, 1 and 6), 0 otherwise and for a stage outside 0 to 6.
    int CalculateStage(bool fromInterviewData, int triggerType, int stage, bool secondPerson);
    void AfterCalculate(bool first, IndividualTaxData* other);
    void CalcBenefit(bool coupled, IndividualTaxData* other);
    void MarkMinimumTaxLines();
    DependantInfoStruct* GetDepInfo() const { return m_pDepInfo; }

    // Helpers of the stages.
    void CalculateElectionReturn();
    bool PairProvincialForm(int federalType);
    int PairProvincialForms();
    void TakeMaritalChangeDate(bool fromInterviewData, int triggerType);
    bool EnsurePensionPlanForm(int kind);
    bool DropUnusedPensionPlanForm();
    void GetIncomeThresholds(std::list<double>& thresholds);
    int CollectForeignTaxForms(std::list<TaxData_T2209_2036*>& out) const;
    int AdjustForeignTaxForms();
    int CalculateForeignTaxCredit();
    int PrepareForeignTaxForms();
    double GetQuebecPensionableEarnings(double ceiling) const;
    double GetCanadaPensionableEarnings(double unused) const;
    int GetCppContributoryMonths(CTaxData_Form* wsD1, int excludedMonths) const;
    int GetQppContributoryMonths(CTaxData_Form* wsD1, int excludedMonths) const;
    double GetSelfEmploymentExcess(double amount) const;
    double GetEarnedIncomeForChildCare() const;
    int CalculateMultiJurisdictionIncome();
    void CalculatePensionSplit();
    void CalculatePensionSplitAmounts();
    CTaxData_Form* TakeInterviewData(int type);
    // The interview answers of that type that belong to the form, into the form alone.
    void TakeInterviewDataInto(int type, CTaxData_Form* form);
    void UpdateInterviewData(bool unused);
    // The person's business, farming, fishing and commission statements.
    bool HasSelfEmploymentForms() const;
    double GetSelfEmployedNetIncome() const;
    // The number of statement (selected financial data) blocks the person files: a CAIS form
    // counts two, a partnership form its own statement entries, any other statement form one.
    int GetCountOfSFDForms() const;
    // The statement blocks of the filing record text: the count as
    // "t1:SelectedFinancialDataRecordCount", then one "sfd:SelectedFinancialData" element per
    // statement, by kind: commission and business (T2125), rental, fishing, farming,
    // AgriStability, the partnership entries, and with union or professional dues (line 22900)
    // the employment expenses and TL2. Returns the blocks written.
    int WriteStatementBlocks(unsigned char mode, NetfileGenObjParamStru& param);

    // Schedules 6 to 13 in the stages: the slips' amounts (stage 1), Schedules 7, 13 and 8
    // with the pension-plan lines (stage 2), 11 and 12 (stage 3), 9 and the inputs of 6
    // (stage 4), 6 (stage 5); each writes the return lines it fills, 0 without its form.
    void TakeSlipsIntoSchedules(const SlipTotals& totals);
    void FillCPT20EmployerRows();
    // Stage 1: the capital gains reserves, the gifts of capital property and Schedule 3, with
    // line 12700 and the mortgage foreclosure gains of the return.
    void CalculateCapitalGains(const SlipTotals& totals);
    // The principal residence designations' capital gains (line 57), split by the mark
    // "Disposed before June 25, 2024"; adds a Schedule 3 when they are not nil.
    struct ResidenceGains {
        double current = 0.0;
        double priorPeriod = 0.0;
    };
    ResidenceGains CalculatePrincipalResidences();
    void CalculateSch7();
    void CalculateSch13();
    void CalculateCPT20();
    void CalculatePensionPlanContributions(const SlipTotals& totals);
    void CalculateTuitionAndAccessibility();
    void CalculateSch9();
    void PrepareSch6();
    void CalculateSch6();
    // The spouse columns of both persons' Schedules 6, after stage 4 of a coupled return.
    static void ExchangeWorkersBenefit(IndividualTaxData& a, IndividualTaxData& b);

    // The deduction and credit forms in the stages (IndividualTaxData_Deductions.cpp): the slips'
    // amounts and the forms they create (stage 1, after the slips are totalled), the T1163
    // statements (stage 1; their net farming income), T929, T1M and T1229 (stage 2, before the
    // employment expenses), T1223 (before Schedule 13), T2204 (after the pension plans; false
    // without the form), T778 and T2222 (stage 2), T90 (end of stage 4) and T225 then T224
    // between the province managers' form hooks (stage 5). Each writes the return lines it fills.
    void TakeSlipsIntoDeductionForms(const SlipTotals& totals, bool hasT4Slip);
    double CalculateT1163Statements();
    void FillLossCarryback(TaxData_T1ANew& t1a, const TaxData_T1New& t1) const;
    void CalculateDeductionsBeforeEmploymentExpenses();
    void CalculateClergyResidence();
    // The contribution forms (IndividualTaxData_Contributions.cpp): RC359 after the employment
    // expenses, RC267, RC268 and RC269 before net income (stage 2), GST370 in stage 5. Each
    // writes the return lines it fills, and 0 into them without the form.
    void CalculateExcessProfitSharing();
    void CalculateForeignPlanContributions();
    void CalculateGstRebate();
    bool CalculateEIOverpayment();
    void CalculateChildCare();
    void CalculateNorthernResidents();
    void CalculateIndianActExemptIncome();
    void CalculateVentureCapitalCredits();
    // Whether the person's T90 is held by the slips' exempt income (it may not be removed).
    bool IsIndianActFormHeld() const;
    // After stage 2 of a coupled return: line 8 of the lower-income spouse's T778.
    static void ExchangeChildCare(IndividualTaxData& a, IndividualTaxData& b);

    // Slip totals. The record and the set must be zero and empty on entry. With createForms
    // false (a query, validation, the mandatory-form test) no form is created and no slip is
    // recalculated: the set alone says which forms the slips need.
    void TotalSlips(SlipTotals& totals, std::set<int>& required, bool createForms);
    void TotalSlipsIfAny(SlipTotals& totals, std::set<int>& required, bool createForms);

    // Validation: the groups of messages of the slips, the forms and the return, appended in
    // that order (flags: the ValidationModes bits). Changes nothing in the return.
    void Validate(int flags, std::list<ValidationGroup>& groups);
    // The warnings before filing, one question each; false at the first No or without a
    // return form (mode: the ValidationModes bits).
    bool CheckBeforeFiling(int mode);
    bool IsAgeForFhsa() const;
    // The slip summary as HTML; 0.
    int WriteSlipSummary(QTextStream& out);
    // Puts the tax data the authority delivered into the person's return, replacing what an
    // earlier application brought in; 0.
    int ApplyAutoFillSlips(TDDTaxDataOnePerson& data, DataAFR& choices);

    // Electronic filing (EFILE; mode 1). The eligibility checks append one message per reason
    // against filing and return the size of the list afterwards.
    int CheckNetfileEligibility(unsigned char mode, std::list<CString>& messages);
    int CheckReFileEligibility(unsigned char mode, std::list<CString>& messages);
    // Appends the person's filing document (the t1:T1Return element) to doc.
    void BuildNetfileXml(QString& doc, unsigned char mode);
    void BuildReturnHeadXml(QString& doc, unsigned char mode, int& status);
    void BuildDeceasedXml(QString& doc, unsigned char mode, int& status);
    void BuildBankruptcyXml(QString& doc, unsigned char mode, int& status);
    void AppendReturnEndXml(QString& doc, unsigned char mode, int& status);
    CString BuildSpouseDataXml() const;
    CString BuildMailingAddressXml() const;
    // Every form's filing records, then the return-level records; the person has a T1.
    void GenerateNetfileRecords(unsigned char mode, NetfileGenObjParamStru& param);
    // The return-level records alone, judged by the codes already in param.
    void AddReturnLevelRecords(unsigned char mode, NetfileGenObjParamStru& param);
    // The principal-residence blocks (T2091), written like the statement blocks; how many.
    int WriteT2091Blocks(unsigned char mode, NetfileGenObjParamStru& param);
    // The keys of an EFILE request (mode 1 a return, 101 a T1135 statement).
    void FillEfileKeyMap(TemplateKeyMap& keys, int mode);

    // Form filings (T1135 statement, T1013 authorisation, T185 pre-authorised debit). The
    // builders append the form's document: 0, -100 without the form, otherwise the failing
    // step's code. The checks put one group of the form's messages into groups when it has
    // any and return the form's count (0 without the form).
    int BuildT1135Xml(QString& doc);
    int BuildT1135HeadXml(QString& doc, TemplateKeyMap& keys);
    int AppendT1135EndXml(QString& doc, TemplateKeyMap& keys);
    int BuildT1013Xml(CString& doc);
    int GetT185PadXMLContent(CString& xml, CString& info);
    int ValidateT1013(unsigned char mode, std::list<ValidationGroup>& groups);
    int ValidateT1135(unsigned char mode, std::list<ValidationGroup>& groups);
    int ValidateT185PAD(unsigned char mode, std::list<ValidationGroup>& groups);
    // Income kinds the filing records ask about.
    bool HaveRentalIncome() const;
    bool HaveBusinessIncome() const;
    bool HaveProfessionalIncome() const;
    bool HaveCommissionIncome() const;
    bool HaveFishIncome() const;
    bool HaveFarmIncome() const;
    // Whether a partnership summary of the person counts an entry of a kind.
    bool partnershipOfKind(int (CTaxData_T5013::*count)() const) const;
    double GetSelfEmploymentIncome() const;

    // The return password is kept only as a salted hash.
    void SetReturnPassword(const CString& password);  // empty: not protected
    bool IsPasswordProtected() const { return !m_strPassword.IsEmpty(); }
    bool CheckReturnPassword(const CString& typed) const;
    const CString& PasswordHashText() const { return m_strPassword; }
    void SetPasswordHashText(const CString& stored) { m_strPassword = stored; }

    // Stored records this program cannot make an object for (a form of a plug-in that is not
    // installed, a slip or note class not in this version). They are kept as read and
    // written back unchanged, so that opening and saving a file never loses them.
    struct KeptRecord {
        enum Kind { Form = 0, Slip = 1, Note = 2 };
        Kind kind = Form;
        int nType = 0;
        int nInstance = 0;
        int nShareId = 0;
        QByteArray bytes;
        bool operator==(const KeptRecord& o) const
        {
            return kind == o.kind && nType == o.nType && nInstance == o.nInstance && nShareId == o.nShareId
                   && bytes == o.bytes;
        }
    };
    const std::vector<KeptRecord>& keptRecords() const { return m_KeptRecords; }

    // A Schedule 3 share row that an application of delivered tax data added: its index among
    // the extra rows and the description it was given, by which it is known again.
    struct AutoFilledRow {
        int index = 0;
        CString name;
        bool operator==(const AutoFilledRow& o) const { return index == o.index && name == o.name; }
    };
    const std::vector<AutoFilledRow>& autoFilledRows() const { return m_autoFilledRows; }

    // What the return file keeps of the person.
    double m_dUnusedMovingExp = 0.0;  // carried moving expenses, from a moving-expenses form read
    CMultiProvsTaxMgr m_TaxMgr;
    int m_nProvince = 0;
    unsigned int m_nFileVersion;
    int m_nTaxYear = 0;
    int m_nPrintMark = kDefaultPrintMark;
    int m_nNextId = kFirstInstanceId;
    CReservedArea m_ReservedArea;

private:
    // What one CalculateStage call keeps from its start to its end.
    struct StageContext;
    int calcStageStart(StageContext& c);
    int calcStage0(StageContext& c, bool fromInterviewData, int triggerType);
    int calcStage1(StageContext& c, bool fromInterviewData, int triggerType);
    int calcStage2(StageContext& c);
    int calcStage3(StageContext& c);
    int calcStage4(StageContext& c);
    int calcStage5(StageContext& c);
    int calcStage6(StageContext& c);
    // The pension plan the slips say the person contributes to: 0 none, 1 the Canada plan
    // (Schedule 8), 2 the Quebec plan (RC381). Set in stage 1, read by stages 2 and 6.
    int m_nPensionPlanKind = 0;

    // Offers the object to the province managers, deletes it when none takes it.
    void disposeForm(CTaxData_Form* form, bool listed);
    void freeFormEntries();
    void freeSlipEntries();
    void freeNoteEntries();
    void freeWizardEntries();
    TaxFormEntry* takeFormEntry(const CTaxData_Form* form);
    // Removes the forms, kept records and provincial questions of that province and unloads
    // its plug-in; whether the person had provincial questions.
    bool dropProvince(int code);
    bool readFormEntry(unsigned int version, const CString& text, MyDataStream& ar, bool& firstSummarySeen);
    bool readSlipEntry(unsigned int version, const CString& text, MyDataStream& ar);
    bool readNoteEntry(unsigned int version, const CString& text, MyDataStream& ar);
    void writeKept(KeptRecord::Kind kind, MyDataStream& ar) const;
    int keptCount(KeptRecord::Kind kind) const;
    void keepNextIdAboveInstances();
    // The auto-fill marks of forms, slips and share rows, kept in the person's extra-block area
    // (IndividualTaxData_Delivered.cpp); an empty block when nothing is marked.
    QByteArray autoFillMarksBlock() const;
    void readAutoFillMarks(const QByteArray& block);
    // Takes away the share rows the last application added.
    void removeAutoFilledRows();

    std::list<TaxFormEntry*> m_FormList;
    std::list<TaxFormEntry*> m_SlipList;
    std::list<TaxDataEntry*> m_NoteList;
    std::list<TaxDataEntry*> m_WizardList;
    std::vector<KeptRecord> m_KeptRecords;
    std::vector<AutoFilledRow> m_autoFilledRows;
    CString m_strPassword;  // the stored hash text; empty: not protected
    DependantInfoStruct* m_pDepInfo;
    bool m_bCoupled = false;
};
