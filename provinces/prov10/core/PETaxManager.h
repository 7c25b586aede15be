#pragma once
#include "CProvincialTaxManager.h"
#include "ProvincialTaxHelpers.h"

class CWizData_PE;
class TaxData_PE_Sch11;
class TaxData_PE_Sch2;
class TaxData_PE_Tax;

// The Prince Edward Island tax manager (province code 10): makes and frees the Island's forms,
// feeds PE428 and its schedules from the return form and the federal forms at the calculation
// stages, hands the tax to line 42800 and the volunteer firefighter credit to line 47900,
// exchanges amounts with the spouse's manager and fills the summary's and the T2203's lines.
//
// The form references do not own the forms: the person's form list does. Every hook tests for
// the forms it reads: without PE428 there is no Island tax.
class PETaxManager : public CProvincialTaxManager {
public:
    PETaxManager();
    ~PETaxManager() override;

    // Keys the Island answers besides the common ones.
    static constexpr int kKeyLivesInProvince = 580000;
    static constexpr int kKeyClaimsLowIncomeReduction = 634201;
    static constexpr int kKeyUnusedLowIncomeReduction = 634209;

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void SyncDepSelToSch1(int lineCode, TaxData_T1New* t1) override;
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM formId) override;
    CTaxData_Form* NewWizardData() override;
    bool FreeWizardData() override;
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;
    void initTaxStairs() override;

    void ExchangeDataBeforeCalc(bool fromInterview, int editedFormId, TaxData_T1New* t1) override;
    void CalcProvTax_BeforeExchData(TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch3* sch3, TaxData_WS_D1* wsD1,
                                    TaxData_Sch5* sch5, TaxData_Sch9* sch9, TaxData_Sch11* sch11,
                                    TaxData_T1206New* t1206, const std::list<TaxData_T2209_2036*>& t2209s,
                                    TaxData_T691New* t691, CTaxData_T1219* t1219) override;
    void CalcProvTax_AfterExchData(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch2* sch2, TaxData_Sch3* sch3,
                                   TaxData_Sch9* sch9, TaxData_T1206New* t1206,
                                   const std::list<TaxData_T2209_2036*>& t2209s, TaxData_T691New* t691,
                                   CTaxData_T1219* t1219, TaxData_T2017New* t2017) override;
    void CalcProvCredit(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                        const std::list<TaxData_T2209_2036*>& t2209s) override;
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager) override;
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* spouseManager) override;
    void UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                         TaxData_Sch9* sch9) override;
    bool IsNonRefTaxCreditAllUsed() override;
    int IsEligibleForElectronicFile() override;

    bool getProvAmountClaimed(int key, double& out) override;
    bool getProvAmountClaimed(int key, int& out) override;
    using CProvincialTaxManager::getProvAmountClaimed;
    bool setProvAmountClaimed(int key, double amount) override;

    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager) override;
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages) override;

    TaxData_PE_Tax* getPETax() const { return m_peTax; }
    TaxData_PE_Sch2* getPESch2() const { return m_peSch2; }
    TaxData_PE_Sch11* getPESch11() const { return m_peSch11; }
    CWizData_PE* getWizardData() const { return m_wizData; }

private:
    TaxData_PE_Tax* m_peTax = nullptr;
    TaxData_PE_Sch2* m_peSch2 = nullptr;
    TaxData_PE_Sch11* m_peSch11 = nullptr;
    CWizData_PE* m_wizData = nullptr;
};
