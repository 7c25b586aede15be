// The statement's calculation: vehicle charts, capital cost allowance, income, expenses, the
// owner's share, business use of home and the T1139 reconciliation, in that order.
#include "AmountRules.h"
#include "CCAChart.h"
#include "CPostCodeInfo.h"
#include "FormkitFunctions.h"
#include "GlobalTables.h"
#include "TaxData_T2125_New.h"
#include <algorithm>
#include <cmath>

using amountrules::capAt;
using amountrules::floorAtZero;

namespace {

constexpr double kTolerance = formkit::kMinAmount;

// The prescribed amounts of chart C: the taxed base for line 24, the monthly lease amount
// of line 25 and the base of line 27.
constexpr double kLeaseLine24Base = 40000.0;
constexpr double kLeaseMonthlyAmount = 900.0;
constexpr double kLeaseLine27Base = 34000.0;
constexpr double kLeaseListPriceShare = 0.85;

bool isZero(double v) { return std::fabs(v) < kTolerance; }

} // namespace

int TaxData_T2125_New::Calculate01()
{
    if (!isCommission())
        fld_accountmethod = 0;

    const int prov = CPostCodeInfo::GetInstance()->ProvFromPostCode(fld_postcode.value.c_str());
    if (isCanProvince(prov))
        fld_iProv = prov;

    capAt(fld_websites, 5.0);

    for (const VehicleChart& v : kVehicles)
        calculateVehicle(v);
    fld_exp_9281 = fld_chartA_AllowExp_1.value + fld_chartA_AllowExp_2.value + fld_chartA_AllowExp_3.value;

    calculateAreasBToE();
    calculateAreaA();

    fld_deduct_partnership_6 = fld_deduct_partnership_1.value + fld_deduct_partnership_2.value
                               + fld_deduct_partnership_3.value + fld_deduct_partnership_4.value
                               + fld_deduct_partnership_5.value;

    calculateIncome();
    calculateShare();

    for (const CoOwnerRow& c : kCoOwners) {
        CPercentField& percent = this->*c.percent;
        percent = std::clamp(percent.value, 0.0, 100.0);
        this->*c.netIncome = percent.value * fld_9369.value / 100.0;
    }
    fld_epop_pcnt_total = fld_epop_pcnt_1.value + fld_epop_pcnt_2.value + fld_epop_pcnt_3.value
                          + fld_epop_pcnt_4.value + fld_epop_pcnt_5.value + fld_epop_pcnt_6.value
                          + fld_epop_pcnt_7.value + fld_epop_pcnt_8.value;

    calculateHomeUse();
    calculateT1139();
    calcIfPrintExtraPages();
    return 0;
}

void TaxData_T2125_New::calculateVehicle(const VehicleChart& v)
{
    // Chart B: interest.
    this->*v.interestByDays = (this->*v.interestDaily).value * (this->*v.interestDays).value;
    CFloatField& interest = this->*v.interestAvailable;
    interest = std::min((this->*v.interestTotal).value, (this->*v.interestByDays).value);
    floorAtZero(interest);
    this->*v.interest = interest.value;

    // Chart C: leasing.
    const double tax = (this->*v.taxRate).value / 100.0 + 1.0;
    const double days = (this->*v.leaseDays).value;
    this->*v.base24 = kLeaseLine24Base;
    if (isZero(days)) {
        this->*v.line24Base = 0.0;
        this->*v.line24 = 0.0;
    } else {
        const double listPrice = (this->*v.listPrice).value;
        const double taxedBase = kLeaseLine24Base * tax;
        this->*v.line24Base = listPrice > taxedBase ? listPrice : taxedBase;
        this->*v.line24 = (this->*v.line24Base).value * kLeaseListPriceShare;
    }
    this->*v.base25 = kLeaseMonthlyAmount;
    this->*v.line25 = tax * kLeaseMonthlyAmount * days / 30.0;
    this->*v.line26Deducted = (this->*v.leaseDeductedBefore).value;
    this->*v.line26 = (this->*v.line25).value - (this->*v.leaseDeductedBefore).value;
    this->*v.base27 = kLeaseLine27Base;
    this->*v.line27 = div(tax * kLeaseLine27Base * (this->*v.leaseCharges).value, (this->*v.line24).value, 0.0);
    CFloatField& eligible = this->*v.line28;
    eligible = std::min((this->*v.line26).value, (this->*v.line27).value);
    floorAtZero(eligible);
    this->*v.leasing = eligible.value;

    // Chart A.
    CFloatField& total = this->*v.total;
    total = (this->*v.leasing).value + (this->*v.fuel).value + (this->*v.interest).value
            + (this->*v.insurance).value + (this->*v.licence).value + (this->*v.maintenance).value
            + (this->*v.electricity).value + (this->*v.other1).value + (this->*v.other2).value;
    CFloatField& businessKm = this->*v.businessKm;
    CFloatField& totalKm = this->*v.totalKm;
    floorAtZero(businessKm);
    if (totalKm.value < 0.0)
        totalKm = 0.0;
    // Business kilometres above the total are not capped: the chart shows what was entered.
    this->*v.businessPart = totalKm.value > 0.0 ? businessKm.value / totalKm.value * total.value : 0.0;
    this->*v.allowable = (this->*v.businessPart).value + (this->*v.parking).value
                         + (this->*v.supplementaryInsurance).value;
}

