#pragma once
#include "CString.h"
#include "DependantInfoStruct.h"
#include "FormkitTemplates.h"
#include "ReturnViewSettings.h"
#include <QString>
#include <list>
#include <map>

class CTaxData_Form;
class DataShareAmtDlg;
class IndividualTaxData;
class MyDataStream;
class QComboBox;
struct DataNewReturnBasic;
struct PriorYearImportOptions;
struct TaxFormEntry;
struct ValidationGroup;
class DataAFR;
class QTextStream;
class TDDTaxDataOnePerson;

// One open return: the taxpayer (person 1), the spouse or common-law partner (person 2, empty
// unless the return is coupled), the dependants both share, the view settings and the person
// the user works on. The return tab, its dialogs and the application reach a return only
// through this object.
class ReturnFileData {
public:
    // Results of reading and writing a return file.
    static constexpr int kDone = 0;
    static constexpr int kFileNotOpened = 107;
    static constexpr int kFileNotSaved = 108;
    static constexpr int kDamagedOrNewer = 111;
    static constexpr int kPasswordRefused = 112;
    static constexpr int kNotThisEdition = 119;
    static constexpr int kTaxpayerUnreadable = -1;

    static constexpr int kPerson1 = -2;
    static constexpr int kPerson2 = -1;

    // perFormProvince: 1 for a return made by the new-return wizard, 0 for one read from a file.
    explicit ReturnFileData(int perFormProvince);
    ~ReturnFileData();
    ReturnFileData(const ReturnFileData&) = delete;

    void FreeData();
    ReturnFileData& operator=(const ReturnFileData& other);
    bool CopyFieldValues(const ReturnFileData& other);
    // Whether this return differs from the saved one, the dependants included.
    bool IsChanged(const ReturnFileData& saved) const;

    // Persons and selection.
    IndividualTaxData* GetTaxDataByIndex(int index) const;
    IndividualTaxData* GetTaxData(int index) const { return GetTaxDataByIndex(index); }
    // Puts person into the slot of index (kPerson1 or kPerson2) and hands back the person the
    // slot held, which the caller then owns; null, with nothing changed, for another index or
    // no person. The person should share this return's dependants (see NewPerson).
    IndividualTaxData* ReplacePerson(int index, IndividualTaxData* person);
    // An empty person of this return, sharing its dependants; the caller owns it.
    IndividualTaxData* NewPerson();
    int SetCurrentIndex(int index);
    int GetCurrentIndex() const { return m_nCurrentIndex; }
    IndividualTaxData* GetCurrentTaxData() const;
    IndividualTaxData* GetPartnerTaxData() const;
    bool IsCoupled() const;
    int GetPerFormProvince() const { return m_nPerFormProvince; }
    DependantInfoStruct& Dependants() { return m_DepInfo; }
    ReturnViewSettings& Settings() { return m_Settings; }

    // Operations on the current person.
    bool HasForm(int type) const;
    int GetFormCount(int type) const;
    CTaxData_Form* GetCurrentForm(int type, int instance, bool create);
    TaxFormEntry* FindCurrentFormEntry(int type, int instance, bool create);
    TaxFormEntry* AddForm(int type, int instance, bool addToList, int shareId, bool initFromReturn);
    TaxFormEntry* AddSlip(int type, int instance, int shareId);
    void AddNote(int type);
    void RemoveNote(CTaxData_Form* note);
    void RemoveSlip(CTaxData_Form* slip);
    void RemoveForm(CTaxData_Form* form, bool withRelated);
    int FindRelatedForm1(int type);
    CString GetSummaryText() const;
    bool GetInfoText(int item, CString& out) const;
    bool GetInfoValue(int item, int& out) const;
    bool SetInfoValue(int item, int flag, double value);
    bool SetInfoString(int item, const CString& text);
    CString GetFileNameBase() const;
    void SetFilingConfirmation(int formType, int status, const QString& text);
    void GetLoadedProvinces(std::list<int>& codes) const;
    // Electronic filing of the current person.
    int CheckNetfileEligibility(unsigned char mode, std::list<CString>& messages);
    int CheckReFileEligibility(unsigned char mode, std::list<CString>& messages);
    void BuildNetfileXml(QString& doc, unsigned char mode);
    void FillEfileKeyMap(TemplateKeyMap& keys, int mode);
    // The form filings of the current person (see IndividualTaxData).
    int BuildT1135Xml(QString& doc);
    int BuildT1013Xml(CString& doc);
    int GetT185PadXMLContent(CString& xml, CString& info);
    int ValidateT1013(unsigned char mode, std::list<ValidationGroup>& groups);
    int ValidateT1135(unsigned char mode, std::list<ValidationGroup>& groups);
    int ValidateT185PAD(unsigned char mode, std::list<ValidationGroup>& groups);

