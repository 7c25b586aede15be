#include "CCAChart.h"
#include "AmountRules.h"
#include "CCARateTable.h"
#include "CTaxData_Form.h"
#include <string>

using amountrules::capAt;
using amountrules::floorAtZero;

namespace {

// One row; returns what the row recaptures (its negative balance as a positive amount).
double calculateRow(const CCAChartRow& r)
{
    capAt(*r.additionsDiep, r.additions->value);
    capAt(*r.dispositionsDiep, r.dispositions->value);
    CFloatField& ucc = *r.uccAfterChanges;
    ucc = r.uccStart->value + r.additions->value - r.dispositions->value;
    *r.uccDiep = r.additionsDiep->value - r.dispositionsDiep->value;
    floorAtZero(*r.uccDiep);
    CFloatField& expensing = *r.immediateExpensing;
    capAt(expensing, r.uccDiep->value);
    CFloatField& remaining = *r.additionsAfterExpensing;
    remaining = r.additions->value - expensing.value;
    floorAtZero(remaining);
    capAt(*r.additionsAiip, remaining.value);
    *r.uccAfterExpensing = ucc.value - expensing.value;
    floorAtZero(*r.uccAfterExpensing);
    // Shown only: nothing after this reads it.
    *r.dispositionsReducingAiip = r.dispositions->value - remaining.value + r.additionsAiip->value;
    floorAtZero(*r.dispositionsReducingAiip);
    floorAtZero(*r.aiipAdjustment);

    const double cls = r.classNumber->value;
    ApplyCCARate(cls, r.rateOverride->value != 0, &r.rate->value);
    capAt(*r.rate, 100.0);

    CFloatField& claim = *r.claim;
    if (ucc.value < 0.0) {
        *r.halfYearAdjustment = 0.0;
        *r.baseAmount = 0.0;
        claim = 0.0;
        *r.uccEnd = 0.0;
        if (r.claimForYear)
            *r.claimForYear = 0.0;
        return -ucc.value;
    }
    // The override turns the class's half-year status round: a class under the rule is
    // adjusted unless it is ticked, an exempt class only when it is ticked.
    if (int(IsHalfYearRuleClass(cls)) != r.halfYearOverride->value) {
        *r.halfYearAdjustment = (remaining.value - r.additionsAiip->value - r.dispositions->value) * 0.5;
        floorAtZero(*r.halfYearAdjustment);
    } else {
        *r.halfYearAdjustment = 0.0;
    }
    *r.baseAmount = r.uccAfterExpensing->value + r.aiipAdjustment->value - r.halfYearAdjustment->value;
    const double maximum = r.baseAmount->value * r.rate->value / 100.0 + expensing.value;
    if (r.claimOverride->isChecked())
        capAt(claim, maximum);
    else
        claim = maximum;
    floorAtZero(claim);
    double claimed = claim.value;
    if (r.claimForYear) {
        // The non-compliant part stays in the balance at the end of the year.
        *r.claimForYear = claim.value - r.nonCompliant->value;
        floorAtZero(*r.claimForYear);
        claimed = r.claimForYear->value;
    }
    *r.uccEnd = ucc.value - claimed;
    return 0.0;
}

} // namespace

double CalculateCCAChart(const CCAChartRow* rows, int count, const CCAChartTotals& totals)
{
    double recaptured = 0.0;
    double claims = 0.0;
    for (int i = 0; i < count; ++i) {
        const CCAChartRow& r = rows[i];
        recaptured += calculateRow(r);
        claims += r.claimForYear ? r.claimForYear->value : r.claim->value;
    }
    CFloatField& personal = *totals.personalPart;
    capAt(personal, claims);
    // A negative personal part would raise the claim above what the chart allows.
    floorAtZero(personal);
    *totals.total = claims - personal.value;
    *totals.totalForPrint = totals.total->value;
    return recaptured;
}

void addRowFields(CTaxData_Form& form, int row, std::initializer_list<RowField> fields)
{
    const std::string number = std::to_string(row);
    for (const RowField& f : fields)
        form.addField(*f.field, (f.stem + number).c_str());
}

void CCAChartRowStart::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row,
                 {{&classNumber, "fld_a_1_"}, {&uccStart, "fld_a_UCC1_"}, {&additions, "fld_a_Add_"},
                  {&additionsDiep, "fld_a_AddDiep_"}, {&dispositions, "fld_a_Disp_"},
                  {&dispositionsDiep, "fld_a_DispDiep_"}, {&uccAfterChanges, "fld_a_UCC2_"},
                  {&uccDiep, "fld_a_UCCDiep_"}, {&immediateExpensing, "fld_a_ImmExpDiep_"},
                  {&additionsAfterExpensing, "fld_a_AddAfterImmExpDiep_"}});
}

void CCAChartRowRest::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row,
                 {{&additionsAiip, "fld_a_AdditionAIIP_"},
                  {&uccAfterExpensing, "fld_a_UCCAfterDiep_"},
                  {&dispositionsReducingAiip, "fld_a_DispReduceAIIP_"},
                  {&aiipAdjustment, "fld_a_AdjAIIP_"},
                  {&halfYearOverride, "fld_ws_bHalfY_overwrite_"},
                  {&halfYearAdjustment, "fld_a_AdjHalfY_"},
                  {&baseAmount, "fld_a_BaseAmt_"},
                  {&rateOverride, "fld_ws_rate_overwrite_"},
                  {&rate, "fld_a_Rate_"},
                  {&claimOverride, "fld_ws_claim_overwrite_"},
                  {&claim, "fld_a_Claim_"},
                  {&uccEnd, "fld_a_End_"}});
}

CCAChartRow chartRowOf(CCAChartRowStart& s, CCAChartRowRest& r)
{
    return {&s.classNumber,
            &s.uccStart,
            &s.additions,
            &s.additionsDiep,
            &s.dispositions,
            &s.dispositionsDiep,
            &s.uccAfterChanges,
            &s.uccDiep,
            &s.immediateExpensing,
            &s.additionsAfterExpensing,
            &r.additionsAiip,
            &r.uccAfterExpensing,
            &r.dispositionsReducingAiip,
            &r.aiipAdjustment,
            &r.halfYearOverride,
            &r.halfYearAdjustment,
            &r.baseAmount,
            &r.rateOverride,
            &r.rate,
            &r.claimOverride,
            &r.claim,
            &r.uccEnd};
}

void CCAAreaRow::registerWith(CTaxData_Form& form, const char* prefix, int row)
{
    const std::string p = std::string(prefix) + "_";
    const std::string stems[] = {p + "1_", p + "2_", p + "3_", p + "4_", p + "5_"};
    addRowFields(form, row,
                 {{&classNumber, stems[0].c_str()},
                  {&details, stems[1].c_str()},
                  {&amount, stems[2].c_str()},
                  {&personal, stems[3].c_str()},
                  {&part, stems[4].c_str()}});
}

void CalculateCCAArea(CCAAreaRow* rows, int count, CFloatField& total)
{
    double sum = 0.0;
    for (int r = 0; r < count; ++r) {
        rows[r].part = rows[r].amount.value - rows[r].personal.value;
        sum += rows[r].part.value;
    }
    total = sum;
}

void EpopRow::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row, {{&name, "fld_epop_name_"}, {&id, "fld_epop_id_"}, {&percent, "fld_epop_pcnt_"}});
}

double EpopPercentTotal(const EpopRow* rows, int count)
{
    double total = 0.0;
    for (int k = 0; k < count; ++k)
        total += rows[k].percent.value;
    return total;
}
