#pragma once
#include "CCAChart.h"
#include "CSharableTaxData_Form.h"
#include "StatementFieldKinds.h"
#include <list>

// The statement of real estate rentals (T776) of one rental business, form id 12: the rents
// of up to four properties, the expenses with their personal and short-term rental portions,
// the capital cost allowance chart with its additions and dispositions, the share of a
// co-owner or partner, the net rental income for line 12600, and the two short-term rental
// charts of non-compliant amounts.
//
// The fields are public members declared in registration order; the repeated rows are arrays
// of row records whose fields are registered under "<stem><row>" (fld_coowner_percent_2 is
// coOwners[1].percent). The record is part of the return-file format: names, kinds, order and
// versions are binding. The calculation driver sets fld_name and fld_SIN before Calculate01.
class TaxData_T776New : public CSharableTaxData_Form {
    Q_OBJECT
public:
    // The values of fld_ownership (-1: none chosen).
    enum Ownership { kSoleProprietor = 0, kPartnership = 1, kCoOwner = 2 };
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(12);
    // Rows of the repeated parts: co-owners, properties, expense lines, chart rows, rows of
    // areas B to E, agreement rows, rows of Charts A and B.
    static constexpr int kCoOwnerRows = 4, kProperties = 4, kExpenseLines = 13, kChartRows = 18, kAreaRows = 4,
                         kEpopRows = 8, kShortTermRows = 8;
    // The immediate expensing limit shared under an agreement with associated persons.
    static constexpr double kImmediateExpensingLimit = 1500000.0;

    // Part 2, fld_coowner_<column>_<r>.
    struct CoOwnerRow {
        CStringField firstname = fieldkind::text(80);
        CStringField lastname = fieldkind::text(80);  // or a business name
        CFloatField netincome = fieldkind::amount();
        CPercentField percent = fieldkind::ownershipPercentage();
        CStringField addr = fieldkind::text(80);
        void registerWith(CTaxData_Form& form, int row);
    };
    // Part 3: fld_property_addr_<p>, fld_property_units_<p>, fld_ShortTerm_income_<p>,
    // fld_property_income_<p>.
    struct PropertyRow {
        CStringField addr = fieldkind::text(80);
        CFloatField units = fieldkind::amount();
        CFloatField shortTermIncome = fieldkind::amount(), income = fieldkind::amount();
        void registerWith(CTaxData_Form& form, int row);
    };
    // Part 4: fld_expense_<k>, fld_personalexp_<k>, fld_shortterm_exp_<k>; k = 1 advertising
    // (8521) to 13 other expenses (9270).
    struct ExpenseLine {
        CFloatField expense = fieldkind::amount(), personal = fieldkind::amount();
        CFloatField shortTerm = fieldkind::amount();
        void registerWith(CTaxData_Form& form, int row);
    };
    // Chart columns 11 to 21 of a row with its three override boxes, fld_a_<column>_<r>.
    struct ChartRowRest : CCAChartRowRest {
        CFloatField nonCompliant = fieldkind::amount(), claimForYear = fieldkind::amount();
        void registerWith(CTaxData_Form& form, int row);
    };
    // Areas B to E, <prefix>_<column>_<r>: class, details, cost or proceeds, personal part,
    // rental part.
    using AreaRow = CCAAreaRow;
    using EpopRow = ::EpopRow;
    // A row of Chart A (fld_short_rental_<column>_<r>) or of Chart B
    // (fld_short_rental_cca_<column>_<r>): the related amount times the non-compliant days over
    // the short-term days.
    struct ShortTermRow {
        CStringField addr = fieldkind::text(150), unit = fieldkind::text(10);
        CFloatField amount = fieldkind::amount(), daysNonCompliant = fieldkind::amount(),
                    daysShortTerm = fieldkind::amount();
        CFloatField nonCompliantAmount = fieldkind::total();
        void registerWith(CTaxData_Form& form, const char* amountStem, const char* prefix, int row);
    };

    TaxData_T776New();
    ~TaxData_T776New() override;

    // Every derived line from the entered ones; always 0.
    int Calculate01();
    // Chart A into line 9366 and Chart B into line 9367.
    void _privCalcF9366();
    void _privCalcF9367();

