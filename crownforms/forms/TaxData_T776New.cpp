// The statement's record and its life outside calculation and filing: its fields in record
// order with the former names that still load, its pages, the year roll, sharing between the
// spouses' copies and its name in the form tree.
#include "TaxData_T776New.h"
#include "TaxForm_T776New_tab1.h"
#include "TaxForm_T776New_tab2.h"
#include "TaxForm_T776New_tab3.h"
#include "TaxForm_T776New_tab4.h"
#include <QDate>
#include <string>

namespace {
constexpr unsigned int kV = TaxData_T776New::kVersion;
// Dates carry the attribute the framework gives date entries.
constexpr ENUMTYPE_FIELD_ATTR kDateAttribute = ENUMTYPE_FIELD_ATTR(3);
} // namespace

TaxData_T776New::TaxData_T776New()
    : CSharableTaxData_Form(kFormId),
      fld_name(0, "", 80, kV),
      fld_SIN(0, "", 9, kV),
      fld_begindate(0, kDateAttribute),
      fld_enddate(0, kDateAttribute),
      fld_lastyear(0, 0),
      fld_addr(0, "", 80, kV),
      fld_cityprov(0, "", 80, kV),
      fld_iprov(0, 0, FIELD_ATTR_NONE),
      fld_postcode(0, "", 10, kV),
      fld_businessname(0, "", 80, kV),
      fld_GSTNumber(0, "", 15, kV),
      fld_taxshelter_ID(0, "", 20, kV),
      fld_partnership_ID(0, "", 20, kV),
      fld_industrycode(0, "", 6, kV),
      fld_ownership(-1, FIELD_ATTR_NONE),
      fld_ownership_percent(true, 0.0, 0, false, FIELD_ATTR_1, 0, kV),
      fld_addr_preparer(0, "", 80, kV),
      fld_city_preparer(0, "", 80, kV),
      fld_iprov_preparer(0, 0, FIELD_ATTR_NONE),
      fld_postcode_preparer(0, "", 10, kV),
      fld_8140(false, 0.0, 8140, true, FIELD_ATTR_NONE, 0, kV),
      fld_8141(false, 0.0, 8141, true, FIELD_ATTR_NONE, 0, kV),
      fld_property_other_income(0.0, 0),
      fld_property_total_income(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kV),
      fld_bReviewSupportFld(0, 0),
      fld_6765(0.0, 6765),
      fld_5354(0.0, 5354),
      fld_6783(0.0, 6783),
      fld_pportion_usepercent(0, 0),
      fld_pportion_percent(0.0, 0),
      fld_total_expense(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kV),
      fld_total_personalexp(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kV),
      fld_9365(false, 0.0, 9365, true, FIELD_ATTR_NONE, 0, kV),
      fld_9366(0.0, 9366),
      fld_b(0.0, 0),
      fld_9369(0.0, 9369),
      fld_c_overwrite(0, 0),
      fld_c(0.0, 0),
      fld_9945(0.0, 9945),
      fld_subtotal_1(0.0, 0),
      fld_9947(0.0, 9947),
      fld_subtotal_2(0.0, 0),
      fld_9948(0.0, 9948),
      fld_subtotal_3(0.0, 0),
      fld_9367(0.0, 9367),
      fld_9936(0.0, 9936),
      fld_d(0.0, 0),
      fld_yourshare_d(0.0, 0),
      fld_9974(0.0, 9974),
      fld_9943(0.0, 9943),
      fld_9946(0.0, 9946),
      fld_total_immExp(0.0, 0),
      fld_extra_cca(-1, FIELD_ATTR_NONE),
      fld_extra_cca_count(-1, FIELD_ATTR_NONE),
      fld_cca_usehome(0.0, 0),
      fld_a_cca(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kV),
      fld_a_cca_forprint(0.0, 0),
      fld_dontapplycownerpcnt(0, 0),
      fld_9925(false, 0.0, 9925, true, FIELD_ATTR_NONE, 0, kV),
      fld_9927(false, 0.0, 9927, true, FIELD_ATTR_NONE, 0, kV),
      fld_9926(false, 0.0, 9926, true, FIELD_ATTR_NONE, 0, kV),
      fld_9928(false, 0.0, 9928, true, FIELD_ATTR_NONE, 0, kV),
      fld_9923(0.0, 9923),
      fld_9924(0.0, 9924),
      fld_elect_105(105, -1, FIELD_ATTR_NONE, 0, kV),
      fld_epop_pcnt_total(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kV),
      fld_epop_limit(0.0, 0),
      fld_F9366(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kV),
      fld_F9367(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kV)
{
    fld_begindate = QDate(2025, 1, 1);
    fld_ownership_percent = 100.0;
    registerFields();
}

// Nothing of its own to release: the fields go in reverse order of declaration.
TaxData_T776New::~TaxData_T776New() = default;

