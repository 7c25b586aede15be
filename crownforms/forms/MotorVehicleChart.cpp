#include "MotorVehicleChart.h"
#include "AmountRules.h"
#include "CCAChart.h"
#include "CTaxData_Form.h"
#include "FormkitFunctions.h"
#include <algorithm>
#include <cmath>
#include <string>

using amountrules::floorAtZero;

namespace {

// The prescribed amounts of Chart C: the taxed base of line 24, the monthly
// lease amount of line 25 and the base of line 27, with the share of the list
// price on line 24.
constexpr double kLeaseLine24Base = 40000.0;
constexpr double kLeaseMonthlyAmount = 900.0;
constexpr double kLeaseLine27Base = 34000.0;
constexpr double kLeaseListPriceShare = 0.85;

bool isZero(double v) { return std::fabs(v) < formkit::kMinAmount; }

}  // namespace

double CalculateMotorVehicleChart(const MotorVehicleChart& v)
{
    // Chart B: interest.
    *v.interestByDays = v.interestDaily->value * v.interestDays->value;
    *v.interestAvailable = std::min(v.interestTotal->value, v.interestByDays->value);
    floorAtZero(*v.interestAvailable);
    *v.interest = v.interestAvailable->value;

    // Chart C: leasing.
    const double tax = v.taxRate->value / 100.0 + 1.0;
    const double days = v.leaseDays->value;
    *v.base24 = kLeaseLine24Base;
    if (isZero(days)) {
        *v.line24Base = 0.0;
        *v.line24 = 0.0;
    } else {
        const double taxedBase = kLeaseLine24Base * tax;
        *v.line24Base = v.listPrice->value > taxedBase ? v.listPrice->value : taxedBase;
        *v.line24 = v.line24Base->value * kLeaseListPriceShare;
    }
    *v.base25 = kLeaseMonthlyAmount;
    *v.line25 = tax * kLeaseMonthlyAmount * days / 30.0;
    *v.line26Deducted = v.leaseDeductedBefore->value;
    *v.line26 = v.line25->value - v.leaseDeductedBefore->value;
    *v.base27 = kLeaseLine27Base;
    *v.line27 = div(tax * kLeaseLine27Base * v.leaseCharges->value, v.line24->value, 0.0);
    *v.line28 = std::min(v.line26->value, v.line27->value);
    floorAtZero(*v.line28);
    *v.leasing = v.line28->value;

    // Chart A.
    *v.total = v.fuel->value + v.interest->value + v.insurance->value + v.licence->value + v.maintenance->value
               + v.leasing->value + v.electricity->value + v.other1->value + v.other2->value;
    floorAtZero(*v.businessKm);
    floorAtZero(*v.totalKm);
    // Business kilometres above the total are not capped: the chart shows what
    // was entered.
    *v.businessPart = v.totalKm->value > 0.0 ? v.businessKm->value / v.totalKm->value * v.total->value : 0.0;
    *v.allowable = v.businessPart->value + v.parking->value + v.supplementaryInsurance->value;
    return v.allowable->value;
}

void MotorVehicleChartFields::registerWith(CTaxData_Form& form, int vehicle)
{
    addRowFields(form, vehicle,
                 {{&businessKm, "fld_chartA_1_"},
                  {&totalKm, "fld_chartA_2_"},
                  {&fuel, "fld_chartA_3_"},
                  {&interest, "fld_chartA_4_"},
                  {&insurance, "fld_chartA_5_"},
                  {&licence, "fld_chartA_6_"},
                  {&maintenance, "fld_chartA_7_"},
                  {&leasing, "fld_chartA_8_"},
                  {&electricity, "fld_chartA_eCar_"},
                  {&other1, "fld_chartA_9_"},
                  {&other1Description, "fld_chartA_9_desc_"},
                  {&other2, "fld_chartA_10_"},
                  {&other2Description, "fld_chartA_10_desc_"},
                  {&total, "fld_chartA_TotalExp_"},
                  {&businessPart, "fld_chartA_BusiPart_"},
                  {&parking, "fld_chartA_13_"},
                  {&supplementaryInsurance, "fld_chartA_14_"},
                  {&allowable, "fld_chartA_AllowExp_"},
                  {&interestTotal, "fld_chartB_a_"},
                  {&interestByDays, "fld_chartB_b_"},
                  {&interestDaily, "fld_chartB_b_a_"},
                  {&interestDays, "fld_chartB_b_b_"},
                  {&interestAvailable, "fld_chartB_c_"},
                  {&base24, "fld_ws_chartC_baseamt5_"},
                  {&base25, "fld_ws_chartC_baseamt6_"},
                  {&base27, "fld_ws_chartC_baseamt7_"},
                  {&leaseCharges, "fld_chartC_1_"},
                  {&leaseDeductedBefore, "fld_chartC_2_"},
                  {&leaseDays, "fld_chartC_3_"},
                  {&listPrice, "fld_chartC_4_"},
                  {&taxRate, "fld_GSTPSTHSTpercent_"},
                  {&line24Base, "fld_chartC_5_a_"},
                  {&line24, "fld_chartC_5_"},
                  {&line25, "fld_chartC_6_a_"},
                  {&line26Deducted, "fld_chartC_6_b_"},
                  {&line26, "fld_chartC_6_"},
                  {&line27, "fld_chartC_7_"},
                  {&line28, "fld_chartC_8_"}});
}

MotorVehicleChart MotorVehicleChartFields::chart()
{
    return {&businessKm,
            &totalKm,
            &fuel,
            &interest,
            &insurance,
            &licence,
            &maintenance,
            &leasing,
            &electricity,
            &other1,
            &other2,
            &total,
            &businessPart,
            &parking,
            &supplementaryInsurance,
            &allowable,
            &interestTotal,
            &interestByDays,
            &interestDaily,
            &interestDays,
            &interestAvailable,
            &base24,
            &base25,
            &base27,
            &leaseCharges,
            &leaseDeductedBefore,
            &leaseDays,
            &listPrice,
            &taxRate,
            &line24Base,
            &line24,
            &line25,
            &line26Deducted,
            &line26,
            &line27,
            &line28};
}

void AddFirstVehicleOldNames(CTaxData_Form& form)
{
    for (int line : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14}) {
        const std::string stem = "fld_chartA_" + std::to_string(line);
        form.addFieldOldName((stem + "_1").c_str(), stem.c_str());
    }
}
