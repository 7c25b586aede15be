#pragma once
#include "CProvincialTaxManager.h"
#include "ProvincialTaxHelpers.h"

class CTaxData_T1317;
class TaxData_NU_Credit;
class TaxData_NU_Sch11;
class TaxData_NU_Sch2;
class TaxData_NU_Tax;

// The Nunavut tax manager (province code 8): makes and frees the territorial forms, feeds
// NU428, NU479 and the schedules from the return form and the federal forms at the calculation
// stages, hands the tax to line 42800 and the territorial credits to line 47900,
// exchanges amounts with the spouse's manager and fills the summary's and the T2203's lines.
//
// The form references do not own the forms: the person's form list does. Every hook tests for
// the forms it reads: without NU428 there is no territorial tax, without NU479 no credit.
class NUTaxManager : public CProvincialTaxManager {
public:
    NUTaxManager();
    ~NUTaxManager() override;

    // The key of the young children amount (line 58230), besides the common ones.
    static constexpr int kKeyYoungChildren = 58230;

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

    TaxData_NU_Tax* getNUTax() const { return m_nuTax; }
    TaxData_NU_Credit* getNUCredit() const { return m_nuCredit; }
    TaxData_NU_Sch2* getNUSch2() const { return m_nuSch2; }
    TaxData_NU_Sch11* getNUSch11() const { return m_nuSch11; }
    CTaxData_T1317* getT1317() const { return m_t1317; }

private:
    TaxData_NU_Tax* m_nuTax = nullptr;
    TaxData_NU_Credit* m_nuCredit = nullptr;
    TaxData_NU_Sch2* m_nuSch2 = nullptr;
    TaxData_NU_Sch11* m_nuSch11 = nullptr;
    CTaxData_T1317* m_t1317 = nullptr;  // only kept: nothing reads it
};
