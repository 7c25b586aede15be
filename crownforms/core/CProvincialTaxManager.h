#pragma once
#include "CString.h"
#include "FormkitTypes.h"
#include "ProvincialFormSlots.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"
#include <list>

class BaseTaxPage;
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

// The contract between the program and a province plug-in. Each plug-in derives one manager
// from this class and exports GetTaxManager to create it. Every hook has a neutral default, so
// that a plug-in overrides only what its province needs.
//
// The virtual operations are the plug-in interface: their order and parameter lists must not
// change, or plug-ins built against another order call the wrong hook.
class CProvincialTaxManager {
public:
    explicit CProvincialTaxManager(ENUMTYPE_PROVINCE province);
    virtual ~CProvincialTaxManager();

    CProvincialTaxManager(const CProvincialTaxManager&) = delete;
    CProvincialTaxManager& operator=(const CProvincialTaxManager&) = delete;

    virtual ENUMTYPE_PROVINCE getProvince();
    virtual void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5);
    virtual void SyncDepInfo(int index, DependantInfoStruct* deps);
    virtual void SyncDepSelToSch1(int index, TaxData_T1New* t1);
    // With keepAsOwn true the manager also keeps the new form as its own. By default the forms of
    // the manager's slot table (m_formSlots); none without slots.
    virtual CTaxData_Form* NewFormData(ENUMTYPE_FORM formId, bool keepAsOwn);
    // True: the form was the manager's and the manager deleted it; the caller must not.
    virtual bool FreeFormData(CTaxData_Form* form, bool dropOwn);
    virtual int ActivateForm(ENUMTYPE_FORM formId, unsigned int* pageIndex, std::list<BaseTaxPage*>& pages);
    // The provincial twin of a federal form id and back; 0 when there is none.
    virtual ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM formId);
    virtual CTaxData_Form* NewWizardData();
    virtual bool FreeWizardData();
    virtual void ReadDataFromWizards();
    virtual void WriteDataToWizards();
    // Fills the bracket table; called from setDepInfo.
    virtual void initTaxStairs();
    virtual double CalcSpouseTaxIncForS2(double spouseTaxableIncome, double& out);
    virtual bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5* sch5, double amount);
    virtual void CalcLoggingCredit(TaxData_T1New* t1);
    virtual void CalcProvCredit(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                const std::list<TaxData_T2209_2036*>& t2209s);
    virtual void ExchangeDataBeforeCalc(bool coupled, int person, TaxData_T1New* t1);
    virtual void CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                            TaxData_WS_D1* wsD1, TaxData_Sch5* sch5, TaxData_Sch9* sch9,
                                            TaxData_Sch11* sch11, TaxData_T1206New* t1206,
                                            const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                            CTaxData_T1219* t1219);
    virtual void CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2,
                                           TaxData_Sch3* sch3, TaxData_Sch9* sch9, TaxData_T1206New* t1206,
                                           const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                           CTaxData_T1219* t1219, TaxData_T2017New* t2017);
    virtual bool beforeCalcFormData(int formId, CTaxData_Form* form);
    virtual bool afterCalcFormData(int formId, CTaxData_Form* form);
    virtual void CalcBenefit(bool coupled, TaxData_T1New* t1, TaxData_T1KSNew* summary);
    virtual void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* spouseManager);
    virtual void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager);
    virtual void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* spouseManager);
    virtual int IsEligibleForElectronicFile();
    // Provincial amounts by the plug-in's own keys; the base knows no key and leaves out untouched.
    virtual bool getProvAmountClaimed(int key, double& out);
    virtual bool getProvAmountClaimed(int key, int& out);
    virtual bool getProvAmountClaimed(int key, CString& out);
    virtual bool setProvAmountClaimed(int key, double amount);
    virtual void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                          TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206);
    virtual void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager);
    virtual bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages);
    virtual void UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                                 TaxData_Sch9* sch9);
    // Appends the bracket thresholds of the province.
    virtual void GetIncomeThresholds(std::list<double>& thresholds);
    virtual bool IsNonRefTaxCreditAllUsed();

    // The return's dependant table (shared, not owned); the bracket table is filled here.
    void setDepInfo(DependantInfoStruct* deps);
    // The person's forms for the coming calculation pass (not owned).
    void setTaxFormInfo(TaxData_T1New* t1, TaxData_Sch5* sch5);

    TaxData_T1New* getTaxForm() const { return m_pT1; }
    TaxData_Sch5* getSch5() const { return m_pSch5; }
    DependantInfoStruct* getDepInfo() const { return m_pDepInfo; }
    const STRUCT_TAX_STAIRS_JURISDICTION& getTaxStairs() const { return m_taxStairs; }

protected:
    TaxData_T1New* m_pT1 = nullptr;
    TaxData_Sch5* m_pSch5 = nullptr;
    ENUMTYPE_PROVINCE m_province;
    STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    DependantInfoStruct* m_pDepInfo = nullptr;
    // The forms the manager makes by id, each with the manager's reference to its own copy.
    ProvincialFormSlots m_formSlots;
};

// The factory every plug-in exports with C linkage under the name "GetTaxManager".
typedef CProvincialTaxManager* (*GetTaxManagerFunc)();