    // The four pages, appended in page order; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // A rental statement is always carried into the next year.
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    // Unless the data is kept as it was, last year's closing balances open the chart rows.
    void ChangeToNewYearData(bool keep) override;
    // Takes the other spouse's copy over, keeping this side's share and first co-owner.
    int SyncSharedData(CTaxData_Form* other) override;
    // Owned in part: the ownership percentage is below 100.
    bool IsShared() override;
    // The business name, else the form's own.
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The rental element with the statement's identification, left open for the amounts.
    void WriteXmlFileHeader(unsigned char mode, NetfileGenObjParamStru& param);
    // The amount records.
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStru& param);

    // The chart's view of one row, with the rental statement's non-compliant columns.
    static CCAChartRow chartRowOf(CCAChartRowStart& start, ChartRowRest& rest);

    // The recaptured capital cost allowance of the last calculation: the negative balances
    // of the chart rows, before the owner's share.
    double recapturedCCA() const { return m_recaptured; }

    // Part 1, identification and preparer.
    CStringField fld_name = fieldkind::text(80), fld_SIN = fieldkind::text(9);
    CDateField fld_begindate = fieldkind::date(), fld_enddate = fieldkind::date();
    CBoolField fld_lastyear = fieldkind::checkBox();
    CStringField fld_addr = fieldkind::text(80), fld_cityprov = fieldkind::text(80);
    CIntField fld_iprov = fieldkind::province();
    CStringField fld_postcode = fieldkind::text(10), fld_businessname = fieldkind::text(80),
                 fld_GSTNumber = fieldkind::text(15), fld_taxshelter_ID = fieldkind::text(20),
                 fld_partnership_ID = fieldkind::text(20), fld_industrycode = fieldkind::text(6);
    CIntField fld_ownership = fieldkind::choice();  // an Ownership value, -1 when none is chosen
    CPercentField fld_ownership_percent = fieldkind::ownershipPercentage();
    CStringField fld_addr_preparer = fieldkind::text(80), fld_city_preparer = fieldkind::text(80);
    CIntField fld_iprov_preparer = fieldkind::province();
    CStringField fld_postcode_preparer = fieldkind::text(10);
    // Part 2, the other co-owners and partners.
    CoOwnerRow coOwners[kCoOwnerRows];
    // Part 3, income.
    PropertyRow properties[kProperties];
    CFloatField fld_8140 = fieldkind::total(8140), fld_8141 = fieldkind::total(8141),
                fld_property_other_income = fieldkind::amount(), fld_property_total_income = fieldkind::total();
    CBoolField fld_bReviewSupportFld = fieldkind::checkBox();
    CFloatField fld_6765 = fieldkind::amount(6765), fld_5354 = fieldkind::amount(5354),
                fld_6783 = fieldkind::amount(6783);
    // Part 4, expenses and net income.
    CBoolField fld_pportion_usepercent = fieldkind::checkBox();
    CFloatField fld_pportion_percent = fieldkind::amount();
    ExpenseLine expenses[kExpenseLines];
    CFloatField fld_total_expense = fieldkind::total(), fld_total_personalexp = fieldkind::total(),
                fld_9365 = fieldkind::total(9365), fld_9366 = fieldkind::amount(9366), fld_b = fieldkind::amount(),
                fld_9369 = fieldkind::amount(9369);
    CBoolField fld_c_overwrite = fieldkind::checkBox();
    CFloatField fld_c = fieldkind::amount(), fld_9945 = fieldkind::amount(9945), fld_subtotal_1 = fieldkind::amount(),
                fld_9947 = fieldkind::amount(9947), fld_subtotal_2 = fieldkind::amount(),
                fld_9948 = fieldkind::amount(9948), fld_subtotal_3 = fieldkind::amount(),
                fld_9367 = fieldkind::amount(9367), fld_9936 = fieldkind::amount(9936), fld_d = fieldkind::amount(),
                fld_yourshare_d = fieldkind::amount(), fld_9974 = fieldkind::amount(9974),
                fld_9943 = fieldkind::amount(9943), fld_9946 = fieldkind::amount(9946);
    // Area A, the capital cost allowance chart: columns 1 to 10 of every row, then the rest.
    CCAChartRowStart chartStart[kChartRows];
    CFloatField fld_total_immExp = fieldkind::amount();
    ChartRowRest chartRest[kChartRows];
    CIntField fld_extra_cca = fieldkind::choice(), fld_extra_cca_count = fieldkind::choice();
    CFloatField fld_cca_usehome = fieldkind::amount(), fld_a_cca = fieldkind::total(),
                fld_a_cca_forprint = fieldkind::amount();
    CBoolField fld_dontapplycownerpcnt = fieldkind::checkBox();
    // Areas B to E, each with its total; area F.
    AreaRow equipmentAdditions[kAreaRows];  // fld_b_<column>_<r>
    CFloatField fld_9925 = fieldkind::total(9925);
    AreaRow buildingAdditions[kAreaRows];  // fld_c_<column>_<r>
    CFloatField fld_9927 = fieldkind::total(9927);
    AreaRow equipmentDispositions[kAreaRows];  // fld_d_<column>_<r>
    CFloatField fld_9926 = fieldkind::total(9926);
    AreaRow buildingDispositions[kAreaRows];  // fld_e_<column>_<r>
    CFloatField fld_9928 = fieldkind::total(9928), fld_9923 = fieldkind::amount(9923),
                fld_9924 = fieldkind::amount(9924);
    // The agreement with associated eligible persons or partnerships.
    CIntField fld_elect_105 = fieldkind::election();  // -1 not answered, 0 yes, 1 no
    EpopRow epop[kEpopRows];
    CPercentField fld_epop_pcnt_total = fieldkind::percentageTotal();
    CFloatField fld_epop_limit = fieldkind::amount();
    // Chart A (expenses) and Chart B (capital cost allowance) of non-compliant short-term rentals.
    ShortTermRow shortTermExpenses[kShortTermRows];
    CFloatField fld_F9366 = fieldkind::total();
    ShortTermRow shortTermCCA[kShortTermRows];
    CFloatField fld_F9367 = fieldkind::total();

private:
    void registerFields();
    void calculateAreas();
    void calculateChart();
    void calculateIncome();
    void calculateExpenses();
    void calculateShares();
    void calculateAgreement();

    double m_recaptured = 0.0;
};
