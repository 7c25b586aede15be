#pragma once
#include "CString.h"
#include "FormkitTypes.h"
#include <QString>
#include <list>
#include <map>

class BaseTaxPage;
class CProvincialTaxManager;
class CTaxData_Form;
class CTaxData_T1219;
class DependantInfoStruct;
class TaxData_Sch11;
class TaxData_Sch2;
class TaxData_Sch3;
class TaxData_Sch5;
class TaxData_Sch9;
class TaxData_T1206New;
class TaxData_T1KSNew;
class TaxData_T1New;
class TaxData_T2017New;
class TaxData_T2203;
class TaxData_T2209_2036;
class TaxData_T691New;
class TaxData_WS_D1;

// One person's set of province plug-ins: a manager and its library per province code 0 to
// 13, loaded on demand, and the dispatch of every manager hook. "Every" hooks go to each
// loaded manager in ascending code order, "first" hooks to the lowest code, "current" hooks
// to the manager of the person's province.
//
// Plug-ins load only from the program's folder or from the configured plug-in folder, never
// through the system's library search. A plug-in is loaded once for the process: every later
// set (the next return, the next file of a batch) makes its manager with the factory already
// resolved, and the library stays after its last set lets go, until ReleaseUnusedPlugins.
// A set keeps its manager while forms or interview data it made still live.
class CMultiProvsTaxMgr {
public:
    static constexpr int kSlots = 14;

    // perFormProvince: 1 for a return made by the new-return wizard, 0 for one read from a file.
    CMultiProvsTaxMgr(int perFormProvince, DependantInfoStruct* deps);
    virtual ~CMultiProvsTaxMgr();
    CMultiProvsTaxMgr(const CMultiProvsTaxMgr&) = delete;
    CMultiProvsTaxMgr& operator=(const CMultiProvsTaxMgr&) = delete;

    // The folder plug-ins are loaded from in place of the program's folder; empty: the
    // program's folder again.
    static void SetPluginFolder(const QString& folder);
    static QString PluginFolder();
    // The plug-in's file name for a code (lib<base>.so); false when the code has none.
    static bool GetProvinceLibraryName(int code, QString& fileName);

    // Drops this set's managers. False when one stayed because objects it made still live.
    bool UnloadAll();
    // Drops one province's manager; false when objects it made still live.
    bool UnloadProvince(int code);
    // Unloads the plug-in libraries no set uses any more.
    static void ReleaseUnusedPlugins();
    void SetCurrentProvince(int code) { m_nCurrentProvince = code; }
    int GetCurrentProvince() const { return m_nCurrentProvince; }
    int GetPerFormProvince() const { return m_nPerFormProvince; }
    // The manager of the code, loading its plug-in when needed; null when the code has no
    // plug-in or the plug-in cannot be used (reported to the user).
    CProvincialTaxManager* LoadProvince(int code, bool reset);
    void GetLoadedProvinces(std::list<int>& codes) const;
    CProvincialTaxManager* GetFirstManager() const;
    CProvincialTaxManager* GetManager(int code) const;
    // Objects made by the plug-in of that code that are still alive.
    int LiveObjectCount(int code) const;

    // Dispatch.
    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5);
    CTaxData_Form* NewFormData(ENUMTYPE_FORM formId, bool keepAsOwn);
    bool FreeFormData(CTaxData_Form* form, bool dropOwn);
    int ActivateForm(ENUMTYPE_FORM formId, unsigned int* pageIndex, std::list<BaseTaxPage*>& pages);
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM formId);
    CTaxData_Form* NewWizardData();
    bool FreeWizardData();
    void ReadDataFromWizards();
    void WriteDataToWizards();
    void setTaxFormInfo(TaxData_T1New* t1, TaxData_Sch5* sch5);
    void CalcLoggingCredit(TaxData_T1New* t1);
    void CalcProvCredit(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                        const std::list<TaxData_T2209_2036*>& t2209s);
    void ExchangeDataBeforeCalc(bool coupled, int person, TaxData_T1New* t1);
    void CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3* sch3, TaxData_WS_D1* wsD1,
                                    TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                                    TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>& t2209s,
                                    TaxData_T691New* t691, CTaxData_T1219* t1219);
    void CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                   TaxData_Sch9* sch9, TaxData_T1206New* t1206,
                                   const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                   CTaxData_T1219* t1219, TaxData_T2017New* t2017);
    int beforeCalcFormData(int formId, CTaxData_Form* form);
    int afterCalcFormData(int formId, CTaxData_Form* form);
    void CalcBenefit(bool coupled, TaxData_T1New* t1, TaxData_T1KSNew* summary);
    // The exchanges between this person's first manager and the spouse's. A spouse without a
    // manager (a non-resident) is represented by a manager of no province holding the spouse's
    // return form and Schedule 5, when they are given.
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CMultiProvsTaxMgr& spouse, TaxData_T1New* spouseT1 = nullptr,
                                                   TaxData_Sch5* spouseSch5 = nullptr);
    void ExchangeCoupledInfoForProvTax_MainlyS2(CMultiProvsTaxMgr& spouse, TaxData_T1New* spouseT1 = nullptr,
                                                TaxData_Sch5* spouseSch5 = nullptr);
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CMultiProvsTaxMgr& spouse,
                                                                         TaxData_T1New* spouseT1 = nullptr,
                                                                         TaxData_Sch5* spouseSch5 = nullptr);
    int IsEligibleForElectronicFile();
    bool getProvAmountClaimed(int key, double& out);
    bool getProvAmountClaimed(int key, int& out);
    bool getProvAmountClaimed(int key, CString& out);
    bool setProvAmountClaimed(int key, double amount);
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206);
    // Each manager's messages as yes/no warnings; false at the first No.
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11);
    void UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5, TaxData_Sch9* sch9);
    void GetIncomeThresholds(std::list<double>& thresholds);
    bool IsNonRefTaxCreditAllUsed();

private:
    struct LiveObject {
        int code;
        bool wizard;
    };

    CProvincialTaxManager* currentManager() const;
    // Calls exchange on this person's first manager with the spouse's first manager (only for
    // a return read from a file), or with a stand-in for a spouse without one (in every return).
    template <class Exchange>
    void exchangeWithSpouse(CMultiProvsTaxMgr& spouse, TaxData_T1New* spouseT1, TaxData_Sch5* spouseSch5,
                            Exchange exchange);
    CProvincialTaxManager* ownManager(int formId);
    // False when the plug-in stays because objects it made still live.
    bool unloadSlot(int code);
    void track(CTaxData_Form* object, int code, bool wizard);
    int codeOf(const CProvincialTaxManager* manager) const;
    static void reportUnusable(const QString& path);

    CProvincialTaxManager* m_managers[kSlots] = {};
    QString m_pluginPaths[kSlots];  // the library each manager came from
    const int m_nPerFormProvince;
    int m_nCurrentProvince = 0;
    DependantInfoStruct* m_pDepInfo;
    std::map<const CTaxData_Form*, LiveObject> m_liveObjects;
};
