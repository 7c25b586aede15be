#pragma once
#include "CProvincialTaxManager.h"
#include "ProvincialTaxHelpers.h"

class TaxData_YT_Credit;
class TaxData_YT_NewC1;
class TaxData_YT_Sch11;
class TaxData_YT_Sch14;
class TaxData_YT_Sch2;
class TaxData_YT_T1232;
class TaxData_YT_Tax;

// The Yukon tax manager (province code 13): makes and frees the Yukon forms, feeds YT428, YT479,
// YT432 and the schedules from the return form and the federal forms at the calculation stages,
// hands the tax to line 42800, the credits to line 47900 and the First Nations tax to lines 43200
// and 44100, exchanges amounts with the spouse's manager and fills the summary's and the T2203's
// lines.
//
// The form references do not own the forms: the person's form list does. Every hook tests for
// the forms it reads: without YT428 there is no Yukon tax, without YT479 no credit, without
// YT432 no First Nations tax.
class YTTaxManager : public CProvincialTaxManager {
public:
    YTTaxManager();
    ~YTTaxManager() override;

    // Keys Yukon answers besides the common ones.
    static constexpr int kKeyCaregiverChildren = 5825;
    static constexpr int kKeyCanadaEmployment = 5834;
    static constexpr int kKeyChildrensArts = 58326;
    static constexpr int kKeyGeneralRebate = 63855;
    static constexpr int kKeyMiningRebate = 63856;

    void SetTaxReturnDefaultValues(TaxData_T1New* t1, TaxData_Sch5* sch5) override;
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
    void GetIncomeThresholds(std::list<double>& thresholds) override;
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

    TaxData_YT_Tax* getYTTax() const { return m_ytTax; }
    TaxData_YT_Credit* getYTCredit() const { return m_ytCredit; }
    TaxData_YT_NewC1* getYT432() const { return m_yt432; }
    TaxData_YT_Sch2* getYTSch2() const { return m_ytSch2; }
    TaxData_YT_Sch11* getYTSch11() const { return m_ytSch11; }
    TaxData_YT_Sch14* getYTSch14() const { return m_ytSch14; }
    TaxData_YT_T1232* getT1232() const { return m_t1232; }

private:
    TaxData_YT_Tax* m_ytTax = nullptr;
    TaxData_YT_Credit* m_ytCredit = nullptr;
    TaxData_YT_NewC1* m_yt432 = nullptr;
    TaxData_YT_Sch2* m_ytSch2 = nullptr;
    TaxData_YT_Sch11* m_ytSch11 = nullptr;
    TaxData_YT_Sch14* m_ytSch14 = nullptr;
    TaxData_YT_T1232* m_t1232 = nullptr;
};
