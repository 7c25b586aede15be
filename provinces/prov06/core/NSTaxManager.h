#pragma once
#include "CProvincialTaxManager.h"

class CWizData_NS;
class TaxData_NS_Credit;
class TaxData_NS_Sch11;
class TaxData_NS_Sch2;
class TaxData_NS_Tax;
class TaxData_T1285New;

// The Nova Scotia tax manager (province code 6): makes and frees the province's forms, feeds
// NS428 and its schedules from the return form and the federal forms at the calculation stages,
// hands the Nova Scotia tax left to the federal forms T225 and T224 and takes their credits
// back, hands the tax to line 42800 and the NS479 credits to line 47900, exchanges the Schedule 2
// amounts with the spouse's manager, fills the summary's and the T2203's lines and checks the
// claims (only one spouse claims the low-income tax reduction).
//
// The form references do not own the forms: the person's form list does. Every hook tests for
// the forms it reads: without NS428 there is no Nova Scotia tax, without NS479 no credit.
class NSTaxManager : public CProvincialTaxManager {
public:
    NSTaxManager();
    ~NSTaxManager() override;

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void SyncDepInfo(int index, DependantInfoStruct* deps) override;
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
    bool beforeCalcFormData(int formId, CTaxData_Form* form) override;
    bool afterCalcFormData(int formId, CTaxData_Form* form) override;
    void CalcProvCredit(TaxData_T1New* t1, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                        const std::list<TaxData_T2209_2036*>& t2209s) override;
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* spouseManager) override;
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager) override;
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager* spouseManager) override;
    void UpdateT1KST2203(TaxData_T1KSNew* summary, TaxData_T2203* t2203, TaxData_Sch5* sch5,
                         TaxData_Sch9* sch9) override;
    bool IsNonRefTaxCreditAllUsed() override;

    bool getProvAmountClaimed(int key, double& out) override;
    bool getProvAmountClaimed(int key, int& out) override;
    using CProvincialTaxManager::getProvAmountClaimed;
    bool setProvAmountClaimed(int key, double amount) override;

    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager) override;
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages) override;

    // Whether the low-income tax reduction is claimed (int answer, 1 or 0).
    static constexpr int kKeyClaimsLowIncomeReduction = 619501;
    static constexpr int kFormT224 = 173;
    static constexpr int kFormT225 = 174;

    TaxData_NS_Tax* getNSTax() const { return m_pNSTax; }
    TaxData_NS_Credit* getNSCredit() const { return m_pNSCredit; }
    TaxData_NS_Sch2* getNSSch2() const { return m_pNSSch2; }
    TaxData_NS_Sch11* getNSSch11() const { return m_pNSSch11; }
    TaxData_T1285New* getT1285() const { return m_pT1285; }
    CWizData_NS* getWizardData() const { return m_pWizData; }

private:
    TaxData_NS_Tax* m_pNSTax = nullptr;
    TaxData_NS_Credit* m_pNSCredit = nullptr;
    TaxData_NS_Sch2* m_pNSSch2 = nullptr;
    TaxData_NS_Sch11* m_pNSSch11 = nullptr;
    TaxData_T1285New* m_pT1285 = nullptr;
    CWizData_NS* m_pWizData = nullptr;
};
