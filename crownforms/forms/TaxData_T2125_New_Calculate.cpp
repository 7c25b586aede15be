// The statement's calculation: vehicle charts, capital cost allowance, income, expenses, the
// owner's share, business use of home and the T1139 reconciliation, in that order.
#include "AmountRules.h"
#include "BusinessUseOfHome.h"
#include "CCAChart.h"
#include "CPostCodeInfo.h"
#include "FormkitFunctions.h"
#include "GlobalTables.h"
#include "MotorVehicleChart.h"
#include "TaxData_T2125_New.h"
#include <algorithm>
#include <cmath>

using amountrules::capAt;
using amountrules::floorAtZero;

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
    CalculateMotorVehicleChart({&(this->*v.businessKm),
                                &(this->*v.totalKm),
                                &(this->*v.fuel),
                                &(this->*v.interest),
                                &(this->*v.insurance),
                                &(this->*v.licence),
                                &(this->*v.maintenance),
                                &(this->*v.leasing),
                                &(this->*v.electricity),
                                &(this->*v.other1),
                                &(this->*v.other2),
                                &(this->*v.total),
                                &(this->*v.businessPart),
                                &(this->*v.parking),
                                &(this->*v.supplementaryInsurance),
                                &(this->*v.allowable),
                                &(this->*v.interestTotal),
                                &(this->*v.interestByDays),
                                &(this->*v.interestDaily),
                                &(this->*v.interestDays),
                                &(this->*v.interestAvailable),
                                &(this->*v.base24),
                                &(this->*v.base25),
                                &(this->*v.base27),
                                &(this->*v.leaseCharges),
                                &(this->*v.leaseDeductedBefore),
                                &(this->*v.leaseDays),
                                &(this->*v.listPrice),
                                &(this->*v.taxRate),
                                &(this->*v.line24Base),
                                &(this->*v.line24),
                                &(this->*v.line25),
                                &(this->*v.line26Deducted),
                                &(this->*v.line26),
                                &(this->*v.line27),
                                &(this->*v.line28)});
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
    } else if (net <= -formkit::kMinAmount) {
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
    fld_9945 = CalculateBusinessUseOfHome(homeUseOf(*this), {fld_b4_9945.value, fld_percentowner.value, IsShared()});
    fld_9946 = fld_b4_9945.value - fld_9945.value;
}

void TaxData_T2125_New::calculateT1139()
{
    fld_t1139_name = fld_name.value;
    fld_t1139_sin = fld_SIN.value;
    fld_t1139_businame = fld_businessname.value;
    fld_t1139_bn = fld_GSTNumber.value;
    CalculateT1139(reconciliationOf(*this), fld_9946.value, fld_beginperiod, fld_endperiod);
}
