// The statement's calculation: the capital cost allowance of Areas A and B, the motor
// vehicle, food and tools limits, labour mobility, work space in the home and line 17. Every
// derived line is written again on each run; nothing is rounded to cents.
#include "FormkitFunctions.h"
#include "TaxData_T777New.h"
#include <algorithm>

namespace {

// Area A's classes and rates, row by row.
struct ClassRate {
    const char* classNumber;
    double rate;
};
const ClassRate kAreaAClasses[TaxData_T777New::kClassRows] = {{"8", 20}, {"10", 30}, {"54", 30}, {"55", 40}};

constexpr const char* kVehicleClass = "10.1";
constexpr double kVehicleRate = 30;
constexpr int kTaxYear = 2025;
constexpr double kToolsLimit = 1000;
constexpr double kLabourMobilityLimit = 4000;

bool present(double v) { return v >= formkit::kMinAmount; }

void calculateClass(TaxData_T777New::ClassRow& a, const ClassRate& cls)
{
    a.classNumber.value = cls.classNumber;
    if (a.additionsAIIP.value > a.additions.value)
        a.additionsAIIP = a.additions.value;
    a.uccAfter = a.additions.value + a.openingUCC.value - a.proceeds.value;
    a.proceedsAIIP = std::max(0.0, a.proceeds.value - a.additions.value + a.additionsAIIP.value);
    if (a.adjustmentAIIP.value < 0.0)
        a.adjustmentAIIP = 0.0;
    if (a.noHalfYear.isChecked())
        a.halfYear = 0.0;
    else
        a.halfYear = std::max(0.0, (a.additions.value - a.additionsAIIP.value - a.proceeds.value) * 0.5);
    a.baseAmount = a.uccAfter.value + a.adjustmentAIIP.value - a.halfYear.value;
    a.rate = cls.rate;
    // Dispositions above the balance leave a negative base: no allowance then, never a
    // negative one that would cut the other expenses.
    const double maximum = std::max(0.0, cls.rate * a.baseAmount.value / 100.0);
    if (!a.ccaOverwrite.isChecked() || a.cca.value > maximum)
        a.cca = maximum;
    a.closingUCC = std::max(0.0, a.uccAfter.value - a.cca.value);
}

void calculateVehicle(TaxData_T777New::VehicleRow& b)
{
    b.classNumber.value = kVehicleClass;
    // An invalid date has the year 0 and counts as acquired before the tax year.
    const int year = b.acquired.value.year();
    if (year < kTaxYear) {
        b.baseAmount = present(b.proceeds.value) ? b.openingUCC.value * 0.5 : b.openingUCC.value;
    } else if (year == kTaxYear) {
        if (present(b.proceeds.value))
            b.baseAmount = 0.0;
        else
            b.baseAmount = b.aiip.isChecked() ? b.additions.value * 3 * 0.5 : b.additions.value * 0.5;
    }
    b.rate = kVehicleRate;
    const double maximum = kVehicleRate * b.baseAmount.value / 100.0;
    if (b.cca.value > maximum)
        b.cca = maximum;
    if (b.proceeds.value > 0.0)
        b.closingUCC = 0.0;
    else if (year < kTaxYear)
        b.closingUCC = b.openingUCC.value - b.cca.value;
    else if (year == kTaxYear)
        b.closingUCC = b.additions.value - b.cca.value;
}

} // namespace

int TaxData_T777New::Calculate01()
{
    // Capital cost allowance.
    for (int r = 0; r < kClassRows; ++r)
        calculateClass(areaA[r], kAreaAClasses[r]);
    fld_1777 = areaA[0].cca.value;  // class 8: musical instruments
    double vehicles = 0.0;
    for (VehicleRow& b : areaB) {
        calculateVehicle(b);
        vehicles += b.cca.value;
    }
    fld_partB_9_4 = vehicles;
    fld_motor_7 = areaA[1].cca.value + areaA[2].cca.value + areaA[3].cca.value + fld_partB_9_4.value;

    // Motor vehicle: the employment share of the expenses by kilometres.
    if (fld_motor_1.value > fld_motor_2.value)
        fld_motor_2 = fld_motor_1.value;
    fld_mileageRatio = div(fld_motor_1.value, fld_motor_2.value, 0.0);
    fld_motor_11 = fld_motor_3.value + fld_motor_4.value + fld_motor_5.value + fld_motor_6.value + fld_motor_7.value
                   + fld_motor_8.value + fld_motor_9.value + fld_motor_10.value;
    fld_MotorEmpPortion = fld_mileageRatio.value * fld_motor_11.value;
    fld_AllowableMotorExp = std::max(0.0, fld_MotorEmpPortion.value - fld_motor_13.value);
    fld_3 = fld_AllowableMotorExp.value;

    fld_4 = fld_4a.value * 0.5;
    if (fld_1770.value > kToolsLimit)
        fld_1770 = kToolsLimit;

    // Labour mobility.
    fld_labour_elgbexp =
        fld_labour_reloc.value + fld_labour_trans.value + fld_labour_meal.value + fld_labour_lodge.value;
    fld_labour_HalfInc = fld_labour_EmpInc.value * 0.5;
    fld_labour_Deduction = std::min(fld_labour_elgbexp.value, fld_labour_HalfInc.value);
    fld_labour_unused = fld_labour_elgbexp.value - fld_labour_Deduction.value;
    fld_labour_claim = std::min(fld_labour_Deduction.value, kLabourMobilityLimit);
    fld_1771 = fld_labour_claim.value;

    // Line 15: lines 1 to 14 (the 50 % of food, not the amount paid).
    fld_after_9973 = fld_1.value + fld_2.value + fld_3.value + fld_4.value + fld_5.value + fld_6.value + fld_7.value
                     + fld_8.value + fld_1770.value + fld_9.value + fld_1771.value + fld_1776.value + fld_1777.value
                     + fld_9973.value;

    // Work space in the home, limited by the employment income left after line 15.
    fld_home_6 = fld_home_1.value + fld_home_2.value + fld_home_3.value + fld_home_4.value + fld_home_5.value;
    fld_home_8 = fld_home_6.value * fld_ws_busi_pcnt.value / 100.0;
    fld_home_10 = fld_home_8.value + fld_home_9.value;
    if (!fld_ws_overwrite_11.isChecked())
        fld_home_11 = m_T4EmploymentIncome;
    if (fld_after_9973.value > fld_home_12.value)
        fld_home_12 = fld_after_9973.value;
    fld_home_13 = std::max(0.0, fld_home_11.value - fld_home_12.value);
    fld_homeUnused = std::max(0.0, fld_home_10.value - fld_home_13.value);
    fld_homeExpense = std::min(fld_home_10.value, fld_home_13.value);
    fld_9945 = fld_homeExpense.value;

    fld_9368 = fld_homeExpense.value + fld_after_9973.value;
    return 0;
}
