#pragma once
#include "CProvincialTaxManager.h"
#include "ProvincialTaxHelpers.h"

class TaxData_NT_Credit;
class TaxData_NT_Sch11;
class TaxData_NT_Sch2;
class TaxData_NT_Tax;

// The Northwest Territories tax manager (province code 7): makes and frees the territorial
// forms, feeds NT428, NT479 and the schedules from the return form and the federal forms at the
// calculation stages, hands the tax to line 42800 and the cost-of-living credits to line 47900,
// exchanges amounts with the spouse's manager and fills the summary's and the T2203's lines.
//
// The form references do not own the forms: the person's form list does. Every hook tests for
// the forms it reads: without NT428 there is no territorial tax, without NT479 no credit.
class NTTaxManager : public CProvincialTaxManager {
public:
    NTTaxManager();
    ~NTTaxManager() override;

    // Keys the territory answers besides the common ones.
    static constexpr int kKeyCostOfLivingCredit = 6250;
    static constexpr int kKeyClaimsSupplement = 605401;

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
    void SyncDepSelToSch1(int lineCode, TaxData_T1New* t1) override;
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM formId) override;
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

    TaxData_NT_Tax* getNTTax() const { return m_ntTax; }
    TaxData_NT_Credit* getNTCredit() const { return m_ntCredit; }
    TaxData_NT_Sch2* getNTSch2() const { return m_ntSch2; }
    TaxData_NT_Sch11* getNTSch11() const { return m_ntSch11; }

private:
    TaxData_NT_Tax* m_ntTax = nullptr;
    TaxData_NT_Credit* m_ntCredit = nullptr;
    TaxData_NT_Sch2* m_ntSch2 = nullptr;
    TaxData_NT_Sch11* m_ntSch11 = nullptr;
};
