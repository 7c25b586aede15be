// The statement's record and its life outside calculation and filing: its
// fields in record order with the former names that still load, its pages and
// its name in the form tree.
#include "TaxData_T2042New.h"
#include "StatementRegistration.h"
#include "TaxForm_T2042New_CCA01.h"
#include "TaxForm_T2042New_CCA02.h"
#include "TaxForm_T2042New_tab1.h"
#include "TaxForm_T2042New_tab2.h"
#include "TaxForm_T2042New_tab3.h"
#include "TaxForm_T2125_New_T1139Page1.h"
#include "TaxForm_T2125_New_T1139Page2.h"
#include <string>

using statementfields::addFields;
using statementfields::addRows;
#define FIELD(member) STATEMENT_FIELD(member)

namespace {

// The numbers in the names of the income lines, in record order (there is no
// line 10).
int incomeLineNumber(int index) { return index < 9 ? index + 1 : index + 2; }

}  // namespace

TaxData_T2042New::TaxData_T2042New() : FarmingFishingStatement(kFormId, fld_farmname)
{
    registerFields();
    addFormerNames();
}

// Nothing of its own to release: the fields go in reverse order of declaration.
TaxData_T2042New::~TaxData_T2042New() = default;

CFloatField& TaxData_T2042New::incomeLine(int number)
{
    return incomeLines[number <= 9 ? number - 1 : number - 2].amount;
}

void TaxData_T2042New::registerFields()
{
    addFields(*this, {FIELD(fld_name),
                      FIELD(fld_SIN),
                      FIELD(fld_beginperiod),
                      FIELD(fld_endperiod),
                      FIELD(fld_bLastYear),
                      FIELD(fld_farmname),
                      FIELD(fld_GSTNumber),
                      FIELD(fld_mainprod),
                      FIELD(fld_industrycode),
                      FIELD(fld_farmaddr),
                      FIELD(fld_town),
                      FIELD(fld_iProv),
                      FIELD(fld_postcode),
                      FIELD(fld_accountmethod),
                      FIELD(fld_taxshelterID),
                      FIELD(fld_partnerID),
                      FIELD(fld_percentowner),
                      FIELD(fld_preparer),
                      FIELD(fld_websites),
                      FIELD(fld_http_1),
                      FIELD(fld_http_2),
                      FIELD(fld_http_3),
                      FIELD(fld_http_4),
                      FIELD(fld_http_5),
                      FIELD(fld_webincome_percent)});
    for (int i = 0; i < kIncomeLines; ++i)
        addField(incomeLines[i].amount, ("fld_inc_" + std::to_string(incomeLineNumber(i))).c_str());
    addFields(*this, {FIELD(fld_inc_spec_33),
                      FIELD(fld_inc_33),
                      FIELD(fld_inc_34),
                      FIELD(fld_bReviewSupportFld),
                      FIELD(fld_5345),
                      FIELD(fld_5507),
                      FIELD(fld_6765),
                      FIELD(fld_6808),
                      FIELD(fld_6810),
                      FIELD(fld_9659),
                      FIELD(fld_9661),
                      FIELD(fld_9662),
                      FIELD(fld_9663),
                      FIELD(fld_9664),
                      FIELD(fld_9711),
                      FIELD(fld_9712),
                      FIELD(fld_9713),
                      FIELD(fld_9760),
                      FIELD(fld_9764),
                      FIELD(fld_9795),
                      FIELD(fld_9796),
                      FIELD(fld_9797),
                      FIELD(fld_9798),
                      FIELD(fld_9799),
                      FIELD(fld_9802),
                      FIELD(fld_9803),
                      FIELD(fld_9804),
                      FIELD(fld_9805),
                      FIELD(fld_9808),
                      FIELD(fld_9809),
                      FIELD(fld_9810),
                      FIELD(fld_9811),
                      FIELD(fld_9814),
                      FIELD(fld_9819),
                      FIELD(fld_9820),
                      FIELD(fld_9937),
                      FIELD(fld_9938),
                      FIELD(fld_expense_spec_28),
                      FIELD(fld_expense_28),
                      FIELD(fld_expense_spec_29),
                      FIELD(fld_expense_29),
                      FIELD(fld_9790),
                      FIELD(fld_b4_9936),
                      FIELD(fld_cca),
                      FIELD(fld_expense_total),
                      FIELD(fld_9899),
                      FIELD(fld_9941),
                      FIELD(fld_9942),
                      FIELD(fld_c),
                      FIELD(fld_ws_9369_yourshare),
                      FIELD(fld_9369_yourshare),
                      FIELD(fld_9951),
                      FIELD(fld_9974),
                      FIELD(fld_after_9974),
                      FIELD(fld_9943),
                      FIELD(fld_b4_9945),
                      FIELD(fld_9945),
                      FIELD(fld_9946)});
    registerDeductionsToChart(fld_deduct_partnership_6);
    addRows(*this, partXVII);
    addFields(*this, {FIELD(fld_allowance_5)});
    registerAreasToAgreement({"fld_EquipAdd", "fld_b", "fld_c", "fld_d"},
                             {&fld_9925_forprint, &fld_9927_forprint, &fld_9926_forprint, &fld_9928_forprint});
    addFields(*this, {FIELD(fld_9929), FIELD(fld_9930)});
    addRows(*this, vehicles);
    t1139.registerWith(*this);
}
#undef FIELD

void TaxData_T2042New::PartXVIIRow::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row,
                 {{&year, "fld_year_"},
                  {&kind, "fld_kindprop_"},
                  {&monthOfDisposition, "fld_month_disposition_"},
                  {&cost, "fld_cost_"},
                  {&rate, "fld_rate_"},
                  {&allowance, "fld_allowance_"},
                  {&totalAllowance, "fld_totalallowance_"}});
}

int TaxData_T2042New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T2042New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T2042New_tab2(2, this, parent));
    pages.push_back(new TaxForm_T2042New_tab3(3, this, parent));
    pages.push_back(new TaxForm_T2042New_CCA01(4, this, parent));
    pages.push_back(new TaxForm_T2042New_CCA02(5, this, parent));
    appendVehiclePages(this, pages, parent);
    pages.push_back(new TaxForm_T2125_New_T1139Page1("Reconciliation 1", this, parent));
    pages.push_back(new TaxForm_T2125_New_T1139Page2("Reconciliation 2", this, parent));
    return 1;
}