    // The pair and the family.
    // Person 2 becomes a copy of the other return's person 1 and both are marked coupled, with
    // the marital statuses of their T1 forms made to agree. False, with nothing changed, for
    // this return itself.
    bool CoupleWith(ReturnFileData& other);
    // Moves the current person, or both persons of a coupled return, to newCode. The taxpayer
    // always keeps a non-resident jurisdiction (a return file refuses any other): a move that
    // would give person 1 a province or territory changes nothing and gives false.
    bool ChangeProvince(int oldCode, int newCode, bool both);
    // Whether ChangeProvince(.., newCode, both) would give person 1 a province or territory.
    bool WouldMovePerson1IntoProvince(int newCode, bool both) const;
    void GetPersonNames(CString& name1, CString& name2) const;
    void GetRefundBalanceTexts(CString& text1, CString& text2, CString& family) const;
    int FillPersonComboBox(QComboBox* combo, bool selectSpouse);
    QString GetDefaultFileName() const;
    void GetFamilyResult(double& result1, double& result2, double& total) const;
    void GetFilingStatusText(QString& text) const;
    CString GetFamilySummaryLine() const;
    bool IsFormShared(CTaxData_Form* form) const;
    void ShareForm(CTaxData_Form* form);
    void UnshareForm(CTaxData_Form* form);
    bool IsSlipShared(CTaxData_Form* slip) const;
    void ShareSlip(CTaxData_Form* slip);
    void UnshareSlip(CTaxData_Form* slip);
    bool SyncWithSpouseMailingAddr();
    void FillPreparerInfo();

    // A new return from the wizard's answers; 0, or -1 when the taxpayer cannot be set up.
    int InitNewReturn(const DataNewReturnBasic& answers);
    // The whole-return calculation: two passes of the stages 0 to 6 of each person with the
    // spouse exchange after each stage, then each person's summary. changed: the edited
    // form, slip or interview data (null when none); its twin in the spouse's return is
    // brought up to date first. The sum of the stage results (non-zero: a form list changed);
    // 0 for a section 216 return.
    int Calculate(int changedKind, CTaxData_Form* changed);
    // Moves amounts between the two persons after one stage; nothing for a single return.
    void ExchangeSpouseData(int stage);

    // The return-pair optimisation, for a working copy of a coupled return only: divides the
    // shareable interest, capital gains and donations and the T1032 pension split between the
    // persons so that the family result (both lines 48300 added) is as low as the search
    // finds. Nothing for a return that is not coupled or lacks a T1 on either side.
    void ApplyOptimizedSplit(const DataShareAmtDlg& amounts);
    // Tries pension splits in [0, maximum) on both T1032 forms; split: the starting amount in,
    // the best amount out. Both forms are left at the last amount tried.
    void SearchPensionSplit(double maximum, double& split);
    // Tries person 1's donation adjustment in [lower, upper), person 2 getting joint minus
    // it; amount: the starting adjustment in, the best out. Both Schedule 9 forms are left at
    // the last pair tried.
    void SearchDonationSplit(double lower, double upper, double joint, double& amount);

    // Validation of person 1, or of person 2 when secondPerson is set and the return is coupled:
    // the person's name ("first last") into name and the groups of messages into groups
    // (flags: the ValidationModes bits). The number of groups; 0 with nothing done for a
    // second person of a single return. Changes nothing in the return.
    int ValidatePerson(unsigned char flags, std::list<ValidationGroup>& groups, QString& name, bool secondPerson);
    // Whether the couple's (or the single person's) income suggests Schedule 6; false when the
    // current person has it.
    bool ShouldSuggestSch6() const;
    // The questions before a return is filed: the return's own, then the current person's
    // (mode: the ValidationModes bits). False at the first No. dcnConfirmed: the unique
    // document control number was confirmed already.
    bool CheckBeforeFiling(int mode, bool dcnConfirmed);
    // The current person's slip summary (HTML); 0.
    int WriteSlipSummary(QTextStream& out);
    // The current person takes the delivered tax data, then the return is calculated; 0.
    int ApplyAutoFillData(TDDTaxDataOnePerson& data, DataAFR& choices);

    // The return file. Serialize: 0, or 111, 112, 119, -1 when loading; 0 or -1 when storing.
    int Serialize(unsigned char edition, MyDataStream& ar);
    int SerializeSettings(unsigned char edition, MyDataStream& ar);
    // Reads a return file into this (fresh) return: the Serialize result, or 107 when the
    // file cannot be opened.
    int OpenFile(const QString& path, unsigned char edition);
    // Writes the return to path; the file on disk is replaced only when the whole return
    // was written. 0, -1 (a taxpayer without a jurisdiction) or 108 (not written).
    int SaveFile(const QString& path, unsigned char edition);
    // Rolls a return just read from a prior-year file into this year's return.
    void ImportPriorYearData(const PriorYearImportOptions& options);

private:
    static CString formatResultText(const CString& name, double amount);
    void setCouplingMarks();

    const int m_nPerFormProvince;
    ReturnViewSettings m_Settings;
    DependantInfoStruct m_DepInfo;
    IndividualTaxData* m_pPerson1;
    IndividualTaxData* m_pPerson2;
    int m_nCurrentIndex = kPerson1;
};

// Opens and reads a return file into a new return (the caller owns it; null only when the
// file cannot be opened). error: the reader's result, 107 when not opened.
ReturnFileData* ReadReturnFile(const QString& path, int& error);
