// The statement's record and its life outside calculation and filing: its
// fields in record order with the former names that still load, its pages and
// its name in the form tree.
#include "TaxData_T2121New.h"
#include "StatementRegistration.h"
#include "TaxForm_T2121New_CCAPage1.h"
#include "TaxForm_T2121New_CCAPage2.h"
#include "TaxForm_T2121New_tab1.h"
#include "TaxForm_T2121New_tab2.h"
#include "TaxForm_T2121New_tab3.h"

using statementfields::addFields;
using statementfields::addRows;
#define FIELD(member) STATEMENT_FIELD(member)

TaxData_T2121New::TaxData_T2121New() : FarmingFishingStatement(kFormId, fld_boatname)
{
    registerFields();
    addFormerNames();
}

// Nothing of its own to release: the fields go in reverse order of declaration.
TaxData_T2121New::~TaxData_T2121New() = default;

void TaxData_T2121New::registerFields()
{
    addFields(*this, {FIELD(fld_ws_T4SlipIssued),
                      FIELD(fld_name),
                      FIELD(fld_SIN),
                      FIELD(fld_beginperiod),
                      FIELD(fld_endperiod),
                      FIELD(fld_bLastYear),
                      FIELD(fld_boatname),
                      FIELD(fld_GSTNumber),
                      FIELD(fld_mainspecies),
                      FIELD(fld_industrycode),
                      FIELD(fld_CFVLicense),
                      FIELD(fld_city),
                      FIELD(fld_iProv),
                      FIELD(fld_postcode),
                      FIELD(fld_partnerID),
                      FIELD(fld_preparer),
                      FIELD(fld_taxshelterID),
                      FIELD(fld_percentowner),
                      FIELD(fld_accountmethod),
                      FIELD(fld_websites),
                      FIELD(fld_http_1),
                      FIELD(fld_http_2),
                      FIELD(fld_http_3),
                      FIELD(fld_http_4),
                      FIELD(fld_http_5),
                      FIELD(fld_webincome_percent),
                      FIELD(fld_inc_1),
                      FIELD(fld_inc_2),
                      FIELD(fld_inc_3),
                      FIELD(fld_inc_4),
                      FIELD(fld_inc_5),
                      FIELD(fld_SharePsnInc),
                      FIELD(fld_captainname),
                      FIELD(fld_9600_spec),
                      FIELD(fld_9600),
                      FIELD(fld_inc_a),
                      FIELD(fld_bReviewSupportFld),
                      FIELD(fld_5345),
                      FIELD(fld_5507),
                      FIELD(fld_6765),
                      FIELD(fld_6808),
                      FIELD(fld_6810),
                      FIELD(fld_8299_1),
                      FIELD(fld_exp_1),
                      FIELD(fld_exp_2),
                      FIELD(fld_exp_3),
                      FIELD(fld_exp_4),
                      FIELD(fld_exp_5),
                      FIELD(fld_exp_6),
                      FIELD(fld_exp_7),
                      FIELD(fld_exp_8),
                      FIELD(fld_exp_9),
                      FIELD(fld_exp_10),
                      FIELD(fld_exp_11),
                      FIELD(fld_exp_12),
                      FIELD(fld_exp_13),
                      FIELD(fld_exp_14_a),
                      FIELD(fld_exp_14_b),
                      FIELD(fld_exp_14_c),
                      FIELD(fld_exp_14_d),
                      FIELD(fld_exp_14_e),
                      FIELD(fld_exp_14),
                      FIELD(fld_exp_spec_15),
                      FIELD(fld_exp_15),
                      FIELD(fld_exp_16),
                      FIELD(fld_exp_17),
                      FIELD(fld_b),
                      FIELD(fld_9369),
                      FIELD(fld_c),
                      FIELD(fld_9974),
                      FIELD(fld_9974_after),
                      FIELD(fld_9943),
                      FIELD(fld_e),
                      FIELD(fld_9945),
                      FIELD(fld_9946)});
    registerDeductionsToChart(fld_deduct_partnership_6);
    registerAreasToAgreement({"fld_b", "fld_c", "fld_d", "fld_e"},
                             {&fld_9925_forprint, &fld_9927_forprint, &fld_9926_forprint, &fld_9928_forprint});
    addRows(*this, vehicles);
}
#undef FIELD

int TaxData_T2121New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T2121New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T2121New_tab2(2, this, parent));
    pages.push_back(new TaxForm_T2121New_tab3(3, this, parent));
    pages.push_back(new TaxForm_T2121New_CCAPage1(4, this, parent));
    pages.push_back(new TaxForm_T2121New_CCAPage2(5, this, parent));
    appendVehiclePages(this, pages, parent);
    return 1;
}
