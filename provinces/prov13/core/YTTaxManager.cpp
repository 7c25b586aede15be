#include "YTTaxManager.h"
#include "ProvincialFormSlots.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1New.h"
#include "TaxData_YT_Credit.h"
#include "TaxData_YT_NewC1.h"
#include "TaxData_YT_Sch11.h"
#include "TaxData_YT_Sch14.h"
#include "TaxData_YT_Sch2.h"
#include "TaxData_YT_T1232.h"
#include "TaxData_YT_Tax.h"

YTTaxManager::YTTaxManager() : CProvincialTaxManager(PROV_YT)
{
    m_formSlots.add(FORM_YT_Tax, m_ytTax);
    m_formSlots.add(FORM_YT_Credit, m_ytCredit);
    m_formSlots.add(FORM_YT_NewC1, m_yt432);
    m_formSlots.add(FORM_YT_Sch2, m_ytSch2);
    m_formSlots.add(FORM_YT_Sch11, m_ytSch11);
    m_formSlots.add(FORM_YT_Sch14, m_ytSch14);
    m_formSlots.add(FORM_YT_T1232, m_t1232);
}

// The forms belong to the person's list: nothing of them is deleted here.
YTTaxManager::~YTTaxManager() = default;

// The taxes on the thresholds are kept as the form prints them (15717.14 and 56948.24).
void YTTaxManager::initTaxStairs()
{
    m_taxStairs.clear();
    m_taxStairs.addLevel(0.0, 0.064, 0.0);
    m_taxStairs.addLevel(57375.0, 0.09, 3672.0);
    m_taxStairs.addLevel(114750.0, 0.109, 8835.75);
    m_taxStairs.addLevel(177882.0, 0.128, 15717.14);
    m_taxStairs.addLevel(500000.0, 0.15, 56948.24);
}

// The income targets the optimiser tries: the thresholds but the top one.
void YTTaxManager::GetIncomeThresholds(std::list<double>& thresholds)
{
    for (double t : {57375.0, 114750.0, 177882.0})
        thresholds.push_back(t);
}

void YTTaxManager::SetTaxReturnDefaultValues(TaxData_T1New*, TaxData_Sch5* sch5)
{
    if (m_ytTax)
        m_ytTax->fld_bclaimspouseamount = sch5 && sch5->fld_ws_303_apply.isChecked();
}

ENUMTYPE_FORM YTTaxManager::FindRelatedForm1(ENUMTYPE_FORM formId)
{
    switch (formId) {
    case FORM_Sch2: return FORM_YT_Sch2;
    case FORM_Sch11: return FORM_YT_Sch11;
    case FORM_YT_Sch2: return FORM_Sch2;
    case FORM_YT_Sch11: return FORM_Sch11;
    default: return FORM_NONE;
    }
}

int YTTaxManager::IsEligibleForElectronicFile() { return 0; }

bool YTTaxManager::getProvAmountClaimed(int key, double& out)
{
    out = 0.0;
    if (key == provtax::kKeyTuitionTransferred) {
        out = m_ytSch11 ? m_ytSch11->fld_transfer.value : 0.0;
        return true;
    }
    if (key == provtax::kKeyTuitionUnused) {
        if (!m_ytSch11)
            return false;
        out = m_ytSch11->fld_1;
        return true;
    }
    if (key == kKeyGeneralRebate || key == kKeyMiningRebate) {
        if (!m_ytCredit)
            return false;
        out = key == kKeyGeneralRebate ? m_ytCredit->fld_63855.value : m_ytCredit->fld_63856.value;
        return true;
    }
    if (!m_ytTax)
        return false;
    const TaxData_YT_Tax& yt = *m_ytTax;
    switch (key) {
    case kKeyCaregiverChildren: out = yt.fld_5825; return true;
    case kKeyCanadaEmployment: out = yt.fld_CanEmp_Amt; return true;
    case kKeyChildrensArts: out = yt.fld_58326; return true;
    default: break;
    }
    provtax::CreditLineAmounts lines;
    lines.basic = yt.fld_base_amount;
    lines.age = yt.fld_age_amount;
    lines.cpp = yt.fld_cpp_emp;
    lines.cppRc269 = yt.fld_cpp_emp_rc269;
    lines.cppSelf = yt.fld_cpp_self;
    lines.eiSelf = yt.fld_5829;
    lines.ei = yt.fld_ei;
    lines.adoption = yt.fld_Adoption_Exp;
    lines.pension = yt.fld_pension_inc;
    lines.disability = yt.fld_disability;
    lines.tuition = yt.fld_tuition;
    lines.adoptionSheet = &yt.fld_ws58330;
    return provtax::creditAmountByKey(key, lines, out);
}

bool YTTaxManager::getProvAmountClaimed(int, int& out)
{
    out = 0;
    return false;
}

bool YTTaxManager::setProvAmountClaimed(int key, double amount)
{
    if (key != provtax::kKeyTuitionUnused || !m_ytSch11)
        return false;
    m_ytSch11->fld_1 = amount;
    return true;
}

bool YTTaxManager::IsNonRefTaxCreditAllUsed() { return m_ytTax && m_ytTax->fld_before_AMT >= formkit::kMinAmount; }
