#pragma once
#include "CProvincialTaxManager.h"
#include "ProvincialTaxHelpers.h"

class CTaxData_T79;
class CWizData_AB;
class TaxData_AB_Sch11;
class TaxData_AB_Sch2;
class TaxData_AB_Tax;

// The Alberta tax manager (province code 1): makes and frees the Alberta forms, feeds them
// from the return form and the federal forms at the calculation stages, hands the Alberta tax
// to line 42800 (Alberta has no refundable credit form), exchanges amounts with the spouse's
// manager, fills the summary's and the T2203's Alberta lines and checks the Alberta claims
// against the federal ones and against the spouse's.
//
// The form references do not own the forms: the person's form list does. Every hook tests for
// the forms it reads: without AB428 there is no Alberta tax.
class CABTaxManager : public CProvincialTaxManager {
public:
    CABTaxManager();
    ~CABTaxManager() override;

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
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager* spouseManager) override;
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

    TaxData_AB_Tax* getABTax() const { return m_pABTax; }
    TaxData_AB_Sch2* getABSch2() const { return m_pABSch2; }
    TaxData_AB_Sch11* getABSch11() const { return m_pABSch11; }
    CTaxData_T79* getT79() const { return m_pT79; }
    CWizData_AB* getWizardData() const { return m_pWizData; }

private:
    TaxData_AB_Tax* m_pABTax = nullptr;
    TaxData_AB_Sch2* m_pABSch2 = nullptr;
    TaxData_AB_Sch11* m_pABSch11 = nullptr;
    CTaxData_T79* m_pT79 = nullptr;
    CWizData_AB* m_pWizData = nullptr;
};
