#include "TaxData_T1258New.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "ProvincialCreditCarryBack.h"
#include "TaxForm_T1258New_tab1.h"

TaxData_T1258New::TaxData_T1258New() : CTaxData_Form(FORM_T1258New)
{
    addField(fld_6169, "fld_6169");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_6, "fld_6");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_6170, "fld_6170");
    addField(fld_6171, "fld_6171");
    addField(fld_6172, "fld_6172");
    addField(fld_temp_12, "fld_temp_12");
    addField(fld_unused_invcredit, "fld_unused_invcredit");
}

TaxData_T1258New::~TaxData_T1258New() = default;

int TaxData_T1258New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1258New_tab1(1, this, parent));
    return 1;
}

int TaxData_T1258New::Calculate()
{
    provtax::carryBackCredit({fld_6169, fld_2, fld_3, fld_4, fld_5, fld_6, fld_7, fld_8, fld_9, fld_6170, fld_6171,
                              fld_6172, fld_temp_12, fld_unused_invcredit},
                             kMaximum);
    // Negative carry-back entries aside, nothing applied back exceeds what is unused.
    if (fld_temp_12 > fld_9) {
        fld_temp_12.value = fld_9;
        fld_unused_invcredit = fld_9 - fld_temp_12;
    }
    return 0;
}

bool TaxData_T1258New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return amountrules::isPresent(fld_unused_invcredit);
}

void TaxData_T1258New::ChangeToNewYearData(bool keep)
{
    const double carried = fld_unused_invcredit;
    CTaxData_Form::ChangeToNewYearData(keep);
    if (!keep)
        fld_2.value = carried;
}

int TaxData_T1258New::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_T1258New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(61690, fld_6169, param);
    NETFILE_DOLLARCENT_VALUE_Func(61700, fld_6170, param);
    NETFILE_DOLLARCENT_VALUE_Func(61710, fld_6171, param);
    NETFILE_DOLLARCENT_VALUE_Func(61720, fld_6172, param);
}
