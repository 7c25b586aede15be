#include "TaxData_WS_D1.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_WS_D1_tab1.h"
#include "TaxForm_WS_D1_tab2.h"
#include <algorithm>

namespace {

constexpr unsigned int kFirstLayout = 65536;

CFloatField worked(int line = 0) { return CFloatField(false, 0.0, line, true, FIELD_ATTR_NONE, 0, kFirstLayout); }
CFloatField entered() { return CFloatField(0.0, 0); }
CStringField description() { return CStringField(0, "", 80, kFirstLayout); }

} // namespace

TaxData_WS_D1::TaxData_WS_D1()
    : CTaxData_Form(kFormId),
      fld_Box32T3(worked()),
      fld_Box25T4PS(worked()),
      fld_Box11T5(worked()),
      fld_Box130T5013(worked()),
      fld_NonElgDivGrossup(worked()),
      fld_FromT3(worked()),
      fld_FromT4PS(worked()),
      fld_FromT5(worked()),
      fld_FromT5013(worked()),
      fld_DivTotal1(worked()),
      fld_OtherElgDiv(entered()),
      fld_OtherElgDivGrossup(worked()),
      fld_OtherNonElgDiv(entered()),
      fld_OtherNonElgDivGrossup(worked()),
      fld_DivTotal2(worked()),
      fld_ws_F12010(worked()),
      fld_ws_F12000(worked()),
      fld_12100_T3(worked()),
      fld_12100_T5(worked()),
      fld_12100_T5013(worked()),
      fld_12100_Credit(entered()),
      fld_12100_FromNOA(entered()),
      fld_foreign_source(entered()),
      fld_interest_2(entered()),
      fld_interest_Royalty(entered()),
      fld_interest_SubTotal(worked()),
      fld_interest_LastYear(entered()),
      fld_interest(worked()),
      fld_interest_jointacct(entered()),
      fld_charge_specify_1(description()),
      fld_charge_1(entered()),
      fld_charge_specify_2(description()),
      fld_charge_2(entered()),
      fld_charge_specify_3(description()),
      fld_charge_3(entered()),
      fld_22100(worked(22100)),
      fld_review_221(0, 0),
      fld_221_6782(entered()),
      fld_221_6784(entered()),
      fld_221_6786(entered()),
      fld_221_6765(entered()),
      fld_F235_1(worked()),
      fld_F235_2(worked()),
      fld_F235_3(worked()),
      fld_F235_20_T4AOAS(worked()),
      fld_F235_5(worked()),
      fld_F235_F23400(worked()),
      fld_F235_8_T4E(worked()),
      fld_F235_F11700(worked()),
      fld_F235_RDSP_income(worked()),
      fld_F235_UUCB_after(worked()),
      fld_F235_8(worked()),
      fld_F235_F21300(worked()),
      fld_F235_RDSP_income_repayment(worked()),
      fld_F235_RDSP_income_repayment_after(worked()),
      fld_F235_after_line213(worked()),
      fld_F235_baseamt(worked()),
      fld_F235_10(worked()),
      fld_F235_line18(worked()),
      fld_F235_12(worked()),
      fld_F235_line21(worked())
{
    addField(fld_Box32T3, "fld_Box32T3");
    addField(fld_Box25T4PS, "fld_Box25T4PS");
    addField(fld_Box11T5, "fld_Box11T5");
    addField(fld_Box130T5013, "fld_Box130T5013");
    addField(fld_NonElgDivGrossup, "fld_NonElgDivGrossup");
    addField(fld_FromT3, "fld_FromT3");
    addField(fld_FromT4PS, "fld_FromT4PS");
    addField(fld_FromT5, "fld_FromT5");
    addField(fld_FromT5013, "fld_FromT5013");
    addField(fld_DivTotal1, "fld_DivTotal1");
    addField(fld_OtherElgDiv, "fld_OtherElgDiv");
    addField(fld_OtherElgDivGrossup, "fld_OtherElgDivGrossup");
    addField(fld_OtherNonElgDiv, "fld_OtherNonElgDiv");
    addField(fld_OtherNonElgDivGrossup, "fld_OtherNonElgDivGrossup");
    addField(fld_DivTotal2, "fld_DivTotal2");
    addField(fld_ws_F12010, "fld_ws_F12010");
    addField(fld_ws_F12000, "fld_ws_F12000");
    addField(fld_12100_T3, "fld_12100_T3");
    addField(fld_12100_T5, "fld_12100_T5");
    addField(fld_12100_T5013, "fld_12100_T5013");
    addField(fld_12100_Credit, "fld_12100_Credit");
    addField(fld_12100_FromNOA, "fld_12100_FromNOA");
    addField(fld_foreign_source, "fld_foreign_source");
    addWorksheet(fld_ws_foreign_source, "fld_ws_foreign_source");
    addField(fld_interest_2, "fld_interest_2");
    addWorksheet(fld_ws_interest_2, "fld_ws_interest_2");
    addField(fld_interest_Royalty, "fld_interest_Royalty");
    addField(fld_interest_SubTotal, "fld_interest_SubTotal");
    addField(fld_interest_LastYear, "fld_interest_LastYear");
    addField(fld_interest, "fld_interest");
    addField(fld_interest_jointacct, "fld_interest_jointacct");
    addField(fld_charge_specify_1, "fld_charge_specify_1");
    addField(fld_charge_1, "fld_charge_1");
    addWorksheet(fld_ws_charge_1, "fld_ws_charge_1");
    addField(fld_charge_specify_2, "fld_charge_specify_2");
    addField(fld_charge_2, "fld_charge_2");
    addField(fld_charge_specify_3, "fld_charge_specify_3");
    addField(fld_charge_3, "fld_charge_3");
    addField(fld_22100, "fld_22100");
    addField(fld_review_221, "fld_review_221");
    addField(fld_221_6782, "fld_221_6782");
    addField(fld_221_6784, "fld_221_6784");
    addField(fld_221_6786, "fld_221_6786");
    addField(fld_221_6765, "fld_221_6765");
    addField(fld_F235_1, "fld_F235_1");
    addField(fld_F235_2, "fld_F235_2");
    addField(fld_F235_3, "fld_F235_3");
    addField(fld_F235_20_T4AOAS, "fld_F235_20_T4AOAS");
    addField(fld_F235_5, "fld_F235_5");
    addField(fld_F235_F23400, "fld_F235_F23400");
    addField(fld_F235_8_T4E, "fld_F235_8_T4E");
    addField(fld_F235_F11700, "fld_F235_F11700");
    addField(fld_F235_RDSP_income, "fld_F235_RDSP_income");
    addField(fld_F235_UUCB_after, "fld_F235_UUCB_after");
    addField(fld_F235_8, "fld_F235_8");
    addField(fld_F235_F21300, "fld_F235_F21300");
    addField(fld_F235_RDSP_income_repayment, "fld_F235_RDSP_income_repayment");
    addField(fld_F235_RDSP_income_repayment_after, "fld_F235_RDSP_income_repayment_after");
    addField(fld_F235_after_line213, "fld_F235_after_line213");
    addField(fld_F235_baseamt, "fld_F235_baseamt");
    addField(fld_F235_10, "fld_F235_10");
    addField(fld_F235_line18, "fld_F235_line18");
    addField(fld_F235_12, "fld_F235_12");
    addField(fld_F235_line21, "fld_F235_line21");
}

