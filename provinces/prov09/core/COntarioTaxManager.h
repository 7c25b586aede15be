#pragma once
#include "CProvincialTaxManager.h"
#include "ProvincialTaxHelpers.h"

class CTaxData_T1219ON;
class CTaxData_T1221;
class CWizData_Ontario;
class TaxData_ON428_A;
class TaxData_ON479_A;
class TaxData_ON_BEN;
class TaxData_ON_Credit;
class TaxData_ON_Sch11;
class TaxData_ON_Sch2;
class TaxData_ON_Tax;

// The Ontario tax manager (province code 9): makes and frees the Ontario forms, feeds them from
// the return form and the federal forms at the calculation stages, hands the Ontario tax and
// credits back to lines 42800 and 47900, exchanges amounts with the spouse's manager, fills the
// summary's and the T2203's Ontario lines, estimates the trillium and child benefits and checks
// the Ontario claims against the federal ones.
//
// The form references do not own the forms: the person's form list does, and a form is deleted
// here only when the program offers it to FreeFormData. The interview data is owned.
class COntarioTaxManager : public CProvincialTaxManager {
public:
    COntarioTaxManager();
    ~COntarioTaxManager() override;

    // Forms and interview data.
    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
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
    void CalcBenefit(bool coupled, TaxData_T1New* t1, TaxData_T1KSNew* summary) override;
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* spouseManager) override;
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

    // The Ontario forms the manager works on; null when the person has none.
    TaxData_ON_Tax* getOnTax() const { return m_pOnTax; }
    TaxData_ON428_A* getOn428A() const { return m_pOn428A; }
    TaxData_ON_Credit* getOnCredit() const { return m_pOnCredit; }
    TaxData_ON479_A* getOn479A() const { return m_pOn479A; }
    TaxData_ON_BEN* getOnBen() const { return m_pOnBen; }
    TaxData_ON_Sch2* getOnSch2() const { return m_pOnSch2; }
    TaxData_ON_Sch11* getOnSch11() const { return m_pOnSch11; }
    CTaxData_T1219ON* getT1219On() const { return m_pT1219On; }
    CTaxData_T1221* getT1221() const { return m_pT1221; }
    CWizData_Ontario* getWizardData() const { return m_pWizData; }

    // Amount keys of getProvAmountClaimed that Ontario answers besides the common ones
    // (provtax::AmountKey).
    static constexpr int kKeyBasicPersonal = provtax::kKeyBasicPersonal;
    enum OntarioKey : int {
        kKeyDependantChildren = 60969,
        kKeyImpairedDependants = 60970,
        kKeyApplyOeptc = 61020,
        kKeyInvoluntarySeparation = 61080
    };

    // The adoption amount two spouses may claim together for one child.
    static constexpr double kAdoptionLimitPerChild = 15551.0;

private:
    // The federal and Ontario amounts go in step only when both or neither are present.
    static bool claimedTogether(double federal, double ontario);
    // The spouse's income counts for the Ontario credits when the spouse can be claimed and the
    // marriage did not end by death before the last day of the year.
    static bool IsSpouseCountedForCredit(const TaxData_T1New& t1);
    static bool IsSelfOrSpouseAgeNotUnder70(const TaxData_T1New& t1);
    // The four spouse lines of ON428-A from the spouse's own return form.
    static void copySpouseLinesForLift(TaxData_ON428_A& lift, const TaxData_T1New& spouseT1);
    // The Ontario lines of the summary and of the T2203 when the person has no ON428.
    void clearSummaryOnTaxLines(TaxData_T1KSNew& summary) const;
    void fillT2203OntarioColumn(TaxData_T2203& t2203, TaxData_Sch5* sch5, TaxData_Sch9* sch9) const;

    TaxData_ON_Tax* m_pOnTax = nullptr;
    TaxData_ON428_A* m_pOn428A = nullptr;
    TaxData_ON_Credit* m_pOnCredit = nullptr;
    TaxData_ON479_A* m_pOn479A = nullptr;
    TaxData_ON_BEN* m_pOnBen = nullptr;
    TaxData_ON_Sch2* m_pOnSch2 = nullptr;
    TaxData_ON_Sch11* m_pOnSch11 = nullptr;
    CTaxData_T1219ON* m_pT1219On = nullptr;
    CTaxData_T1221* m_pT1221 = nullptr;
    CWizData_Ontario* m_pWizData = nullptr;
};
