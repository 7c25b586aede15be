#include "TaxData_T1297.h"
#include "NetfileWriters.h"
#include "ProvincialCreditCarryBack.h"
#include "TaxForm_T1297_tab1.h"

TaxData_T1297::TaxData_T1297() : CTaxData_Form(FORM_T1297)
{
    addField(fld_61740, "fld_61740");
    addField(fld_unused_credit, "fld_unused_credit");
    addField(fld_total_credit, "fld_total_credit");
    addField(fld_maxallowable_credit, "fld_maxallowable_credit");
    addField(fld_line57_NLtax, "fld_line57_NLtax");
    addField(fld_current_year_claim, "fld_current_year_claim");
    addField(fld_total_credit_1, "fld_total_credit_1");
    addField(fld_current_year_claim_1, "fld_current_year_claim_1");
    addField(fld_unused_credit_available, "fld_unused_credit_available");
    addField(fld_6183, "fld_6183");
    addField(fld_6184, "fld_6184");
    addField(fld_6185, "fld_6185");
    addField(fld_total_credit_applied, "fld_total_credit_applied");
    addField(fld_unused_credit_forward, "fld_unused_credit_forward");
}

TaxData_T1297::~TaxData_T1297() = default;

int TaxData_T1297::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1297_tab1(1, this, parent));
    return 1;
}

int TaxData_T1297::Calculate01()
{
    provtax::carryBackCredit({fld_61740, fld_unused_credit, fld_total_credit, fld_maxallowable_credit, fld_line57_NLtax,
                             fld_current_year_claim, fld_total_credit_1, fld_current_year_claim_1,
                             fld_unused_credit_available, fld_6183, fld_6184, fld_6185, fld_total_credit_applied,
                             fld_unused_credit_forward},
                            kMaximum);
    return 0;
}

int TaxData_T1297::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_T1297::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(61740, fld_61740, param);
    NETFILE_DOLLARCENT_VALUE_Func(61830, fld_6183, param);
    NETFILE_DOLLARCENT_VALUE_Func(61840, fld_6184, param);
    NETFILE_DOLLARCENT_VALUE_Func(61850, fld_6185, param);
}
