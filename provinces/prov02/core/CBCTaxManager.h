#pragma once
#include "CProvincialTaxManager.h"
#include "ProvincialTaxHelpers.h"

class CTaxData_BCFIN_542;
class CTaxData_BC_T1014;
class CTaxData_BC_T1014_1;
class CTaxData_T1231;
class CWizData_BC;
class TaxData_BC_Credit;
class TaxData_BC_Sch11;
class TaxData_BC_Sch12;
class TaxData_BC_Sch2;
class TaxData_BC_Tax;
class TaxData_T1014_2;
class TaxData_T1356;

// The British Columbia tax manager (province code 2): makes and frees the British Columbia
// forms, feeds them from the return form and the federal forms at the calculation stages,
// hands the British Columbia tax and credits to lines 42800 and 47900, exchanges amounts with
// the spouse's manager, fills the summary's and the T2203's British Columbia lines and checks
// the British Columbia claims against the federal ones.
//
// The form references do not own the forms: the person's form list does, and a form is deleted
// here only when the program offers it to FreeFormData. Every hook tests for the forms it
// reads: without BC428 there is no British Columbia tax, without BC479 no credit.
class CBCTaxManager : public CProvincialTaxManager {
public:
    CBCTaxManager();
    ~CBCTaxManager() override;

    // Forms and interview data.
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM formId) override;
    CTaxData_Form* NewWizardData() override;
    bool FreeWizardData() override;
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;
    void initTaxStairs() override;

    // Calculation.
    void CalcLoggingCredit(TaxData_T1New* t1) override;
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

    // Amounts by key, for the program and for the spouse's manager.
    bool getProvAmountClaimed(int key, double& out) override;
    bool getProvAmountClaimed(int key, int& out) override;
    using CProvincialTaxManager::getProvAmountClaimed;
    bool setProvAmountClaimed(int key, double amount) override;

    // Validation.
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager) override;
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages) override;

    // The British Columbia forms the manager works on; null when the person has none.
    TaxData_BC_Tax* getBCTax() const { return m_pBCTax; }
    TaxData_BC_Credit* getBCCredit() const { return m_pBCCredit; }
    TaxData_BC_Sch2* getBCSch2() const { return m_pBCSch2; }
    TaxData_BC_Sch11* getBCSch11() const { return m_pBCSch11; }
    TaxData_BC_Sch12* getBCSch12() const { return m_pBCSch12; }
    CTaxData_T1231* getT1231() const { return m_pT1231; }
    TaxData_T1356* getT1356() const { return m_pT1356; }
    CTaxData_BCFIN_542* getFIN542() const { return m_pBCFIN542; }
    CTaxData_BC_T1014* getT1014() const { return m_pBCT1014; }
    CTaxData_BC_T1014_1* getT1014_1() const { return m_pBCT1014_1; }
    TaxData_T1014_2* getT1014_2() const { return m_pT1014_2; }
    CWizData_BC* getWizardData() const { return m_pWizData; }

    // The adoption amount two spouses may claim together for one child.
    static constexpr double kAdoptionLimitPerChild = 19580.0;

private:
    void fillT2203Column(TaxData_T2203& t2203, TaxData_Sch5* sch5) const;

    TaxData_BC_Tax* m_pBCTax = nullptr;
    TaxData_BC_Credit* m_pBCCredit = nullptr;
    TaxData_BC_Sch2* m_pBCSch2 = nullptr;
    TaxData_BC_Sch11* m_pBCSch11 = nullptr;
    TaxData_BC_Sch12* m_pBCSch12 = nullptr;
    CTaxData_T1231* m_pT1231 = nullptr;
    TaxData_T1356* m_pT1356 = nullptr;
    CTaxData_BCFIN_542* m_pBCFIN542 = nullptr;
    CTaxData_BC_T1014* m_pBCT1014 = nullptr;
    CTaxData_BC_T1014_1* m_pBCT1014_1 = nullptr;
    TaxData_T1014_2* m_pT1014_2 = nullptr;
    CWizData_BC* m_pWizData = nullptr;
};
