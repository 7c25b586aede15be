#include "CProvincialTaxManager.h"
#include "TaxData_Sch5.h"

namespace {
// Schedule 5's own test of an unclaimed dependant whose net income is below the amount.
bool askSch5ForUnclaimedDependantBelow(TaxData_Sch5& sch5, double amount)
{
    return sch5.existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(amount);
}
} // namespace

CProvincialTaxManager::CProvincialTaxManager(ENUMTYPE_PROVINCE province) : m_province(province) {}

CProvincialTaxManager::~CProvincialTaxManager() = default;

ENUMTYPE_PROVINCE CProvincialTaxManager::getProvince() { return m_province; }
void CProvincialTaxManager::SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5*) {}
void CProvincialTaxManager::SyncDepInfo(int, DependantInfoStruct*) {}
void CProvincialTaxManager::SyncDepSelToSch1(int, TaxData_T1New*) {}
CTaxData_Form* CProvincialTaxManager::NewFormData(ENUMTYPE_FORM formId, bool keepAsOwn)
{
    return m_formSlots.make(formId, keepAsOwn);
}

bool CProvincialTaxManager::FreeFormData(CTaxData_Form* form, bool dropOwn)
{
    // A slot is cleared when it holds the freed form whatever the flag says: a reference left
    // behind would be used by the next calculation.
    (void)dropOwn;
    return m_formSlots.free(form);
}
int CProvincialTaxManager::ActivateForm(ENUMTYPE_FORM, unsigned int*, std::list<BaseTaxPage*>&) { return 0; }
ENUMTYPE_FORM CProvincialTaxManager::FindRelatedForm1(ENUMTYPE_FORM) { return FORM_NONE; }
CTaxData_Form* CProvincialTaxManager::NewWizardData() { return nullptr; }
bool CProvincialTaxManager::FreeWizardData() { return false; }
void CProvincialTaxManager::ReadDataFromWizards() {}
void CProvincialTaxManager::WriteDataToWizards() {}
void CProvincialTaxManager::initTaxStairs() {}

double CProvincialTaxManager::CalcSpouseTaxIncForS2(double spouseTaxableIncome, double& out)
{
    return m_taxStairs.CalcAlgoForSpouseF260S2(spouseTaxableIncome, out);
}

bool CProvincialTaxManager::existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(TaxData_Sch5* sch5, double amount)
{
    if (!sch5)
        return false;
    return askSch5ForUnclaimedDependantBelow(*sch5, amount);
}

void CProvincialTaxManager::CalcLoggingCredit(TaxData_T1New*) {}
void CProvincialTaxManager::CalcProvCredit(TaxData_T1New*, TaxData_T2203*, TaxData_Sch5*,
                                           const std::list<TaxData_T2209_2036*>&)
{
}
void CProvincialTaxManager::ExchangeDataBeforeCalc(bool, int, TaxData_T1New*) {}
void CProvincialTaxManager::CalcProvTax_BeforeExchData(TaxData_T1New*, TaxData_Sch2*, TaxData_Sch3*, TaxData_WS_D1*,
                                                       TaxData_Sch5*, TaxData_Sch9*, TaxData_Sch11*, TaxData_T1206New*,
                                                       const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                                       CTaxData_T1219*)
{
}
void CProvincialTaxManager::CalcProvTax_AfterExchData(TaxData_T1New*, TaxData_T2203*, TaxData_Sch2*, TaxData_Sch3*,
                                                      TaxData_Sch9*, TaxData_T1206New*,
                                                      const std::list<TaxData_T2209_2036*>&, TaxData_T691New*,
                                                      CTaxData_T1219*, TaxData_T2017New*)
{
}
bool CProvincialTaxManager::beforeCalcFormData(int, CTaxData_Form*) { return false; }
bool CProvincialTaxManager::afterCalcFormData(int, CTaxData_Form*) { return false; }
void CProvincialTaxManager::CalcBenefit(bool, TaxData_T1New*, TaxData_T1KSNew*) {}
void CProvincialTaxManager::ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager*) {}
void CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager*) {}
void CProvincialTaxManager::ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(CProvincialTaxManager*) {}
int CProvincialTaxManager::IsEligibleForElectronicFile() { return 0; }
bool CProvincialTaxManager::getProvAmountClaimed(int, double&) { return false; }
bool CProvincialTaxManager::getProvAmountClaimed(int, int&) { return false; }
bool CProvincialTaxManager::getProvAmountClaimed(int, CString&) { return false; }
bool CProvincialTaxManager::setProvAmountClaimed(int, double) { return false; }
void CProvincialTaxManager::Validate(std::list<CString>&, TaxData_T1New*, TaxData_Sch2*, TaxData_Sch5*, TaxData_Sch9*,
                                     TaxData_Sch11*, TaxData_T691New*, TaxData_T1206New*)
{
}
void CProvincialTaxManager::ValidateWithCoupled(std::list<CString>&, CProvincialTaxManager*) {}
bool CProvincialTaxManager::AnyMsgBeforeNetfile(TaxData_T1New*, TaxData_Sch11*, std::list<CString>&) { return false; }
void CProvincialTaxManager::UpdateT1KST2203(TaxData_T1KSNew*, TaxData_T2203*, TaxData_Sch5*, TaxData_Sch9*) {}

void CProvincialTaxManager::GetIncomeThresholds(std::list<double>& thresholds)
{
    m_taxStairs.GetIncomeThresholds(thresholds);
}

bool CProvincialTaxManager::IsNonRefTaxCreditAllUsed() { return true; }

// The table is emptied first so that attaching another dependant table does not stack a second
// copy of the brackets on the first.
void CProvincialTaxManager::setDepInfo(DependantInfoStruct* deps)
{
    m_pDepInfo = deps;
    m_taxStairs.clear();
    initTaxStairs();
}

void CProvincialTaxManager::setTaxFormInfo(TaxData_T1New* t1, TaxData_Sch5* sch5)
{
    m_pT1 = t1;
    m_pSch5 = sch5;
}
