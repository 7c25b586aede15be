#include "CTaxData_T1272.h"
#include "NetfileWriters.h"
#include "ProvincialCreditCarryBack.h"
#include "TaxForm_T1272_tab1.h"

CTaxData_T1272::CTaxData_T1272() : CTaxData_Form(FORM_T1272)
{
    addField(fld_6177, "fld_6177");
    addField(fld_unused_credit, "fld_unused_credit");
    addField(fld_total_credit, "fld_total_credit");
    addField(fld_maxallowable_credit, "fld_maxallowable_credit");
    addField(fld_line57_NLtax, "fld_line57_NLtax");
    addField(fld_current_year_claim, "fld_current_year_claim");
    addField(fld_total_credit_1, "fld_total_credit_1");
    addField(fld_current_year_claim_1, "fld_current_year_claim_1");
    addField(fld_unused_credit_available, "fld_unused_credit_available");
    addField(fld_6178, "fld_6178");
    addField(fld_6179, "fld_6179");
    addField(fld_6180, "fld_6180");
    addField(fld_total_credit_applied, "fld_total_credit_applied");
    addField(fld_unused_credit_forward, "fld_unused_credit_forward");
}

CTaxData_T1272::~CTaxData_T1272() = default;

int CTaxData_T1272::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1272_tab1(1, this, parent));
    return 1;
}

int CTaxData_T1272::Calculate01()
{
    provtax::carryBackCredit({fld_6177, fld_unused_credit, fld_total_credit, fld_maxallowable_credit, fld_line57_NLtax,
                             fld_current_year_claim, fld_total_credit_1, fld_current_year_claim_1,
                             fld_unused_credit_available, fld_6178, fld_6179, fld_6180, fld_total_credit_applied,
                             fld_unused_credit_forward},
                            kMaximum);
    return 0;
}

void CTaxData_T1272::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(61770, fld_6177, param);
    NETFILE_DOLLARCENT_VALUE_Func(61780, fld_6178, param);
    NETFILE_DOLLARCENT_VALUE_Func(61790, fld_6179, param);
    NETFILE_DOLLARCENT_VALUE_Func(61800, fld_6180, param);
}