void TaxData_T2125_New::calculateAreasBToE()
{
    CFloatField* totals[kDetailAreas] = {&fld_9925, &fld_9927, &fld_9926, &fld_9928};
    CFloatField* copies[kDetailAreas] = {&fld_9925_forprint, &fld_9927_forprint, &fld_9926_forprint,
                                         &fld_9928_forprint};
    for (int a = 0; a < kDetailAreas; ++a) {
        double sum = 0.0;
        for (const AreaRow& r : kAreasBToE[a]) {
            this->*r.business = (this->*r.cost).value - (this->*r.personal).value;
            sum += (this->*r.business).value;
        }
        *totals[a] = sum;
        *copies[a] = sum;
    }
}

void TaxData_T2125_New::calculateAreaA()
{
    CCAChartRow rows[kAreaARows];
    for (int i = 0; i < kAreaARows; ++i) {
        const AreaARow& r = kAreaA[i];
        rows[i] = {&(this->*r.cls),          &(this->*r.ucc1),           &(this->*r.add),
                   &(this->*r.addDiep),      &(this->*r.disp),           &(this->*r.dispDiep),
                   &(this->*r.ucc2),         &(this->*r.uccDiep),        &(this->*r.immExpDiep),
                   &(this->*r.addAfterImmExp), &(this->*r.additionAIIP), &(this->*r.uccAfterDiep),
                   &(this->*r.dispReduceAIIP), &(this->*r.adjAIIP),      &(this->*r.halfYearFlag),
                   &(this->*r.adjHalfYear),  &(this->*r.baseAmount),     &(this->*r.rateFlag),
                   &(this->*r.rate),         &(this->*r.claimFlag),      &(this->*r.claim),
                   &(this->*r.end)};
    }
    // A business statement has no recapture line: its negative balances are not carried.
    CalculateCCAChart(rows, kAreaARows, {&fld_cca_usehome, &fld_a_cca, &fld_a_cca_forprint});
}