TaxData_WS_D1::~TaxData_WS_D1() = default;

int TaxData_WS_D1::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_WS_D1_tab1(1, this, parent));
    pages.push_back(new TaxForm_WS_D1_tab2(2, this, parent));
    return 1;
}

int TaxData_WS_D1::Calculate01()
{
    fld_NonElgDivGrossup = fld_Box32T3.value + fld_Box25T4PS.value + fld_Box11T5.value + fld_Box130T5013.value;
    fld_DivTotal1 = fld_FromT3.value + fld_FromT4PS.value + fld_FromT5.value + fld_FromT5013.value;
    // Slip amounts are taxable amounts already; only the dividends without a slip are grossed up.
    fld_OtherElgDivGrossup = fld_OtherElgDiv.value * kEligibleGrossUp;
    fld_OtherNonElgDivGrossup = fld_OtherNonElgDiv.value * kOtherGrossUp;
    fld_DivTotal2 = fld_OtherElgDivGrossup.value + fld_OtherNonElgDivGrossup.value;
    fld_ws_F12000 = fld_DivTotal1.value + fld_DivTotal2.value;
    fld_ws_F12010 = fld_OtherNonElgDivGrossup.value + fld_NonElgDivGrossup.value;

    CalculateForeignSourceByWorkSheet();
    CalculateLine121Interest2ByWorkSheet();
    amountrules::floorAtZero(fld_interest_2);
    amountrules::floorAtZero(fld_foreign_source);
    fld_interest_SubTotal = fld_12100_T3.value + fld_12100_T5.value + fld_12100_T5013.value + fld_12100_Credit.value
                            + fld_12100_FromNOA.value + fld_foreign_source.value + fld_interest_2.value
                            + fld_interest_Royalty.value;
    fld_interest = fld_interest_SubTotal.value - fld_interest_LastYear.value;
    amountrules::floorAtZero(fld_interest);

    // The worksheet keeps its own total, negative or not; the line takes no negative charge.
    fld_ws_charge_1.Calculate();
    fld_charge_1.value = std::max(0.0, fld_ws_charge_1.fld_total.value);
    amountrules::floorAtZero(fld_charge_2);
    amountrules::floorAtZero(fld_charge_3);
    fld_22100 = fld_charge_1.value + fld_charge_2.value + fld_charge_3.value;
    return 0;
}

