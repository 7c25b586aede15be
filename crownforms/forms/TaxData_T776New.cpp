// The statement's record and its life outside calculation and filing: its fields in record
// order with the former names that still load, its pages, the year roll, sharing between the
// spouses' copies and its name in the form tree.
#include "TaxData_T776New.h"
#include "StatementRegistration.h"
#include "StatementYearRoll.h"
#include "TaxForm_T776New_tab1.h"
#include "TaxForm_T776New_tab2.h"
#include "TaxForm_T776New_tab3.h"
#include "TaxForm_T776New_tab4.h"
#include <QDate>
#include <string>

TaxData_T776New::TaxData_T776New() : CSharableTaxData_Form(kFormId)
{
    // The fields are built by their declarations, in record order.
    fld_begindate = QDate(2025, 1, 1);
    fld_ownership_percent = 100.0;
    registerFields();
}

// Nothing of its own to release: the fields go in reverse order of declaration.
TaxData_T776New::~TaxData_T776New() = default;

using statementfields::addFields;
using statementfields::addRows;
#define FIELD(member) STATEMENT_FIELD(member)

void TaxData_T776New::registerFields()
{
    addFields(*this, {FIELD(fld_name), FIELD(fld_SIN), FIELD(fld_begindate), FIELD(fld_enddate), FIELD(fld_lastyear),
                      FIELD(fld_addr), FIELD(fld_cityprov), FIELD(fld_iprov), FIELD(fld_postcode),
                      FIELD(fld_businessname), FIELD(fld_GSTNumber), FIELD(fld_taxshelter_ID),
                      FIELD(fld_partnership_ID), FIELD(fld_industrycode), FIELD(fld_ownership),
                      FIELD(fld_ownership_percent), FIELD(fld_addr_preparer), FIELD(fld_city_preparer),
                      FIELD(fld_iprov_preparer), FIELD(fld_postcode_preparer)});
    addRows(*this, coOwners);
    addRows(*this, properties);
    addFields(*this, {FIELD(fld_8140), FIELD(fld_8141), FIELD(fld_property_other_income),
                      FIELD(fld_property_total_income), FIELD(fld_bReviewSupportFld), FIELD(fld_6765),
                      FIELD(fld_5354), FIELD(fld_6783), FIELD(fld_pportion_usepercent), FIELD(fld_pportion_percent)});
    addRows(*this, expenses);
    addFields(*this, {FIELD(fld_total_expense), FIELD(fld_total_personalexp), FIELD(fld_9365), FIELD(fld_9366),
                      FIELD(fld_b), FIELD(fld_9369), FIELD(fld_c_overwrite), FIELD(fld_c), FIELD(fld_9945),
                      FIELD(fld_subtotal_1), FIELD(fld_9947), FIELD(fld_subtotal_2), FIELD(fld_9948),
                      FIELD(fld_subtotal_3), FIELD(fld_9367), FIELD(fld_9936), FIELD(fld_d), FIELD(fld_yourshare_d),
                      FIELD(fld_9974), FIELD(fld_9943), FIELD(fld_9946)});
    addRows(*this, chartStart);
    addFields(*this, {FIELD(fld_total_immExp)});
    addRows(*this, chartRest);
    addFields(*this, {FIELD(fld_extra_cca), FIELD(fld_extra_cca_count), FIELD(fld_cca_usehome), FIELD(fld_a_cca),
                      FIELD(fld_a_cca_forprint), FIELD(fld_dontapplycownerpcnt)});
    addRows(*this, equipmentAdditions, "fld_b");
    addFields(*this, {FIELD(fld_9925)});
    addRows(*this, buildingAdditions, "fld_c");
    addFields(*this, {FIELD(fld_9927)});
    addRows(*this, equipmentDispositions, "fld_d");
    addFields(*this, {FIELD(fld_9926)});
    addRows(*this, buildingDispositions, "fld_e");
    addFields(*this, {FIELD(fld_9928), FIELD(fld_9923), FIELD(fld_9924), FIELD(fld_elect_105)});
    addRows(*this, epop);
    addFields(*this, {FIELD(fld_epop_pcnt_total), FIELD(fld_epop_limit)});
    addRows(*this, shortTermExpenses, "total_from_9365", "fld_short_rental_");
    addFields(*this, {FIELD(fld_F9366)});
    addRows(*this, shortTermCCA, "area_a", "fld_short_rental_cca_");
    addFields(*this, {FIELD(fld_F9367)});

    // Area A values stored under the columns' earlier names.
    for (int r = 1; r <= kChartRows; ++r) {
        const std::string n = std::to_string(r);
        addFieldOldName(("fld_a_UCC1_" + n).c_str(), ("fld_a_2_" + n).c_str());
        addFieldOldName(("fld_a_Add_" + n).c_str(), ("fld_a_3_" + n).c_str());
        addFieldOldName(("fld_a_End_" + n).c_str(), ("fld_a_10_" + n).c_str());
        addFieldOldName(("fld_a_Rate_" + n).c_str(), ("fld_a_8_" + n).c_str());
    }
}
#undef FIELD

