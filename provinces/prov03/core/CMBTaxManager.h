#pragma once
#include "CProvincialTaxManager.h"
#include "ProvincialTaxHelpers.h"

class CTaxData_T1299;
class CTaxData_T4164;
class CWizData_MB;
class TaxData_MB_428A;
class TaxData_MB_Credit;
class TaxData_MB_Sch11;
class TaxData_MB_Sch2;
class TaxData_MB_Tax;
class TaxData_T1005;
class TaxData_T1241New;
class TaxData_T1256New;
class TaxData_T1256_1;
class TaxData_T1256_2;
class TaxData_T1294;

// The Manitoba tax manager (province code 3): makes and frees the Manitoba forms, feeds them
// from the return form and the federal forms at the calculation stages, hands the Manitoba tax
// and credits to lines 42800 and 47900, exchanges amounts with the spouse's manager, fills the
// summary's and the T2203's Manitoba lines and checks the Manitoba claims against the federal
// ones.
//
// The form references do not own the forms: the person's form list does, and a form is deleted
// here only when the program offers it to FreeFormData. Every hook tests for the forms it
// reads: a return whose MB428, MB428-A or MB479 was removed gets no Manitoba amount from the
// missing form and never a fault.
class CMBTaxManager : public CProvincialTaxManager {
public:
    CMBTaxManager();
    ~CMBTaxManager() override;

    // Forms and interview data.
    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void SyncDepSelToSch1(int line, TaxData_T1New* t1) override;
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM formId) override;
    CTaxData_Form* NewWizardData() override;
    bool FreeWizardData() override;
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;
    void initTaxStairs() override;

    // Calculation.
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

    // Amounts by key, for the program and for the spouse's manager.
    bool getProvAmountClaimed(int key, double& out) override;
    bool getProvAmountClaimed(int key, int& out) override;
    bool getProvAmountClaimed(int key, CString& out) override;
    bool setProvAmountClaimed(int key, double amount) override;

    // Validation.
    void Validate(std::list<CString>& messages, TaxData_T1New* t1, TaxData_Sch2* sch2, TaxData_Sch5* sch5,
                  TaxData_Sch9* sch9, TaxData_Sch11* sch11, TaxData_T691New* t691, TaxData_T1206New* t1206) override;
    void ValidateWithCoupled(std::list<CString>& messages, CProvincialTaxManager* spouseManager) override;
    bool AnyMsgBeforeNetfile(TaxData_T1New* t1, TaxData_Sch11* sch11, std::list<CString>& messages) override;

    // The Manitoba keys of the amount queries besides the common ones.
    enum ManitobaKey : int {
        kKeyVolunteerFirefighter = 5830,
        kKeyFitness = 5839,
        kKeyChildrenArts = 5841,
        kKeySearchRescue = 5845,
        kKeySocialAssistance = 14501,
        kKeyClaimsPersonalCredit = 609001,
        kKeyClaimsEducationCredit = 611001,
        kKeyAgreed612001 = 612001,
        kKeySeparateResidenceAddress = 6089
    };

    // The Manitoba forms the manager works on; null when the person has none.
    TaxData_MB_Tax* getMBTax() const { return m_pMBTax; }
    TaxData_MB_428A* getMB428A() const { return m_pMB428A; }
    TaxData_MB_Credit* getMBCredit() const { return m_pMBCredit; }
    TaxData_MB_Sch2* getMBSch2() const { return m_pMBSch2; }
    TaxData_MB_Sch11* getMBSch11() const { return m_pMBSch11; }
    TaxData_T1241New* getT1241() const { return m_pT1241; }
    TaxData_T1256New* getT1256() const { return m_pT1256; }
    TaxData_T1256_1* getT1256_1() const { return m_pT1256_1; }
    TaxData_T1256_2* getT1256_2() const { return m_pT1256_2; }
    CTaxData_T4164* getT4164() const { return m_pT4164; }
    TaxData_T1005* getT1005() const { return m_pT1005; }
    TaxData_T1294* getT1294() const { return m_pT1294; }
    CTaxData_T1299* getT1299() const { return m_pT1299; }
    CWizData_MB* getWizardData() const { return m_pWizData; }

    // The adoption amount two spouses may claim together for one child.
    static constexpr double kAdoptionLimitPerChild = 10000.0;

private:
    void runInvestmentCredits();
    void runCreditForms(TaxData_T1New& t1);
    void fillT2203Column(TaxData_T2203& t2203, TaxData_Sch5* sch5, TaxData_Sch9* sch9) const;

    TaxData_MB_Tax* m_pMBTax = nullptr;
    TaxData_MB_428A* m_pMB428A = nullptr;
    TaxData_MB_Credit* m_pMBCredit = nullptr;
    TaxData_MB_Sch2* m_pMBSch2 = nullptr;
    TaxData_MB_Sch11* m_pMBSch11 = nullptr;
    TaxData_T1241New* m_pT1241 = nullptr;
    TaxData_T1256New* m_pT1256 = nullptr;
    TaxData_T1256_1* m_pT1256_1 = nullptr;
    TaxData_T1256_2* m_pT1256_2 = nullptr;
    CTaxData_T4164* m_pT4164 = nullptr;
    TaxData_T1005* m_pT1005 = nullptr;
    TaxData_T1294* m_pT1294 = nullptr;
    CTaxData_T1299* m_pT1299 = nullptr;
    CWizData_MB* m_pWizData = nullptr;
};