void TaxData_WS_D1::CalculateF23500()
{
    fld_F235_3 = fld_F235_1.value + fld_F235_2.value;
    fld_F235_5 = fld_F235_3.value - fld_F235_20_T4AOAS.value;
    amountrules::floorAtZero(fld_F235_5);

    // Employment insurance benefits are repaid at the slips' rate on net income above the threshold.
    const double above = fld_F235_F23400.value + fld_F235_F21300.value + m_RDSPRepayment - fld_F235_F11700.value
                         - fld_F235_RDSP_income.value - kEIRepaymentThreshold;
    fld_F235_8_T4E = std::min(std::max(m_EIRepayable, 0.0), std::max(above, 0.0)) * m_EIRepayRate / 100.0;

    fld_F235_UUCB_after = fld_F235_F11700.value + fld_F235_8_T4E.value + fld_F235_RDSP_income.value;
    fld_F235_8 = fld_F235_F23400.value + m_SplitIncomeDeduction - m_MortgageForeclosure - fld_F235_UUCB_after.value;
    fld_F235_RDSP_income_repayment_after = fld_F235_F21300.value + fld_F235_RDSP_income_repayment.value;
    fld_F235_after_line213 = fld_F235_8.value + fld_F235_RDSP_income_repayment_after.value;

    fld_F235_baseamt.value = kOASBaseAmount;
    fld_F235_10 = fld_F235_after_line213.value - kOASBaseAmount;
    if (fld_F235_10.value < 0.0) {
        fld_F235_10.value = 0.0;
        fld_F235_line18.value = 0.0;
    } else {
        fld_F235_line18 = fld_F235_10.value * kOASRepaymentRate;
    }
    fld_F235_12.value = std::min(fld_F235_5.value, fld_F235_line18.value);
    fld_F235_line21 = fld_F235_12.value + fld_F235_8_T4E.value;
}

double TaxData_WS_D1::getF12000() const { return fld_DivTotal1.value + fld_DivTotal2.value; }

double TaxData_WS_D1::getF12010() const { return fld_NonElgDivGrossup.value + fld_OtherNonElgDivGrossup.value; }

double TaxData_WS_D1::getF23500() const { return fld_F235_line21.value; }

void TaxData_WS_D1::resetDivDetailsAmounts()
{
    for (CFloatField* f : {&fld_Box32T3, &fld_Box25T4PS, &fld_Box11T5, &fld_Box130T5013, &fld_FromT3, &fld_FromT4PS,
                           &fld_FromT5, &fld_FromT5013, &fld_12100_T3, &fld_12100_T5, &fld_12100_T5013,
                           &fld_ws_foreign_source.fld_foreginsource_fromslip, &fld_ws_charge_1.fld_carrycharge_slip})
        *f = 0.0;
}

int TaxData_WS_D1::CalculateForeignSourceByWorkSheet()
{
    fld_ws_foreign_source.Calculate();
    fld_foreign_source = fld_ws_foreign_source.fld_total.value;
    return 0;
}

int TaxData_WS_D1::CalculateLine121Interest2ByWorkSheet()
{
    fld_ws_interest_2.Calculate();
    fld_interest_2 = fld_ws_interest_2.fld_total.value;
    return 0;
}

int TaxData_WS_D1::CalculateLine221CarryingChargeByWorkSheet()
{
    fld_ws_charge_1.Calculate();
    fld_charge_1 = fld_ws_charge_1.fld_total.value;
    return 0;
}

int TaxData_WS_D1::Validate(unsigned char, std::list<CString>& messages)
{
    if (!fld_review_221.isChecked() && !amountrules::isZero(fld_22100.value)) {
        messages.push_back("Please review the supporting fields for line 22100, check the review checkbox.");
        return 1;
    }
    return 0;
}

void TaxData_WS_D1::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    const DataWSOtherInterest& ws = fld_ws_interest_2;
    NETFILE_DOLLAR_VALUE_Func(9909, m_T5Box9909 + ws.fld_ws_9909_2.value, param);
    NETFILE_DOLLAR_VALUE_Func(9910, m_T5Box9910 + ws.fld_ws_9910_2.value, param);
    NETFILE_DOLLAR_VALUE_Func(9911, m_T3Box25 + m_T5Box9911 + ws.fld_ws_9911_2.value, param);
    NETFILE_DOLLAR_VALUE_Func(9912, m_T5Box9912 + ws.fld_ws_9912_2.value, param);
    NETFILE_DOLLAR_FIELD_Func(9913, fld_charge_2, param);
    NETFILE_DOLLAR_FIELD_Func(9919, fld_interest_jointacct, param);
}
