#pragma once
#include "CProvincialTaxManager.h"

class CWizData_NB;
class TaxData_NB_Sch11;
class TaxData_NB_Sch12;
class TaxData_NB_Sch2;
class TaxData_NB_Tax;
class TaxData_T1258New;

// The New Brunswick tax manager (province code 4): makes and frees the province's forms, feeds
// NB428 and its schedules from the return form and the federal forms at the calculation stages,
// hands the tax to line 42800 and the Schedule 12 credit to line 47900, exchanges the Schedule 2
// amounts and the unused low-income tax reduction with the spouse's manager, fills the summary's
// and the T2203's lines and checks the claims.
//
// The form references do not own the forms: the person's form list does. Every hook tests for
// the forms it reads: without NB428 there is no New Brunswick tax.
class NBTaxManager : public CProvincialTaxManager {
public:
    NBTaxManager();
    ~NBTaxManager() override;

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

    // The unused low-income reduction (double) and whether it is claimed (int, 1 or 0).
    static constexpr int kKeyUnusedLowIncomeReduction = 615609;
    static constexpr int kKeyClaimsLowIncomeReduction = 615701;

    TaxData_NB_Tax* getNBTax() const { return m_pNBTax; }
    TaxData_NB_Sch2* getNBSch2() const { return m_pNBSch2; }
    TaxData_NB_Sch11* getNBSch11() const { return m_pNBSch11; }
    TaxData_NB_Sch12* getNBSch12() const { return m_pNBSch12; }
    TaxData_T1258New* getT1258() const { return m_pT1258; }
    CWizData_NB* getWizardData() const { return m_pWizData; }

private:
    TaxData_NB_Tax* m_pNBTax = nullptr;
    TaxData_NB_Sch2* m_pNBSch2 = nullptr;
    TaxData_NB_Sch11* m_pNBSch11 = nullptr;
    TaxData_NB_Sch12* m_pNBSch12 = nullptr;
    TaxData_T1258New* m_pT1258 = nullptr;
    CWizData_NB* m_pWizData = nullptr;
};
