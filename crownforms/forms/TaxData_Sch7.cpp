#include "TaxData_Sch7.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_Sch7_tab1.h"
#include "TaxForm_Sch7_tab2.h"
#include "TaxForm_Sch7_tab3.h"
#include <algorithm>

using amountrules::floorAtZero;
using amountrules::isPresent;
using amountrules::isZero;

TaxData_Sch7::TaxData_Sch7()
    : CTaxData_Form(FORM_Sch7)
    , fld_1(0.0, 1)
    , fld_ws_2(0.0, 0)
    , fld_ws_prpp_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_spouse_2(0.0, 0)
    , fld_2_total(0.0, 0)
    , fld_ws_3(0.0, 0)
    , fld_ws_prpp_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_spouse_3(0.0, 0)
    , fld_3_total(0.0, 0)
    , fld_245(false, 0.0, 24500, true, FIELD_ATTR_NONE, 1, 65536)
    , fld_5(false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TotalContr(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_246(true, 0.0, 24600, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_262(true, 0.0, 24620, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_TotalRepayment(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ContriAvail(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_10(0.0, 10)
    , fld_PRPPAmt(0.0, 0)
    , fld_After_PRPPAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_rrsp_avail1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_240(true, 0.0, 24640, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_rrsp_avail2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_rrsp_avail3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_240(0.0, 0)
    , fld_overwrite_13(0, 0)
    , fld_b4_20800(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_208(false, 0.0, 208, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_cont_avail(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_rrsp_dedt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Unused(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_247(true, 0.0, 24700, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_259(25900, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_263(true, 0.0, 26300, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_264(26400, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_267(true, 0.0, 26700, false, FIELD_ATTR_NONE, 1, 65536)
{
    addField(fld_1, "fld_1");
    addField(fld_ws_2, "fld_ws_2");
    addField(fld_ws_prpp_2, "fld_ws_prpp_2");
    addField(fld_ws_spouse_2, "fld_ws_spouse_2");
    addField(fld_2_total, "fld_2_total");
    addField(fld_ws_3, "fld_ws_3");
    addField(fld_ws_prpp_3, "fld_ws_prpp_3");
    addField(fld_ws_spouse_3, "fld_ws_spouse_3");
    addField(fld_3_total, "fld_3_total");
    addField(fld_245, "fld_245");
    addField(fld_5, "fld_5");
    addField(fld_TotalContr, "fld_TotalContr");
    addField(fld_246, "fld_246");
    addField(fld_262, "fld_262");
    addField(fld_TotalRepayment, "fld_TotalRepayment");
    addField(fld_ContriAvail, "fld_ContriAvail");
    addField(fld_10, "fld_10");
    addField(fld_PRPPAmt, "fld_PRPPAmt");
    addField(fld_After_PRPPAmt, "fld_After_PRPPAmt");
    addField(fld_rrsp_avail1, "fld_rrsp_avail1");
    addField(fld_240, "fld_240");
    addField(fld_rrsp_avail2, "fld_rrsp_avail2");
    addField(fld_rrsp_avail3, "fld_rrsp_avail3");
    addField(fld_after_240, "fld_after_240");
    addField(fld_overwrite_13, "fld_overwrite_13");
    addField(fld_b4_20800, "fld_b4_20800");
    addField(fld_208, "fld_208");
    addField(fld_cont_avail, "fld_cont_avail");
    addField(fld_rrsp_dedt, "fld_rrsp_dedt");
    addField(fld_Unused, "fld_Unused");
    addField(fld_247, "fld_247");
    addField(fld_259, "fld_259");
    addField(fld_263, "fld_263");
    addField(fld_264, "fld_264");
    addField(fld_267, "fld_267");
    addFieldOldName("fld_ws_2", "fld_2");
    addFieldOldName("fld_ws_prpp_2", "fld_prpp_2");
    addFieldOldName("fld_ws_spouse_2", "fld_spouse_2");
    addFieldOldName("fld_ws_3", "fld_3");
    addFieldOldName("fld_ws_prpp_3", "fld_prpp_3");
    addFieldOldName("fld_ws_spouse_3", "fld_spouse_3");
}

TaxData_Sch7::~TaxData_Sch7() = default;

int TaxData_Sch7::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch7_tab1(1, this, parent));
    pages.push_back(new TaxForm_Sch7_tab2(2, this, parent));
    pages.push_back(new TaxForm_Sch7_tab3(3, this, parent));
    return 1;
}

bool TaxData_Sch7::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return isPresent(fld_Unused.value); }

void TaxData_Sch7::ChangeToNewYearData(bool keep)
{
    const double unused = fld_Unused.value;
    CTaxData_Form::ChangeToNewYearData(keep);
    if (!keep)
        fld_1 = unused;
}

int TaxData_Sch7::Calculate01()
{
    // Entered amounts cannot be negative; the PRPP amounts from the slips may be.
    for (CFloatField* f : {&fld_1, &fld_ws_2, &fld_ws_spouse_2, &fld_ws_3, &fld_ws_spouse_3})
        floorAtZero(*f);
    fld_2_total = fld_ws_2.value + fld_ws_prpp_2.value + fld_ws_spouse_2.value;
    fld_3_total = fld_ws_3.value + fld_ws_prpp_3.value + fld_ws_spouse_3.value;
    fld_245 = fld_2_total.value + fld_3_total.value;
    fld_5 = fld_1.value + fld_245.value;
    fld_TotalContr = fld_5.value;

    // The repayments cannot take more than the contributions; the cut is stored in the entry.
    floorAtZero(fld_246);
    fld_246 = std::min(fld_246.value, fld_5.value);
    floorAtZero(fld_262);
    fld_262 = std::min(fld_262.value, fld_5.value - fld_246.value);
    fld_TotalRepayment = fld_246.value + fld_262.value;
    fld_ContriAvail = fld_5.value - fld_TotalRepayment.value;
    floorAtZero(fld_ContriAvail);

    floorAtZero(fld_10);
    fld_After_PRPPAmt = fld_10.value - fld_PRPPAmt.value;
    floorAtZero(fld_After_PRPPAmt);
    fld_rrsp_avail1 = fld_ContriAvail.value;
    floorAtZero(fld_240);
    fld_rrsp_avail2 = fld_rrsp_avail1.value - fld_240.value;
    floorAtZero(fld_rrsp_avail2);
    fld_rrsp_avail3 = std::min(fld_After_PRPPAmt.value, fld_rrsp_avail2.value);

    if (!fld_overwrite_13.isChecked() || fld_after_240.value > fld_rrsp_avail3.value)
        fld_after_240 = fld_rrsp_avail3.value;
    floorAtZero(fld_after_240);
    fld_b4_20800 = fld_240.value + fld_after_240.value;
    fld_208 = std::max(0.0, std::min(fld_ContriAvail.value, fld_b4_20800.value));

    fld_cont_avail = fld_ContriAvail.value;
    fld_rrsp_dedt = fld_208.value;
    fld_Unused = fld_cont_avail.value - fld_rrsp_dedt.value;
    floorAtZero(fld_Unused);
    return 0;
}

int TaxData_Sch7::Validate(unsigned char, std::list<CString>& messages)
{
    int count = 0;
    if (isPresent(fld_240.value - fld_208.value)) {
        messages.push_back("Field 24640 cannot be greater than field 20800.");
        ++count;
    }
    if (isPresent(fld_TotalRepayment.value - fld_5.value)) {
        messages.push_back("Filed 24600 plus Field 26200 cannot exceed total contribution at line 5.");
        ++count;
    }
    return count;
}

int TaxData_Sch7::Warning(std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (isPresent(fld_1.value - 2000.0))
        messages.push_back(CString::asprintf("Please confirm that unused RRSP amount from previous years at line 1 of "
                                             "Schedule 7 is $%.2f. Unused RRSP is NOT RRSP limit for the tax year.",
                                             fld_1.value));
    if (isPresent(fld_ContriAvail.value) && isZero(fld_208.value))
        messages.push_back("Please confirm RRSP limit at line 11 of schedule 7 is zero, which prevents you claiming "
                           "RRSP deduction at line 208 in T1.");
    return int(messages.size() - before);
}

void TaxData_Sch7::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(24500, fld_245, param);
    NETFILE_DOLLAR_FIELD_Func(24600, fld_246, param);
    NETFILE_DOLLAR_FIELD_Func(24620, fld_262, param);
    NETFILE_DOLLAR_FIELD_Func(24640, fld_240, param);
    NETFILE_DOLLAR_FIELD_Func(24700, fld_247, param);
    if (fld_259.isChecked())
        NETFILE_NUMERIC_VALUE_Func(25900, 1, param);
    NETFILE_DOLLAR_FIELD_Func(26300, fld_263, param);
    if (fld_264.isChecked())
        NETFILE_NUMERIC_VALUE_Func(26400, 1, param);
    NETFILE_DOLLAR_FIELD_Func(26700, fld_267, param);
}
