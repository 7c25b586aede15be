// A province plug-in for tests: its manager records every hook it receives and makes the
// province's own forms and interview data. Built in three variants: a working one
// (RECORDING_PLUGIN_WORKING), one whose GetTaxManager gives null (RECORDING_PLUGIN_NULL) and
// one without GetTaxManager.
#include "CFloatField.h"
#include "CProvincialTaxManager.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FormProvinces.h"
#include "HookRecorder.h"
#include <map>
#include <set>
#include <string>

namespace {

constexpr int kProvince = PLUGIN_PROVINCE;

class RecordingForm : public CTaxData_Form {
public:
    explicit RecordingForm(ENUMTYPE_FORM id) : CTaxData_Form(id)
    {
        addField(fld_amount, "fld_amount");
        addField(fld_note, "fld_note");
    }
    explicit RecordingForm(ENUMTYPE_TAXWIZARD kind) : CTaxData_Form(kind)
    {
        addField(fld_amount, "fld_amount");
        addField(fld_note, "fld_note");
    }
    CFloatField fld_amount{0.0, 2};
    CStringField fld_note{"", 40};
};

class RecordingTaxManager : public CProvincialTaxManager {
public:
    RecordingTaxManager() : CProvincialTaxManager(ENUMTYPE_PROVINCE(kProvince)) {}
    ~RecordingTaxManager() override
    {
        for (CTaxData_Form* f : m_own)
            delete f;
        delete m_wizard;
        HookRecorder::record(kProvince, "~");
    }