// A single field registers under its member's name.
#define FIELD(member) addField(member, #member)

void TaxData_T776New::registerFields()
{
    FIELD(fld_name);
    FIELD(fld_SIN);
    FIELD(fld_begindate);
    FIELD(fld_enddate);
    FIELD(fld_lastyear);
    FIELD(fld_addr);
    FIELD(fld_cityprov);
    FIELD(fld_iprov);
    FIELD(fld_postcode);
    FIELD(fld_businessname);
    FIELD(fld_GSTNumber);
    FIELD(fld_taxshelter_ID);
    FIELD(fld_partnership_ID);
    FIELD(fld_industrycode);
    FIELD(fld_ownership);
    FIELD(fld_ownership_percent);
    FIELD(fld_addr_preparer);
    FIELD(fld_city_preparer);
    FIELD(fld_iprov_preparer);
    FIELD(fld_postcode_preparer);
    for (int r = 0; r < kCoOwnerRows; ++r)
        coOwners[r].registerWith(*this, r + 1);
    for (int p = 0; p < kProperties; ++p)
        properties[p].registerWith(*this, p + 1);
    FIELD(fld_8140);
    FIELD(fld_8141);
    FIELD(fld_property_other_income);
    FIELD(fld_property_total_income);
    FIELD(fld_bReviewSupportFld);
    FIELD(fld_6765);
    FIELD(fld_5354);
    FIELD(fld_6783);
    FIELD(fld_pportion_usepercent);
    FIELD(fld_pportion_percent);
    for (int k = 0; k < kExpenseLines; ++k)
        expenses[k].registerWith(*this, k + 1);
    FIELD(fld_total_expense);
    FIELD(fld_total_personalexp);
    FIELD(fld_9365);
    FIELD(fld_9366);
    FIELD(fld_b);
    FIELD(fld_9369);
    FIELD(fld_c_overwrite);
    FIELD(fld_c);
    FIELD(fld_9945);
    FIELD(fld_subtotal_1);
    FIELD(fld_9947);
    FIELD(fld_subtotal_2);
    FIELD(fld_9948);
    FIELD(fld_subtotal_3);
    FIELD(fld_9367);
    FIELD(fld_9936);
    FIELD(fld_d);
    FIELD(fld_yourshare_d);
    FIELD(fld_9974);
    FIELD(fld_9943);
    FIELD(fld_9946);
    for (int r = 0; r < kChartRows; ++r)
        chartStart[r].registerWith(*this, r + 1);
    FIELD(fld_total_immExp);
    for (int r = 0; r < kChartRows; ++r)
        chartRest[r].registerWith(*this, r + 1);
    FIELD(fld_extra_cca);
    FIELD(fld_extra_cca_count);
    FIELD(fld_cca_usehome);
    FIELD(fld_a_cca);
    FIELD(fld_a_cca_forprint);
    FIELD(fld_dontapplycownerpcnt);
    struct Area {
        AreaRow* rows;
        const char* prefix;
        CFloatField* total;
        const char* totalName;
    };
    for (const Area& a : {Area{equipmentAdditions, "fld_b_", &fld_9925, "fld_9925"},
                          Area{buildingAdditions, "fld_c_", &fld_9927, "fld_9927"},
                          Area{equipmentDispositions, "fld_d_", &fld_9926, "fld_9926"},
                          Area{buildingDispositions, "fld_e_", &fld_9928, "fld_9928"}}) {
        for (int r = 0; r < kAreaRows; ++r)
            a.rows[r].registerWith(*this, a.prefix, r + 1);
        addField(*a.total, a.totalName);
    }
    FIELD(fld_9923);
    FIELD(fld_9924);
    FIELD(fld_elect_105);
    for (int k = 0; k < kEpopRows; ++k)
        epop[k].registerWith(*this, k + 1);
    FIELD(fld_epop_pcnt_total);
    FIELD(fld_epop_limit);
    for (int r = 0; r < kShortTermRows; ++r)
        shortTermExpenses[r].registerWith(*this, "total_from_9365", "fld_short_rental_", r + 1);
    FIELD(fld_F9366);
    for (int r = 0; r < kShortTermRows; ++r)
        shortTermCCA[r].registerWith(*this, "area_a", "fld_short_rental_cca_", r + 1);
    FIELD(fld_F9367);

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
    addRowField(form, firstname, "fld_coowner_firstname_", row);
    addRowField(form, lastname, "fld_coowner_lastname_", row);
    addRowField(form, netincome, "fld_coowner_netincome_", row);
    addRowField(form, percent, "fld_coowner_percent_", row);
    addRowField(form, addr, "fld_coowner_addr_", row);
}

void TaxData_T776New::PropertyRow::registerWith(CTaxData_Form& form, int row)
{
    addRowField(form, addr, "fld_property_addr_", row);
    addRowField(form, units, "fld_property_units_", row);
    addRowField(form, shortTermIncome, "fld_ShortTerm_income_", row);
    addRowField(form, income, "fld_property_income_", row);
}

