#include "TaxData_Sch11.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_Sch11_tab1.h"
#include <algorithm>

using amountrules::floorAtZero;
using amountrules::isPresent;

TaxData_Sch11::TaxData_Sch11()
    : CTaxData_Form(FORM_Sch11)
    , fld_320(true, 0.0, 32000, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_half320(0.0, 0)
    , fld_CTC_limit(0.0, 0)
    , fld_CTC_avail(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_overwrite_45350(0, 0)
    , fld_45350(0.0, 45350)
    , fld_AvailTuitionAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_32001(true, 0.0, 32001, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_CurTuitionAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Unused(0.0, 0)
    , fld_TotalAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_BaseTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TaxInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_CreditsFromS1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line12(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_UnusedAmtInClaim(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line14(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_YearAmtInClaim(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_educlaim_amt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_345(32005, 0, FIELD_ATTR_NONE, 1, 65537)
    , fld_overwrite_ColBMonth(0, 0)
    , fld_ColB_Month(true, 0.0, 32010, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_overwrite_ColCMonth(0, 0)
    , fld_ColC_Month(true, 0.0, 32020, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_Line11(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_educlaim_amt_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_total_unused(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_max_amt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_18(false, 0.0, 18, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MaxTransfer(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_transferamt(true, 0.0, 32700, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_carryforward(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_320, "fld_320");
    addField(fld_half320, "fld_half320");
    addField(fld_CTC_limit, "fld_CTC_limit");
    addField(fld_CTC_avail, "fld_CTC_avail");
    addField(fld_overwrite_45350, "fld_overwrite_45350");
    addField(fld_45350, "fld_45350");
    addField(fld_AvailTuitionAmt, "fld_AvailTuitionAmt");
    addField(fld_32001, "fld_32001");
    addField(fld_CurTuitionAmt, "fld_CurTuitionAmt");
    addField(fld_Unused, "fld_Unused");
    addField(fld_TotalAmt, "fld_TotalAmt");
    addField(fld_BaseTax, "fld_BaseTax");
    addField(fld_TaxInc, "fld_TaxInc");
    addField(fld_CreditsFromS1, "fld_CreditsFromS1");
    addField(fld_Line12, "fld_Line12");
    addField(fld_UnusedAmtInClaim, "fld_UnusedAmtInClaim");
    addField(fld_Line14, "fld_Line14");
    addField(fld_YearAmtInClaim, "fld_YearAmtInClaim");
    addField(fld_educlaim_amt, "fld_educlaim_amt");
    addField(fld_345, "fld_345");
    addField(fld_overwrite_ColBMonth, "fld_overwrite_ColBMonth");
    addField(fld_ColB_Month, "fld_ColB_Month");
    addField(fld_overwrite_ColCMonth, "fld_overwrite_ColCMonth");
    addField(fld_ColC_Month, "fld_ColC_Month");
    addField(fld_Line11, "fld_Line11");
    addField(fld_educlaim_amt_1, "fld_educlaim_amt_1");
    addField(fld_total_unused, "fld_total_unused");
    addField(fld_max_amt, "fld_max_amt");
    addField(fld_18, "fld_18");
    addField(fld_MaxTransfer, "fld_MaxTransfer");
    addField(fld_transferamt, "fld_transferamt");
    addField(fld_carryforward, "fld_carryforward");
    addFieldOldName("fld_Unused", "fld_1");
}

TaxData_Sch11::~TaxData_Sch11() = default;

int TaxData_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch11_tab1(1, this, parent));
    return 1;
}

bool TaxData_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return isPresent(fld_carryforward.value); }

void TaxData_Sch11::ChangeToNewYearData(bool keep)
{
    fld_carryforward = fld_total_unused.value - fld_transferamt.value;
    const double carried = fld_carryforward.value;
    CTaxData_Form::ChangeToNewYearData(keep);
    if (!keep)
        fld_Unused = carried;
}

int TaxData_Sch11::Calculate01()
{
    floorAtZero(fld_Unused);
    floorAtZero(fld_320);
    for (CFloatField* months : {&fld_ColB_Month, &fld_ColC_Month})
        *months = std::min(std::max(months->value, 0.0), kMonthsMaximum);

    // Canada training credit.
    fld_half320 = fld_320.value * 0.5;
    if (fld_CTC_limit.value > kTrainingCreditLimit)
        fld_CTC_limit = kTrainingCreditLimit;
    fld_CTC_avail = std::min(fld_half320.value, fld_CTC_limit.value);
    if (!m_bTrainingCreditAllowed)
        fld_45350 = 0.0;
    else if (!fld_overwrite_45350.isChecked() || fld_45350.value > fld_CTC_avail.value)
        fld_45350 = fld_CTC_avail.value;

    fld_AvailTuitionAmt = fld_320.value - fld_45350.value;
    floorAtZero(fld_AvailTuitionAmt);
    fld_CurTuitionAmt = fld_AvailTuitionAmt.value + fld_32001.value;
    fld_TotalAmt = fld_Unused.value + fld_CurTuitionAmt.value;

    // The claim: earlier years' amounts first, then this year's, as far as tax needs them.
    fld_Line12 = fld_TaxInc.value - fld_CreditsFromS1.value;
    floorAtZero(fld_Line12);
    fld_UnusedAmtInClaim = std::min(fld_Unused.value, fld_Line12.value);
    fld_Line14 = fld_Line12.value - fld_UnusedAmtInClaim.value;
    fld_YearAmtInClaim = std::min(fld_CurTuitionAmt.value, fld_Line14.value);
    fld_educlaim_amt = fld_YearAmtInClaim.value + fld_UnusedAmtInClaim.value;

    fld_Line11 = fld_TotalAmt.value;
    fld_educlaim_amt_1 = fld_educlaim_amt.value;
    fld_total_unused = fld_Line11.value - fld_educlaim_amt_1.value;

    // Only this year's amount not claimed may be transferred, at most 5,000.
    fld_max_amt = std::min(fld_CurTuitionAmt.value, kTransferMaximum);
    fld_18 = fld_YearAmtInClaim.value;
    fld_MaxTransfer = fld_max_amt.value - fld_18.value;
    floorAtZero(fld_MaxTransfer);
    floorAtZero(fld_transferamt);
    if (fld_transferamt.value > fld_MaxTransfer.value)
        fld_transferamt = fld_MaxTransfer.value;
    if (fld_transferamt.value > kTransferMaximum)
        fld_transferamt = kTransferMaximum;
    fld_carryforward = fld_total_unused.value - fld_transferamt.value;
    return 0;
}

int TaxData_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    if (!isPresent(fld_ColB_Month.value + fld_ColC_Month.value - kMonthsMaximum))
        return 0;
    messages.push_back("Total number of months for education cannot be greater than 12.");
    return 1;
}

void TaxData_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(32000, fld_320, param);
    NETFILE_DOLLAR_FIELD_Func(32001, fld_32001, param);
    if (fld_345.isChecked())
        NETFILE_NUMERIC_VALUE_Func(32005, 1, param);
    NETFILE_DOLLAR_FIELD_Func(32010, fld_ColB_Month, param);
    NETFILE_DOLLAR_FIELD_Func(32020, fld_ColC_Month, param);
    NETFILE_DOLLAR_FIELD_Func(32700, fld_transferamt, param);
}
