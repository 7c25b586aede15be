// The statement's calculation: the additions and dispositions areas, the capital cost
// allowance chart, gross rents, expenses after their personal and non-compliant short-term
// portions, the co-owner's or partner's share, net rental income and the immediate expensing
// limit of an agreement with associated persons, in that order.
#include "AmountRules.h"
#include "FormkitFunctions.h"
#include "TaxData_T776New.h"
#include <QDate>
#include <algorithm>

using namespace amountrules;

namespace {

// A short-term rental chart: each row's amount times its non-compliant days over its
// short-term days (raised to the non-compliant days); returns the total.
double calculateShortTermChart(TaxData_T776New::ShortTermRow* rows, int count)
{
    double total = 0.0;
    for (int r = 0; r < count; ++r) {
        TaxData_T776New::ShortTermRow& row = rows[r];
        raiseTo(row.daysShortTerm, row.daysNonCompliant.value);
        row.nonCompliantAmount = div(row.daysNonCompliant.value, row.daysShortTerm.value, 0.0) * row.amount.value;
        total += row.nonCompliantAmount.value;
    }
    return total;
}

} // namespace

int TaxData_T776New::Calculate01()
{
    fld_enddate = QDate(2025, 12, 31);
    fld_industrycode = "531111";
    calculateAreas();
    calculateChart();

    capAt(fld_ownership_percent, 100.0);
    if (fld_ownership.value == kSoleProprietor)
        fld_ownership_percent = 100.0;

    calculateIncome();
    calculateExpenses();
    calculateShares();
    calculateAgreement();
    return 0;
}

void TaxData_T776New::calculateAreas()
{
    CalculateCCAArea(equipmentAdditions, kAreaRows, fld_9925);
    CalculateCCAArea(buildingAdditions, kAreaRows, fld_9927);
    CalculateCCAArea(equipmentDispositions, kAreaRows, fld_9926);
    CalculateCCAArea(buildingDispositions, kAreaRows, fld_9928);
}

CCAChartRow TaxData_T776New::chartRowOf(CCAChartRowStart& s, ChartRowRest& r)
{
    CCAChartRow row = ::chartRowOf(s, r);
    row.nonCompliant = &r.nonCompliant;
    row.claimForYear = &r.claimForYear;
    return row;
}

void TaxData_T776New::calculateChart()
{
    CCAChartRow rows[kChartRows];
    for (int i = 0; i < kChartRows; ++i)
        rows[i] = chartRowOf(chartStart[i], chartRest[i]);
    m_recaptured = CalculateCCAChart(rows, kChartRows, {&fld_cca_usehome, &fld_a_cca, &fld_a_cca_forprint});
}

void TaxData_T776New::calculateIncome()
{
    double shortTerm = 0.0;
    double gross = 0.0;
    for (PropertyRow& p : properties) {
        raiseTo(p.income, p.shortTermIncome.value);
        shortTerm += p.shortTermIncome.value;
        gross += p.income.value;
    }
    fld_8140 = shortTerm;
    fld_8141 = gross;
    fld_property_total_income = fld_8141.value + fld_property_other_income.value;
    floorAtZero(fld_property_total_income);
}

void TaxData_T776New::calculateExpenses()
{
    fld_pportion_percent = std::clamp(fld_pportion_percent.value, 0.0, 100.0);
    double total = 0.0;
    double personal = 0.0;
    double shortTerm = 0.0;
    for (ExpenseLine& e : expenses) {
        if (fld_pportion_usepercent.value != 0)
            e.personal = e.expense.value * (fld_pportion_percent.value / 100.0);
        capAt(e.personal, e.expense.value);
        total += e.expense.value;
        personal += e.personal.value;
        shortTerm += e.shortTerm.value;
    }
    fld_total_expense = total;
    fld_total_personalexp = personal;
    // The short-term portions are not held to their expense lines.
    fld_9365 = shortTerm;

    _privCalcF9366();
    capAt(fld_9366, fld_9365.value);

    fld_b = fld_total_expense.value - fld_total_personalexp.value - fld_9366.value;
    fld_9369 = fld_property_total_income.value - fld_b.value;
}

void TaxData_T776New::calculateShares()
{
    const int ownership = fld_ownership.value;
    const double share = fld_ownership_percent.value / 100.0;

    // Amount 2: a co-owner's share of line 9369, or an entry held on the side of line 9369.
    if (ownership == kCoOwner && fld_c_overwrite.value == 0) {
        fld_c = fld_9369.value * share;
    } else if (ownership == kCoOwner) {
        if (fld_9369.value >= formkit::kMinAmount)
            capAt(fld_c, fld_9369.value);
        else
            raiseTo(fld_c, fld_9369.value);
    } else {
        fld_c = fld_9369.value;
    }
    if (ownership == kPartnership)
        fld_9945 = 0.0;
    fld_subtotal_1 = fld_c.value - fld_9945.value;

    if (fld_c_overwrite.value == 0)
        fld_9947 = share * m_recaptured;
    fld_subtotal_2 = fld_subtotal_1.value + fld_9947.value;
    fld_subtotal_3 = fld_subtotal_2.value - fld_9948.value;

    _privCalcF9367();
    if (ownership == kCoOwner) {
        const double cca = fld_dontapplycownerpcnt.value != 0 ? fld_a_cca.value : fld_a_cca.value * share;
        fld_9936 = cca - fld_9367.value;
    } else {
        fld_dontapplycownerpcnt = 0;
        fld_9936 = fld_a_cca.value - fld_9367.value;
    }
    floorAtZero(fld_9936);
    fld_d = fld_subtotal_3.value - fld_9936.value;

    if (ownership == kPartnership) {
        fld_yourshare_d = share * fld_d.value;
        fld_9946 = fld_yourshare_d.value + fld_9974.value - fld_9943.value;
    } else {
        fld_9943 = 0.0;
        fld_9974 = 0.0;
        fld_yourshare_d = 0.0;
        fld_9946 = fld_d.value;
    }

    for (CoOwnerRow& c : coOwners) {
        capAt(c.percent, 100.0);
        if (ownership == kSoleProprietor)
            c.netincome = 0.0;
        else if (ownership == kPartnership)
            c.netincome = div(c.percent.value, fld_ownership_percent.value, 0.0) * fld_yourshare_d.value;
        else if (fld_c_overwrite.value == 0)
            c.netincome = div(c.percent.value, fld_ownership_percent.value, 0.0) * fld_c.value;
    }
}

void TaxData_T776New::calculateAgreement()
{
    fld_epop_pcnt_total = EpopPercentTotal(epop, kEpopRows);
    if (fld_elect_105.value != 0) {
        fld_epop_limit = kImmediateExpensingLimit;
        return;
    }
    // The first row of the agreement always names the filer.
    epop[0].name = fld_name.value;
    epop[0].id = fld_SIN.value;
    fld_epop_limit = kImmediateExpensingLimit * epop[0].percent.value / 100.0;
}

void TaxData_T776New::_privCalcF9366()
{
    fld_F9366 = calculateShortTermChart(shortTermExpenses, kShortTermRows);
    fld_9366 = fld_F9366.value;
}

void TaxData_T776New::_privCalcF9367()
{
    fld_F9367 = calculateShortTermChart(shortTermCCA, kShortTermRows);
    fld_9367 = fld_F9367.value;
}
