#include "TaxData_T1356.h"
#include "AmountRules.h"

using amountrules::capAt;
using amountrules::floorAtZero;
#include "TaxForm_T1356_tab1.h"


TaxData_T1356::TaxData_T1356()
    : CTaxData_Form(FORM_T1356)
    , fld_RetrofitCert(0, "", 20, 65536)
    , fld_RetrofitAddr(0, "", 120, 65536)
    , fld_ExpDate_1(0, FIELD_ATTR_NONE)
    , fld_ExpDesc_1(0, "", 120, 65536)
    , fld_ExpAmount_1(0.0, 0)
    , fld_ExpDate_2(0, FIELD_ATTR_NONE)
    , fld_ExpDesc_2(0, "", 120, 65536)
    , fld_ExpAmount_2(0.0, 0)
    , fld_ExpDate_3(0, FIELD_ATTR_NONE)
    , fld_ExpDesc_3(0, "", 120, 65536)
    , fld_ExpAmount_3(0.0, 0)
    , fld_ExpDate_4(0, FIELD_ATTR_NONE)
    , fld_ExpDesc_4(0, "", 120, 65536)
    , fld_ExpAmount_4(0.0, 0)
    , fld_ExpDate_5(0, FIELD_ATTR_NONE)
    , fld_ExpDesc_5(0, "", 120, 65536)
    , fld_ExpAmount_5(0.0, 0)
    , fld_ExpDate_6(0, FIELD_ATTR_NONE)
    , fld_ExpDesc_6(0, "", 120, 65536)
    , fld_ExpAmount_6(0.0, 0)
    , fld_ExpDate_7(0, FIELD_ATTR_NONE)
    , fld_ExpDesc_7(0, "", 120, 65536)
    , fld_ExpAmount_7(0.0, 0)
    , fld_ExpAmountTotal(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ExpAmountTotal_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Assistance(0.0, 0)
    , fld_AfterAssistance(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_60545(false, 0.0, 60545, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ExpPartnership(0.0, 0)
    , fld_ExpPartnership_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AssistancePartner(0.0, 0)
    , fld_AfterAssistancePartner(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_PartnerTotalCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_PcntPartner(0.0, 0, false, 65536)
    , fld_60546(false, 0.0, 60546, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_RetrofitCert, "fld_RetrofitCert");
    addField(fld_RetrofitAddr, "fld_RetrofitAddr");
    addField(fld_ExpDate_1, "fld_ExpDate_1");
    addField(fld_ExpDesc_1, "fld_ExpDesc_1");
    addField(fld_ExpAmount_1, "fld_ExpAmount_1");
    addField(fld_ExpDate_2, "fld_ExpDate_2");
    addField(fld_ExpDesc_2, "fld_ExpDesc_2");
    addField(fld_ExpAmount_2, "fld_ExpAmount_2");
    addField(fld_ExpDate_3, "fld_ExpDate_3");
    addField(fld_ExpDesc_3, "fld_ExpDesc_3");
    addField(fld_ExpAmount_3, "fld_ExpAmount_3");
    addField(fld_ExpDate_4, "fld_ExpDate_4");
    addField(fld_ExpDesc_4, "fld_ExpDesc_4");
    addField(fld_ExpAmount_4, "fld_ExpAmount_4");
    addField(fld_ExpDate_5, "fld_ExpDate_5");
    addField(fld_ExpDesc_5, "fld_ExpDesc_5");
    addField(fld_ExpAmount_5, "fld_ExpAmount_5");
    addField(fld_ExpDate_6, "fld_ExpDate_6");
    addField(fld_ExpDesc_6, "fld_ExpDesc_6");
    addField(fld_ExpAmount_6, "fld_ExpAmount_6");
    addField(fld_ExpDate_7, "fld_ExpDate_7");
    addField(fld_ExpDesc_7, "fld_ExpDesc_7");
    addField(fld_ExpAmount_7, "fld_ExpAmount_7");
    addField(fld_ExpAmountTotal, "fld_ExpAmountTotal");
    addField(fld_ExpAmountTotal_1, "fld_ExpAmountTotal_1");
    addField(fld_Assistance, "fld_Assistance");
    addField(fld_AfterAssistance, "fld_AfterAssistance");
    addField(fld_60545, "fld_60545");
    addField(fld_ExpPartnership, "fld_ExpPartnership");
    addField(fld_ExpPartnership_1, "fld_ExpPartnership_1");
    addField(fld_AssistancePartner, "fld_AssistancePartner");
    addField(fld_AfterAssistancePartner, "fld_AfterAssistancePartner");
    addField(fld_PartnerTotalCredit, "fld_PartnerTotalCredit");
    addField(fld_PcntPartner, "fld_PcntPartner");
    addField(fld_60546, "fld_60546");
}

TaxData_T1356::~TaxData_T1356() = default;

int TaxData_T1356::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1356_tab1(1, this, parent));
    return 1;
}

int TaxData_T1356::Calculate01()
{
    fld_ExpAmountTotal = fld_ExpAmount_1 + fld_ExpAmount_2 + fld_ExpAmount_3 + fld_ExpAmount_4 + fld_ExpAmount_5
                         + fld_ExpAmount_6 + fld_ExpAmount_7;
    fld_ExpAmountTotal_1 = fld_ExpAmountTotal.value;
    fld_AfterAssistance = fld_ExpAmountTotal_1 - fld_Assistance;
    floorAtZero(fld_AfterAssistance);
    fld_60545 = fld_AfterAssistance * 0.05;
    fld_ExpPartnership_1 = fld_ExpPartnership.value;
    fld_AfterAssistancePartner = fld_ExpPartnership_1 - fld_AssistancePartner;
    floorAtZero(fld_AfterAssistancePartner);
    fld_PartnerTotalCredit = fld_AfterAssistancePartner * 0.05;
    fld_60546 = fld_PartnerTotalCredit * fld_PcntPartner.value / 100.0;
    return 0;
}

int TaxData_T1356::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_T1356::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
