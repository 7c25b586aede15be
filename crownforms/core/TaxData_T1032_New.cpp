#include "TaxData_T1032_New.h"
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "TaxForm_T1032_New_tab1.h"
#include "TaxForm_T1032_New_tab2.h"
#include <algorithm>
#include <cmath>

namespace {

using amountrules::isZero;
using amountrules::floorAtZero;

} // namespace

TaxData_T1032_New::TaxData_T1032_New()
    : CTaxData_Form(FORM_T1032_New)
    , fld_TaxYear(0, "", 4, 65536)
    , fld_IsPensioner(-1, FIELD_ATTR_NONE)
    , fld_LastName(0, "", 40, 65536)
    , fld_FirstName(0, "", 40, 65536)
    , fld_SIN(0, "", 10, 65536)
    , fld_Addr(0, "", 80, 65536)
    , fld_Postcode(0, "", 10, 65536)
    , fld_LastName2(0, "", 40, 65536)
    , fld_FirstName2(0, "", 40, 65536)
    , fld_SIN2(0, "", 10, 65536)
    , fld_Addr2(0, "", 80, 65536)
    , fld_Postcode2(0, "", 10, 65536)
    , fld_68020(0.0, 68020)
    , fld_68025(0.0, 68025)
    , fld_after_68025(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_68026(0.0, 68026)
    , fld_Line6(0.0, 0)
    , fld_Line7(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line7_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line8(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_68025_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FromLine3(0.0, 0)
    , fld_FromLine8(0.0, 0)
    , fld_Line12(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FromLine12(0.0, 0)
    , fld_Line15(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line16(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line17(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_68030(0.0, 68030)
    , fld_bOverwriteMonth(0, 0, FIELD_ATTR_NONE, 0, 65965)
    , fld_LineC_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line18_D(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FullSplitPension(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MaxSplitPension(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_MaxM(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_E_overwrite(0, 0)
    , fld_ElectedSplitAmt(0.0, 0)
    , fld_F68020(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ElectedAmt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FromLine8_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FromLine17(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line27(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ElectedAmt_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line29(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line30_J(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_PensionIncAmtPensioner(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_LineL(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_ws_overwrite_line33(0, 0)
    , fld_Line33_M(0.0, 0)
    , fld_PensionIncAmtReceivingSpouse(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_LineM_review(0, 0)
    , fld_6804_overwrite(0, 0)
    , fld_68040(0.0, 68040)
    , fld_ElectedSplitAmt_1(0.0, 0)
    , fld_68050(false, 0.0, 68050, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_LineC_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TaxPensioner(0.0, 0)
    , fld_68050_1(0.0, 0)
    , fld_Line437Pensioner(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_TaxPensionee(0.0, 0)
    , fld_68050_2(0.0, 0)
    , fld_Line437Pensionee(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_TaxYear, "fld_TaxYear");
    addField(fld_IsPensioner, "fld_IsPensioner");
    addField(fld_LastName, "fld_LastName");
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_SIN, "fld_SIN");
    addField(fld_Addr, "fld_Addr");
    addField(fld_Postcode, "fld_Postcode");
    addField(fld_LastName2, "fld_LastName2");
    addField(fld_FirstName2, "fld_FirstName2");
    addField(fld_SIN2, "fld_SIN2");
    addField(fld_Addr2, "fld_Addr2");
    addField(fld_Postcode2, "fld_Postcode2");
    addField(fld_68020, "fld_68020");
    addWorksheet(fld_ws_68020, "fld_ws_68020");
    addField(fld_68025, "fld_68025");
    addField(fld_after_68025, "fld_after_68025");
    addField(fld_68026, "fld_68026");
    addField(fld_Line6, "fld_Line6");
    addField(fld_Line7, "fld_Line7");
    addField(fld_Line7_1, "fld_Line7_1");
    addField(fld_Line8, "fld_Line8");
    addField(fld_68025_1, "fld_68025_1");
    addField(fld_FromLine3, "fld_FromLine3");
    addField(fld_FromLine8, "fld_FromLine8");
    addField(fld_Line12, "fld_Line12");
    addField(fld_FromLine12, "fld_FromLine12");
    addField(fld_Line15, "fld_Line15");
    addField(fld_Line16, "fld_Line16");
    addField(fld_Line17, "fld_Line17");
    addField(fld_68030, "fld_68030");
    addField(fld_bOverwriteMonth, "fld_bOverwriteMonth");
    addField(fld_LineC_1, "fld_LineC_1");
    addField(fld_Line18_D, "fld_Line18_D");
    addField(fld_FullSplitPension, "fld_FullSplitPension");
    addField(fld_MaxSplitPension, "fld_MaxSplitPension");
    addField(fld_ws_MaxM, "fld_ws_MaxM");
    addField(fld_E_overwrite, "fld_E_overwrite");
    addField(fld_ElectedSplitAmt, "fld_ElectedSplitAmt");
    addField(fld_F68020, "fld_F68020");
    addField(fld_ElectedAmt, "fld_ElectedAmt");
    addField(fld_FromLine8_2, "fld_FromLine8_2");
    addField(fld_FromLine17, "fld_FromLine17");
    addField(fld_Line27, "fld_Line27");
    addField(fld_ElectedAmt_1, "fld_ElectedAmt_1");
    addField(fld_Line29, "fld_Line29");
    addField(fld_Line30_J, "fld_Line30_J");
    addField(fld_PensionIncAmtPensioner, "fld_PensionIncAmtPensioner");
    addField(fld_LineL, "fld_LineL");
    addField(fld_ws_overwrite_line33, "fld_ws_overwrite_line33");
    addField(fld_Line33_M, "fld_Line33_M");
    addField(fld_PensionIncAmtReceivingSpouse, "fld_PensionIncAmtReceivingSpouse");
    addField(fld_LineM_review, "fld_LineM_review");
    addField(fld_6804_overwrite, "fld_6804_overwrite");
    addField(fld_68040, "fld_68040");
    addField(fld_ElectedSplitAmt_1, "fld_ElectedSplitAmt_1");
    addField(fld_68050, "fld_68050");
    addField(fld_LineC_2, "fld_LineC_2");
    addField(fld_TaxPensioner, "fld_TaxPensioner");
    addField(fld_68050_1, "fld_68050_1");
    addField(fld_Line437Pensioner, "fld_Line437Pensioner");
    addField(fld_TaxPensionee, "fld_TaxPensionee");
    addField(fld_68050_2, "fld_68050_2");
    addField(fld_Line437Pensionee, "fld_Line437Pensionee");

    addFieldOldName("fld_68040", "fld_6804");
    fld_SIN = "000000000";
    fld_SIN2 = "000000000";
    fld_68030 = 12.0;
    fld_TaxYear = "2025";
}

TaxData_T1032_New::~TaxData_T1032_New() = default;

int TaxData_T1032_New::CalculateMaxSplitInc()
{
    if (!fld_bOverwriteMonth.isChecked() || fld_68030.value > 12.0)
        fld_68030.value = 12.0;
    fld_ws_68020.Calculate();
    fld_68020.value = fld_ws_68020.fld_6802.value;

    // Lines 3 to 17: the eligible pension income within the pension limit.
    fld_after_68025 = fld_68020.value - fld_68025.value;
    floorAtZero(fld_after_68025);
    fld_Line6.value = fld_after_68025.value;
    fld_Line7 = kPensionLimit - fld_Line6.value;
    floorAtZero(fld_Line7);
    fld_Line7_1 = fld_Line7.value;
    fld_Line8.value = std::min(fld_68026.value, fld_Line7.value);
    fld_68025_1.value = fld_68025.value;
    fld_FromLine3.value = fld_after_68025.value;
    fld_FromLine8.value = fld_Line8.value;
    fld_Line12 = fld_after_68025.value + fld_Line8.value;
    fld_FromLine12.value = fld_Line12.value;
    fld_Line15 = kPensionLimit - fld_Line12.value;
    floorAtZero(fld_Line15);
    fld_Line16.value = std::min(fld_68025.value, fld_Line15.value);
    fld_Line17 = fld_after_68025.value + fld_Line8.value + fld_Line16.value;
    fld_LineC_2.value = fld_Line17.value;
    fld_LineC_1.value = fld_Line17.value;

    // Lines 18 to 22: half of it, by the months of the marriage.
    fld_Line18_D = fld_Line17.value * (fld_68030.value / 12.0);
    fld_FullSplitPension.value = fld_Line18_D.value;
    fld_MaxSplitPension = fld_Line18_D.value * 0.5;
    if (!fld_E_overwrite.isChecked() || fld_ElectedSplitAmt.value > fld_MaxSplitPension.value)
        fld_ElectedSplitAmt.value = fld_MaxSplitPension.value;
    fld_ws_MaxM = fld_ElectedSplitAmt.value - fld_ws_68020.fld_IneligiblePensionIncome.value;
    floorAtZero(fld_ws_MaxM);
    return 0;
}

int TaxData_T1032_New::CalculatePensionInc()
{
    fld_F68020.value = fld_68020.value;
    const double elected = fld_ElectedSplitAmt.value;
    if (fld_Line8.value >= formkit::kMinAmount) {
        // The retirement compensation part of the elected amount does not count.
        const double r = div(fld_Line8.value, fld_Line17.value, 0.0);
        fld_ElectedAmt.value = elected;
        fld_FromLine8_2.value = fld_Line8.value;
        fld_FromLine17.value = fld_Line17.value;
        fld_Line27.value = r;
        fld_ElectedAmt_1.value = elected;
        fld_Line29.value = r * elected;
        fld_Line30_J.value = elected - r * elected;
    } else {
        for (CFloatField* f :
             {&fld_ElectedAmt, &fld_FromLine8_2, &fld_FromLine17, &fld_Line27, &fld_ElectedAmt_1, &fld_Line29})
            f->value = 0.0;
        fld_Line30_J = elected;
    }
    fld_PensionIncAmtPensioner = fld_F68020.value - fld_Line30_J.value;
    floorAtZero(fld_PensionIncAmtPensioner);

    if (m_age > 64) {
        fld_ws_overwrite_line33 = false;
        fld_Line33_M.value = fld_Line30_J.value;
    } else if (!fld_ws_overwrite_line33.isChecked()) {
        fld_Line33_M.value = std::min({fld_ws_MaxM.value, elected, fld_Line30_J.value});
    }
    fld_PensionIncAmtReceivingSpouse = fld_Line33_M.value + fld_LineL.value;
    return 0;
}

int TaxData_T1032_New::CalculateIncomeTax()
{
    fld_ElectedSplitAmt_1.value = fld_ElectedSplitAmt.value;
    fld_LineC_2.value = fld_Line17.value;
    if (fld_IsPensioner.value == RolePensioner && !fld_6804_overwrite.isChecked())
        fld_68040.value = m_slipTaxOnPension;
    if (fld_68040.value > fld_Line17.value)
        fld_68040.value = fld_Line17.value;
    fld_68050 = div(fld_ElectedSplitAmt.value, fld_Line17.value, 0.0) * fld_68040.value;
    fld_68050_1.value = fld_68050.value;
    fld_68050_2.value = fld_68050.value;
    return 0;
}

double TaxData_T1032_New::getF5344() const
{
    if (isZero(fld_ws_68020.fld_IneligiblePensionIncome.value) || m_age > 64)
        return 0.0;
    return std::max(fld_ElectedSplitAmt.value - fld_Line33_M.value, 0.0);
}

int TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment()
{
    fld_Line437Pensioner = fld_TaxPensioner.value - fld_68050.value;
    floorAtZero(fld_Line437Pensioner);
    fld_Line437Pensionee = fld_TaxPensionee.value + fld_68050.value;
    return 0;
}

double TaxData_T1032_New::getPensionSplitDeduction() const
{
    return fld_IsPensioner.value == RolePensioner ? fld_ElectedSplitAmt.value : 0.0;
}

double TaxData_T1032_New::getPensionSplitIncome() const
{
    return fld_IsPensioner.value == RoleTransferee ? fld_ElectedSplitAmt.value : 0.0;
}

void TaxData_T1032_New::copyPensionerInputsFrom(const TaxData_T1032_New& pensioner)
{
    fld_ws_68020.fld_6802.value = pensioner.fld_ws_68020.fld_6802.value;
    fld_ws_68020.fld_IneligiblePensionIncome.value = pensioner.fld_ws_68020.fld_IneligiblePensionIncome.value;
    fld_68025.value = pensioner.fld_68025.value;
    fld_68026.value = pensioner.fld_68026.value;
    fld_68030.value = pensioner.fld_68030.value;
    fld_68040.value = pensioner.fld_68040.value;
}

void TaxData_T1032_New::ExchangeSpouseInputs(TaxData_T1032_New& source, TaxData_T1032_New& target)
{
    if (&source == &target)
        return;
    if (source.fld_IsPensioner.value == RolePensioner) {
        target.fld_IsPensioner = RoleTransferee;
        target.copyPensionerInputsFrom(source);
    } else if (source.fld_IsPensioner.value == RoleTransferee) {
        target.fld_IsPensioner = RolePensioner;
        source.copyPensionerInputsFrom(target);
    }
    target.fld_ElectedSplitAmt.value = source.fld_ElectedSplitAmt.value;
    target.fld_E_overwrite = source.fld_E_overwrite.isChecked();
}

int TaxData_T1032_New::Validate(unsigned char, std::list<CString>& messages)
{
    size_t before = messages.size();
    const int role = fld_IsPensioner.value;
    if (isZero(fld_Line17.value) && role == RolePensioner)
        messages.push_back("Tax payer has no pension income to split with spouse. Please remove form T1032.");
    if (isZero(fld_ElectedSplitAmt.value))
        messages.push_back("Remove form T1032 if you don't elect to claim a pension income split on page 1 of T1032.");
    if (fld_68026.value >= formkit::kMinAmount || fld_68025.value >= formkit::kMinAmount) {
        bool pensionerUnder65 = (role == RolePensioner && m_age <= 64) || (role == RoleTransferee && m_spouseAge <= 64);
        if (pensionerUnder65)
            messages.push_back(
                "Field 68025/68026 cannot be claimed if the penison transferer is under age 65 in tax year.");
    }
    if (role == RoleTransferee && m_spouseAge > 64 && m_age <= 64 && !fld_LineM_review.isChecked())
        messages.push_back("Please review the note in part 2 of page 2, check the review checkbox.");
    if (fld_68040.value >= formkit::kMinAmount
        && std::trunc(fld_68040.value) == std::trunc(fld_68026.value + fld_68020.value + fld_68025.value))
        messages.push_back("Field 68040 cannot have same dollar amount as the sum of field 68020, 68025 and 68026.");
    return int(messages.size() - before);
}

int TaxData_T1032_New::Warning(std::list<CString>& messages)
{
    size_t before = messages.size();
    if (fld_ElectedSplitAmt.value >= formkit::kMinAmount && isZero(fld_68040.value))
        messages.push_back("Please confirm there is no income tax deducted for eligible pension income in form "
                           "T1032.\n\nDo you want to continue?");
    return int(messages.size() - before);
}

void TaxData_T1032_New::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    if (isZero(fld_ElectedSplitAmt.value))
        return;
    NETFILE_DOLLAR_FIELD_Func(68020, fld_68020, param);
    NETFILE_DOLLAR_FIELD_Func(68025, fld_68025, param);
    if (std::fabs(fld_68030.value - 12.0) >= formkit::kMinAmount)
        NETFILE_NUMERIC_VALUE_Func(68030, fld_68030.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(68040, fld_68040.value, param);
    NETFILE_DOLLARCENT_VALUE_Func(68050, fld_68050.value, param);
    NETFILE_DOLLAR_FIELD_Func(68026, fld_68026, param);
}

int TaxData_T1032_New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1032_New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1032_New_tab2(2, this, parent));
    return 1;
}