void TaxData_T776New::CoOwnerRow::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row,
                 {{&firstname, "fld_coowner_firstname_"}, {&lastname, "fld_coowner_lastname_"},
                  {&netincome, "fld_coowner_netincome_"}, {&percent, "fld_coowner_percent_"},
                  {&addr, "fld_coowner_addr_"}});
}

void TaxData_T776New::PropertyRow::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row,
                 {{&addr, "fld_property_addr_"}, {&units, "fld_property_units_"},
                  {&shortTermIncome, "fld_ShortTerm_income_"}, {&income, "fld_property_income_"}});
}

void TaxData_T776New::ExpenseLine::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row,
                 {{&expense, "fld_expense_"}, {&personal, "fld_personalexp_"}, {&shortTerm, "fld_shortterm_exp_"}});
}

void TaxData_T776New::ChartRowRest::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row,
                 {{&additionsAiip, "fld_a_AdditionAIIP_"}, {&uccAfterExpensing, "fld_a_UCCAfterDiep_"},
                  {&dispositionsReducingAiip, "fld_a_DispReduceAIIP_"}, {&aiipAdjustment, "fld_a_AdjAIIP_"},
                  {&halfYearOverride, "fld_ws_bHalfY_overwrite_"}, {&halfYearAdjustment, "fld_a_AdjHalfY_"},
                  {&baseAmount, "fld_a_BaseAmt_"}, {&rateOverride, "fld_ws_rate_overwrite_"}, {&rate, "fld_a_Rate_"},
                  {&claimOverride, "fld_ws_claim_overwrite_"}, {&claim, "fld_a_Claim_"},
                  {&nonCompliant, "fld_a_NonCompliant_"}, {&claimForYear, "fld_a_ClaimT776_"},
                  {&uccEnd, "fld_a_End_"}});
}

void TaxData_T776New::ShortTermRow::registerWith(CTaxData_Form& form, const char* amountStem, const char* prefix,
                                                 int row)
{
    const std::string p(prefix);
    const std::string stems[] = {p + "addr_", p + "unit_", p + amountStem + "_", p + "days_noncompliant_",
                                 p + "days_shortterm_", p + "noncompliant_amount_"};
    addRowFields(form, row,
                 {{&addr, stems[0].c_str()}, {&unit, stems[1].c_str()}, {&amount, stems[2].c_str()},
                  {&daysNonCompliant, stems[3].c_str()}, {&daysShortTerm, stems[4].c_str()},
                  {&nonCompliantAmount, stems[5].c_str()}});
}

int TaxData_T776New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T776New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T776New_tab2(2, this, parent));
    pages.push_back(new TaxForm_T776New_tab3(3, this, parent));
    pages.push_back(new TaxForm_T776New_tab4(4, this, parent));
    return 1;
}

void TaxData_T776New::ChangeToNewYearData(bool keep)
{
    // The class numbers, the ownership percentages and the chart's rates describe the property,
    // not the year: rolled to 0, a share would drop the owner's income and a class or an
    // entered rate the claim.
    StatementYearRoll roll(*this);
    roll.carryChart(chartStart, chartRest, kChartRows);
    CSharableTaxData_Form::ChangeToNewYearData(keep);
    roll.finish(keep);
}

int TaxData_T776New::SyncSharedData(CTaxData_Form* other)
{
    auto* source = qobject_cast<TaxData_T776New*>(other);
    if (!source || source == this)
        return 0;
    // This side keeps its own share and the co-owner it lists first (normally the spouse).
    const double ownPercent = fld_ownership_percent.value;
    const CString firstCoOwnerGiven = coOwners[0].firstname.value;
    const CString firstCoOwnerFamily = coOwners[0].lastname.value;
    const double firstCoOwnerPercent = coOwners[0].percent.value;

    // Every registered field, the shared-form base's two first.
    CTaxData_Form::operator=(*source);

    fld_ownership_percent =
        fld_bOverwritePercentIfShared.isChecked() ? ownPercent : 100.0 - source->fld_ownership_percent.value;
    coOwners[0].firstname = firstCoOwnerGiven;
    coOwners[0].lastname = firstCoOwnerFamily;
    coOwners[0].percent = firstCoOwnerPercent;
    return 0;
}

bool TaxData_T776New::IsShared()
{
    const double p = fld_ownership_percent.value;
    return p < 100.0 && 100.0 - p >= formkit::kMinAmount;
}

// A rental statement is always carried into the next year.
bool TaxData_T776New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T776New::GetDisplayName(CString& name)
{
    if (fld_businessname.value.GetLength() > 0)
        name = fld_businessname.value;
    else
        CSharableTaxData_Form::GetDisplayName(name);
}