    void SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5*) override { rec("SetTaxReturnDefaultValues"); }
    CTaxData_Form* NewFormData(ENUMTYPE_FORM formId, bool keepAsOwn) override
    {
        rec("NewFormData");
        if (getFormProv(formId) != kProvince)
            return nullptr;
        auto* form = new RecordingForm(formId);
        if (keepAsOwn)
            m_own.insert(form);
        return form;
    }
    bool FreeFormData(CTaxData_Form* form, bool) override
    {
        rec("FreeFormData");
        auto it = m_own.find(form);
        if (it == m_own.end())
            return false;
        m_own.erase(it);
        delete form;
        return true;
    }
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM) override
    {
        rec("FindRelatedForm1");
        return FORM_NONE;
    }
    CTaxData_Form* NewWizardData() override
    {
        rec("NewWizardData");
        if (!m_wizard)
            m_wizard = new RecordingForm(ENUMTYPE_TAXWIZARD(6));
        return m_wizard;
    }
    bool FreeWizardData() override
    {
        rec("FreeWizardData");
        delete m_wizard;
        m_wizard = nullptr;
        return true;
    }
    void ReadDataFromWizards() override { rec("ReadDataFromWizards"); }
    void WriteDataToWizards() override { rec("WriteDataToWizards"); }
    void initTaxStairs() override { rec("initTaxStairs"); }
    void CalcLoggingCredit(TaxData_T1New*) override { rec("CalcLoggingCredit"); }
    void CalcProvCredit(TaxData_T1New*, TaxData_T2203*, TaxData_Sch5*, const std::list<TaxData_T2209_2036*>&) override
    {
        rec("CalcProvCredit");
    }
    void ExchangeDataBeforeCalc(bool, int, TaxData_T1New*) override { rec("ExchangeDataBeforeCalc"); }
    void CalcProvTax_BeforeExchData(TaxData_T1New*, TaxData_Sch2*, TaxData_Sch3*, TaxData_WS_D1*, TaxData_Sch5*,
                                    TaxData_Sch9*, TaxData_Sch11*, TaxData_T1206New*,
                                    const std::list<TaxData_T2209_2036*>&, TaxData_T691New*, CTaxData_T1219*) override
    {
        rec("CalcProvTax_BeforeExchData");
    }
    void CalcProvTax_AfterExchData(TaxData_T1New*, TaxData_T2203*, TaxData_Sch2*, TaxData_Sch3*, TaxData_Sch9*,
                                   TaxData_T1206New*, const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                   CTaxData_T1219*, TaxData_T2017New*) override
    {
        rec("CalcProvTax_AfterExchData");
    }
    // The form hooks name the form and what its claim line holds, so that a test sees the
    // form's calculation fall between them.
    bool beforeCalcFormData(int formId, CTaxData_Form* form) override
    {
        rec(formHook("beforeCalcFormData", formId, form).c_str());
        return true;
    }
    bool afterCalcFormData(int formId, CTaxData_Form* form) override
    {
        rec(formHook("afterCalcFormData", formId, form).c_str());
        return true;
    }
    static std::string formHook(const char* hook, int formId, const CTaxData_Form* form)
    {
        std::string text = std::string(hook) + " " + std::to_string(formId);
        if (const auto* claim = form ? dynamic_cast<const CFloatField*>(form->findField(CString("fld_Claim"))) : nullptr)
            text += " claim " + std::to_string(int(claim->value));
        return text;
    }
    void CalcBenefit(bool, TaxData_T1New*, TaxData_T1KSNew*) override { rec("CalcBenefit"); }
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager* spouse) override
    {
        rec(spouse ? "ExchangeAfterTaxableIncome" : "ExchangeAfterTaxableIncome(null)");
    }
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager*) override { rec("ExchangeMainlyS2"); }
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager*) override
    {
        rec("ExchangeLowIncCredit");
    }
    int IsEligibleForElectronicFile() override
    {
        rec("IsEligibleForElectronicFile");
        return 0;
    }
    // An amount that was set is given back, as a real manager keeps it on its forms; any
    // other key answers a number made of the province and the key.
    bool getProvAmountClaimed(int key, double& out) override
    {
        rec("getProvAmountClaimed");
        const auto it = m_amounts.find(key);
        out = it != m_amounts.end() ? it->second : kProvince * 1000 + key;
        return true;
    }
    bool setProvAmountClaimed(int key, double amount) override
    {
        rec("setProvAmountClaimed");
        m_amounts[key] = amount;
        return true;
    }
    void Validate(std::list<CString>& messages, TaxData_T1New*, TaxData_Sch2*, TaxData_Sch5*, TaxData_Sch9*,
                  TaxData_Sch11*, TaxData_T691New*, TaxData_T1206New*) override
    {
        rec("Validate");
        messages.push_back(CString::asprintf("message of %d", kProvince));
    }
    bool AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11*, std::list<CString>& messages) override
    {
        rec("AnyMsgBeforeNetfile");
        messages.push_back(CString::asprintf("first question of %d", kProvince));
        messages.push_back(CString::asprintf("second question of %d", kProvince));
        return true;
    }
    void UpdateT1KST2203(TaxData_T1KSNew*, TaxData_T2203*, TaxData_Sch5*, TaxData_Sch9*) override
    {
        rec("UpdateT1KST2203");
    }
    void GetIncomeThresholds(std::list<double>& thresholds) override
    {
        rec("GetIncomeThresholds");
        thresholds.push_back(kProvince);
    }
    bool IsNonRefTaxCreditAllUsed() override
    {
        rec("IsNonRefTaxCreditAllUsed");
        return true;
    }

private:
    static void rec(const char* hook) { HookRecorder::record(kProvince, hook); }

    std::set<CTaxData_Form*> m_own;
    RecordingForm* m_wizard = nullptr;
    std::map<int, double> m_amounts;
};

} // namespace

#if defined(RECORDING_PLUGIN_WORKING)
extern "C" __attribute__((visibility("default"))) CProvincialTaxManager* GetTaxManager()
{
    return new RecordingTaxManager;
}
#elif defined(RECORDING_PLUGIN_NULL)
extern "C" __attribute__((visibility("default"))) CProvincialTaxManager* GetTaxManager()
{
    return nullptr;
}
#else
// Exports something, only not the factory.
extern "C" __attribute__((visibility("default"))) int GetSomethingElse() { return 0; }
#endif
