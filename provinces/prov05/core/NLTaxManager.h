#pragma once
#include "CProvincialTaxManager.h"

class CTaxData_T1129;
class CTaxData_T1272;
class CWizData_NL;
class TaxData_NL_Credit;
class TaxData_NL_Sch11;
class TaxData_NL_Sch2;
class TaxData_NL_Tax;
class TaxData_T1297;

// The Newfoundland and Labrador tax manager (province code 5): makes and frees the province's
// forms, feeds NL428 and its schedules from the return form and the federal forms at the
// calculation stages, hands the tax to line 42800 and the NL479 credits to line 47900, exchanges
// the Schedule 2 amounts and the unused low-income tax reduction with the spouse's manager, fills
// the summary's and the T2203's lines and checks the claims.
//
// The form references do not own the forms: the person's form list does. Every hook tests for
// the forms it reads: without NL428 there is no Newfoundland and Labrador tax, without NL479 no
// credit.
class NLTaxManager : public CProvincialTaxManager {
public:
    NLTaxManager();
    ~NLTaxManager() override;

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

    bool getProvAmountClaimed(int key, double& out) override;
    using CProvincialTaxManager::getProvAmountClaimed;
    bool setProvAmountClaimed(int key, double amount) override;

    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager) override;
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages) override;

    // The amount codes this manager answers beyond the common ones.
    enum : int {
        kKeyFirefighter = 5830,
        kKeySearchRescue = 58316,
        kKeyChildCare = 58320,
        kKeyUnusedLowIncomeReduction = 618609,
        kKeyPhysicalActivity = 62000
    };

    TaxData_NL_Tax* getNLTax() const { return m_pNLTax; }
    TaxData_NL_Credit* getNLCredit() const { return m_pNLCredit; }
    TaxData_NL_Sch2* getNLSch2() const { return m_pNLSch2; }
    TaxData_NL_Sch11* getNLSch11() const { return m_pNLSch11; }
    CTaxData_T1129* getT1129() const { return m_pT1129; }
    CTaxData_T1272* getT1272() const { return m_pT1272; }
    TaxData_T1297* getT1297() const { return m_pT1297; }
    CWizData_NL* getWizardData() const { return m_pWizData; }

private:
    TaxData_NL_Tax* m_pNLTax = nullptr;
    TaxData_NL_Credit* m_pNLCredit = nullptr;
    TaxData_NL_Sch2* m_pNLSch2 = nullptr;
    TaxData_NL_Sch11* m_pNLSch11 = nullptr;
    CTaxData_T1129* m_pT1129 = nullptr;
    CTaxData_T1272* m_pT1272 = nullptr;
    TaxData_T1297* m_pT1297 = nullptr;
    CWizData_NL* m_pWizData = nullptr;
};