void TaxData_T2125_New::calculateIncome()
{
    // Gross sales and fees come from their worksheets whatever part is chosen.
    fld_busi_sales = fld_ws_busi_sales.fld_ws_a.value;
    fld_prof_fee = fld_ws_prof_fee.fld_ws_a.value;
    const int part = fld_IsBusiOrProf.value;
    if (part == 0) {
        fld_b4_8000_busi = fld_busi_sales.value - fld_busi_gst.value;
        fld_busi_iv = fld_busi_ii.value - fld_busi_iii.value;
        fld_8000_busi = fld_b4_8000_busi.value + fld_busi_iv.value;
        fld_8000 = fld_8000_busi.value;
        for (CFloatField* f : {&fld_prof_fee, &fld_prof_gst, &fld_prof_after_wip1, &fld_prof_iv, &fld_prof_8000})
            *f = 0.0;
    } else if (part == 1) {
        for (CFloatField* f : {&fld_busi_sales, &fld_busi_gst, &fld_b4_8000_busi, &fld_busi_iv, &fld_8000_busi})
            *f = 0.0;
        fld_prof_after_wip1 = fld_prof_fee.value - fld_prof_gst.value;
        fld_prof_iv = fld_prof_ii.value - fld_prof_iii.value;
        fld_prof_8000 = fld_prof_after_wip1.value + fld_prof_iv.value + fld_prof_wip2.value;
        fld_8000 = fld_prof_8000.value;
    } else {
        fld_8000 = 0.0;
    }

    fld_before_8299 = fld_8290.value + fld_8230.value;
    fld_8299 = fld_8000.value + fld_before_8299.value;
    floorAtZero(fld_8299);
    fld_8299_1 = fld_8299.value;

    fld_b4_8500 = fld_8300.value + fld_8320.value + fld_8360.value + fld_8340.value + fld_8450.value;
    capAt(fld_8500, fld_b4_8500.value);
    fld_8518 = fld_b4_8500.value - fld_8500.value;
    floorAtZero(fld_8518);
    fld_8519 = fld_8299.value - fld_8518.value;

    fld_cca = fld_a_cca.value >= 0.0 ? fld_a_cca.value : 0.0;
    fld_exp_total = fld_exp_8521.value + fld_exp_8590.value + fld_exp_8760.value + fld_exp_9275.value
                    + fld_exp_9224.value + fld_exp_8690.value + fld_exp_8710.value + fld_exp_8960.value
                    + fld_exp_8871.value + fld_exp_8523.value + fld_exp_9281.value + fld_exp_8810.value
                    + fld_exp_8811.value + fld_exp_8860.value + fld_exp_9180.value + fld_exp_8910.value
                    + fld_exp_9060.value + fld_exp_9200.value + fld_exp_9220.value + fld_exp_9270.value
                    + fld_cca.value;

    if (part != 0) {
        // No cost of goods sold outside a business statement.
        for (CFloatField* f : {&fld_8299_1, &fld_8300, &fld_8320, &fld_8360, &fld_8340, &fld_8450, &fld_8500,
                               &fld_8519})
            *f = 0.0;
        fld_grossprofit_b4_expense = fld_8299.value;
    } else {
        fld_grossprofit_b4_expense = fld_8519.value;
    }
    fld_9369 = fld_grossprofit_b4_expense.value - fld_exp_total.value;
}

void TaxData_T2125_New::calculateShare()
{
    // An ownership below nothing is held at nothing, as one above the whole is held at 100.
    fld_percentowner = std::clamp(fld_percentowner.value, 0.0, 100.0);
    const double net = fld_9369.value;
    if (!fld_ws_9369_yourshare.isChecked()) {
        fld_9369_yourshare = net * fld_percentowner.value / 100.0;
    } else if (net <= -kTolerance) {
        if (fld_9369_yourshare.value < net)
            fld_9369_yourshare = net;
    } else {
        capAt(fld_9369_yourshare, net);
        floorAtZero(fld_9369_yourshare);
    }
    // 5C is 5A, 5B and the partners' GST/HST rebate, as the page's caption says.
    fld_after_9974 = fld_9369_yourshare.value + fld_JnlLabTC.value + fld_9974.value;
    fld_9943 = fld_deduct_partnership_6.value;
    fld_b4_9945 = fld_after_9974.value - fld_9943.value;
}

