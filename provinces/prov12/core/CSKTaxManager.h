#pragma once
#include "CProvincialTaxManager.h"
#include "ProvincialTaxHelpers.h"

class CWizData_SK;
class TaxData_SK_Credit;
class TaxData_SK_RC360;
class TaxData_SK_Sch11;
class TaxData_SK_Sch12;
class TaxData_SK_Sch2;
class TaxData_SK_Tax;
class TaxData_T1237New;
class TaxData_T1279;

// The Saskatchewan tax manager (province code 12): makes and frees the Saskatchewan forms,
// feeds them from the return form and the federal forms at the calculation stages, hands the
// Saskatchewan tax and credits to lines 42800 and 47900, exchanges amounts with the spouse's
// manager, fills the summary's and the T2203's Saskatchewan lines and checks the Saskatchewan
// claims against the federal ones and against the spouse's.
//
// The form references do not own the forms: the person's form list does. Every hook tests for
// the forms it reads: without SK428 there is no Saskatchewan tax, without SK479 no credit.
class CSKTaxManager : public CProvincialTaxManager {
public:
    CSKTaxManager();
    ~CSKTaxManager() override;

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void SyncDepInfo(int formId, DependantInfoStruct* deps) override;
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

    TaxData_SK_Tax* getSKTax() const { return m_pSKTax; }
    TaxData_SK_Credit* getSKCredit() const { return m_pSKCredit; }
    TaxData_SK_Sch2* getSKSch2() const { return m_pSKSch2; }
    TaxData_SK_Sch11* getSKSch11() const { return m_pSKSch11; }
    TaxData_SK_Sch12* getSKSch12() const { return m_pSKSch12; }
    TaxData_T1279* getT1279() const { return m_pT1279; }
    TaxData_T1237New* getT1237() const { return m_pT1237; }
    TaxData_SK_RC360* getRC360() const { return m_pRC360; }
    CWizData_SK* getWizardData() const { return m_pWizData; }

    // Amount codes only Saskatchewan answers: the number of dependent children (line 58209),
    // the home renovation expenses (58340) and the largest home renovation claim of the person.
    static constexpr int kKeyChildren = 5821;
    static constexpr int kKeySeniorSupplement = 5822;
    static constexpr int kKeyChildrenCount = 58209;
    static constexpr int kKeyHomeRenovation = 58340;
    static constexpr int kKeyHomeRenovationLimit = 583400;

private:
    TaxData_SK_Tax* m_pSKTax = nullptr;
    TaxData_SK_Credit* m_pSKCredit = nullptr;
    TaxData_SK_Sch2* m_pSKSch2 = nullptr;
    TaxData_SK_Sch11* m_pSKSch11 = nullptr;
    TaxData_SK_Sch12* m_pSKSch12 = nullptr;
    TaxData_T1279* m_pT1279 = nullptr;
    TaxData_T1237New* m_pT1237 = nullptr;
    TaxData_SK_RC360* m_pRC360 = nullptr;
    CWizData_SK* m_pWizData = nullptr;
};
