#include "TaxData_T1285New.h"
#include "NetfileWriters.h"
#include "ProvincialCreditCarryBack.h"
#include "TaxForm_T1285New_tab1.h"

TaxData_T1285New::TaxData_T1285New() : CTaxData_Form(FORM_T1285New)
{
    addField(fld_6220, "fld_6220");
    addField(fld_unused_equity_credit, "fld_unused_equity_credit");
    addField(fld_total_credit, "fld_total_credit");
    addField(fld_allowable_credit, "fld_allowable_credit");
    addField(fld_line76_fromNS428, "fld_line76_fromNS428");
    addField(fld_cur_claim, "fld_cur_claim");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_total_unused_credit, "fld_total_unused_credit");
    addField(fld_6225, "fld_6225");
    addField(fld_6226, "fld_6226");
    addField(fld_6227, "fld_6227");
    addField(fld_total_applied_previous, "fld_total_applied_previous");
    addField(fld_carryforward_credit, "fld_carryforward_credit");
}

TaxData_T1285New::~TaxData_T1285New() = default;

int TaxData_T1285New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1285New_tab1(1, this, parent));
    return 1;
}

int TaxData_T1285New::Calculate01()
{
    provtax::carryBackCredit({fld_6220, fld_unused_equity_credit, fld_total_credit, fld_allowable_credit,
                              fld_line76_fromNS428, fld_cur_claim, fld_7, fld_8, fld_total_unused_credit, fld_6225,
                              fld_6226, fld_6227, fld_total_applied_previous, fld_carryforward_credit},
                             kMaximum);
    return 0;
}

int TaxData_T1285New::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_T1285New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(62200, fld_6220, param);
    NETFILE_DOLLARCENT_VALUE_Func(62201, fld_6225, param);
    NETFILE_DOLLARCENT_VALUE_Func(62202, fld_6226, param);
    NETFILE_DOLLARCENT_VALUE_Func(62203, fld_6227, param);
}