void TaxData_T2125_New::calculateHomeUse()
{
    fld_usehome_8 = fld_usehome_1.value + fld_usehome_2.value + fld_usehome_3.value + fld_usehome_4.value
                    + fld_usehome_5.value + fld_usehome_6.value + fld_usehome_7.value;
    fld_usehome_personal_rate = std::clamp(fld_usehome_personal_rate.value, 0.0, 100.0);
    if (fld_usehome_usepersonalrate.isChecked())
        fld_usehome_9 = fld_usehome_8.value * fld_usehome_personal_rate.value / 100.0;
    capAt(fld_usehome_9, fld_usehome_8.value);
    fld_usehome_10 = fld_usehome_8.value - fld_usehome_9.value;
    fld_usehome_14 = fld_usehome_10.value + fld_usehome_11.value + fld_usehome_13.value;

    const double afterAdjustments = fld_b4_9945.value;
    fld_usehome_15 = afterAdjustments;
    if (isZero(fld_usehome_14.value) || afterAdjustments < 0.0) {
        fld_usehome_15 = 0.0;
        fld_usehome_16 = fld_usehome_14.value;
    } else {
        fld_usehome_16 = fld_usehome_14.value - afterAdjustments;
    }
    floorAtZero(fld_usehome_16);

    const double limit = std::min(fld_usehome_14.value, fld_usehome_15.value);
    if (fld_ws_overwrite_homeuse.isChecked())
        capAt(fld_usehome_17, limit);
    else if (IsShared() && fld_ws_pcnt_homeuse.isChecked())
        fld_usehome_17 = limit * fld_percentowner.value / 100.0;
    else
        fld_usehome_17 = limit;
    floorAtZero(fld_usehome_17);

    fld_9945 = fld_usehome_17.value;
    fld_9946 = fld_b4_9945.value - fld_9945.value;
}

void TaxData_T2125_New::calculateT1139()
{
    fld_t1139_name = fld_name.value;
    fld_t1139_sin = fld_SIN.value;
    fld_t1139_businame = fld_businessname.value;
    fld_t1139_bn = fld_GSTNumber.value;
    for (CFloatField* f : {&fld_1_a, &fld_Part4_E, &fld_Part4_G, &fld_5_g, &fld_5_i, &fld_5_k})
        *f = 0.0;
    if (!fld_bT1139.isChecked())
        return;

    const int method = fld_ws_iPart1.value;
    double amountA = 0.0;
    if (method == 0) {
        if (fld_endperiod.getYear() == formkit::kTaxYear) {
            fld_1_a = fld_9946.value;
            fld_2C = std::min(fld_2A.value, fld_2B.value);
            fld_2D = fld_1_a.value - fld_2C.value;
            fld_2F = GetDaysInYear(formkit::kTaxYear);
            fld_2E = fld_2F.value
                     - GetDaysFromYearStart(formkit::kTaxYear, fld_endperiod.getMonth(), fld_endperiod.getDay());
            fld_2G = div(fld_2E.value, fld_2F.value, 0.0);
            fld_AmtB = fld_2G.value * fld_2D.value;
            fld_AddBusiIncome = fld_AmtB.value;
        } else {
            // A business started this year whose first period ends next year.
            fld_Amt2K = std::min(fld_Amt2I.value, fld_Amt2J.value);
            fld_Amt2L = fld_Amt2H.value - fld_Amt2K.value;
            fld_Amt2N = GetDaysBetween(fld_beginperiod.value, fld_endperiod.value);
            // The days of the period that fall in the tax year, as the line asks.
            fld_Amt2M = GetDaysBetween(fld_beginperiod.value, QDate(formkit::kTaxYear, 12, 31));
            fld_Amt2O = div(fld_Amt2M.value, fld_Amt2N.value, 0.0);
            fld_AmtC = fld_Amt2O.value * fld_Amt2L.value;
            fld_AddBusiIncome = fld_AmtC.value;
        }
        amountA = fld_1_a.value;
    } else if (method == 1) {
        fld_Amt3C = std::min(fld_Amt3A.value, fld_Amt3B.value);
        fld_Amt3D = fld_Part3_A.value - fld_Amt3C.value;
        fld_Amt3G = div(fld_Amt3E.value, fld_Amt3F.value, 0.0);
        fld_Amt3H = fld_Amt3G.value * fld_Amt3D.value;
        fld_AddBusiIncome = fld_Amt3H.value;
        amountA = fld_Part3_A.value;
    } else if (method == 2) {
        fld_5_g = fld_9946.value;
        fld_5_i = fld_5_g.value + fld_5_h.value;
        fld_5_k = fld_5_i.value - fld_5_j.value;
        return;
    } else {
        return;
    }
    fld_Part4_E = fld_AddBusiIncome.value + amountA;
    fld_Part4_G = fld_Part4_E.value - fld_Part4_F.value;
}