void TaxData_T776New::ExpenseLine::registerWith(CTaxData_Form& form, int row)
{
    addRowField(form, expense, "fld_expense_", row);
    addRowField(form, personal, "fld_personalexp_", row);
    addRowField(form, shortTerm, "fld_shortterm_exp_", row);
}

void TaxData_T776New::ChartRowRest::registerWith(CTaxData_Form& form, int row)
{
    addRowField(form, additionsAiip, "fld_a_AdditionAIIP_", row);
    addRowField(form, uccAfterExpensing, "fld_a_UCCAfterDiep_", row);
    addRowField(form, dispositionsReducingAiip, "fld_a_DispReduceAIIP_", row);
    addRowField(form, aiipAdjustment, "fld_a_AdjAIIP_", row);
    addRowField(form, halfYearOverride, "fld_ws_bHalfY_overwrite_", row);
    addRowField(form, halfYearAdjustment, "fld_a_AdjHalfY_", row);
    addRowField(form, baseAmount, "fld_a_BaseAmt_", row);
    addRowField(form, rateOverride, "fld_ws_rate_overwrite_", row);
    addRowField(form, rate, "fld_a_Rate_", row);
    addRowField(form, claimOverride, "fld_ws_claim_overwrite_", row);
    addRowField(form, claim, "fld_a_Claim_", row);
    addRowField(form, nonCompliant, "fld_a_NonCompliant_", row);
    addRowField(form, claimForYear, "fld_a_ClaimT776_", row);
    addRowField(form, uccEnd, "fld_a_End_", row);
}

void TaxData_T776New::AreaRow::registerWith(CTaxData_Form& form, const char* prefix, int row)
{
    const std::string p(prefix);
    addRowField(form, classNumber, (p + "1_").c_str(), row);
    addRowField(form, details, (p + "2_").c_str(), row);
    addRowField(form, amount, (p + "3_").c_str(), row);
    addRowField(form, personal, (p + "4_").c_str(), row);
    addRowField(form, rental, (p + "5_").c_str(), row);
}

void TaxData_T776New::EpopRow::registerWith(CTaxData_Form& form, int row)
{
    addRowField(form, name, "fld_epop_name_", row);
    addRowField(form, id, "fld_epop_id_", row);
    addRowField(form, percent, "fld_epop_pcnt_", row);
}

void TaxData_T776New::ShortTermRow::registerWith(CTaxData_Form& form, const char* amountStem, const char* prefix,
                                                 int row)
{
    const std::string p(prefix);
    addRowField(form, addr, (p + "addr_").c_str(), row);
    addRowField(form, unit, (p + "unit_").c_str(), row);
    addRowField(form, amount, (p + amountStem + "_").c_str(), row);
    addRowField(form, daysNonCompliant, (p + "days_noncompliant_").c_str(), row);
    addRowField(form, daysShortTerm, (p + "days_shortterm_").c_str(), row);
    addRowField(form, nonCompliantAmount, (p + "noncompliant_amount_").c_str(), row);
}

int TaxData_T776New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T776New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T776New_tab2(2, this, parent));
    pages.push_back(new TaxForm_T776New_tab3(3, this, parent));
    pages.push_back(new TaxForm_T776New_tab4(4, this, parent));
    return 1;
}

bool TaxData_T776New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T776New::ChangeToNewYearData(bool keep)
{
    // Taken before the base's roll, which puts the amounts back to their defaults. The
    // ownership shares and the chart's rates describe the property, not the year: a share
    // rolled to 0 would drop the owner's income and an entered rate would drop the claim.
    double closingUCC[kChartRows];
    double rates[kChartRows];
    for (int r = 0; r < kChartRows; ++r) {
        closingUCC[r] = chartRest[r].uccEnd.value;
        rates[r] = chartRest[r].rate.value;
    }
    const double ownPercent = fld_ownership_percent.value;
    double coOwnerPercents[kCoOwnerRows];
    for (int r = 0; r < kCoOwnerRows; ++r)
        coOwnerPercents[r] = coOwners[r].percent.value;

    CSharableTaxData_Form::ChangeToNewYearData(keep);
    if (keep)
        return;
    for (int r = 0; r < kChartRows; ++r) {
        chartStart[r].uccStart = closingUCC[r];
        chartRest[r].rate = rates[r];
    }
    fld_ownership_percent = ownPercent;
    for (int r = 0; r < kCoOwnerRows; ++r)
        coOwners[r].percent = coOwnerPercents[r];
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

void TaxData_T776New::GetDisplayName(CString& name)
{
    if (fld_businessname.value.GetLength() > 0)
        name = fld_businessname.value;
    else
        CSharableTaxData_Form::GetDisplayName(name);
}
