#pragma once
#include "CBoolField.h"
#include "CCAChart.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CSharableTaxData_Form.h"
#include "CStringField.h"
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
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(12);
    static constexpr unsigned int kVersion = 65536;
    static constexpr int kCoOwnerRows = 4;
    static constexpr int kProperties = 4;
    static constexpr int kExpenseLines = 13;
    static constexpr int kChartRows = 18;
    static constexpr int kAreaRows = 4;
    static constexpr int kEpopRows = 8;
    static constexpr int kShortTermRows = 8;
    // The values of fld_ownership (-1: none chosen).
    enum Ownership { kSoleProprietor = 0, kPartnership = 1, kCoOwner = 2 };
    // The immediate expensing limit shared under an agreement with associated persons.
    static constexpr double kImmediateExpensingLimit = 1500000.0;

    // Part 2, fld_coowner_<column>_<r>.
    struct CoOwnerRow {
        CStringField firstname{0, "", 80, kVersion}, lastname{0, "", 80, kVersion};  // last: or a business name
        CFloatField netincome{0.0, 0};
        CPercentField percent{true, 0.0, 0, false, FIELD_ATTR_1, 0, kVersion};
        CStringField addr{0, "", 80, kVersion};
        void registerWith(CTaxData_Form& form, int row);
    };
    // Part 3: fld_property_addr_<p>, fld_property_units_<p>, fld_ShortTerm_income_<p>,
    // fld_property_income_<p>.
    struct PropertyRow {
        CStringField addr{0, "", 80, kVersion};
        CFloatField units{0.0, 0}, shortTermIncome{0.0, 0}, income{0.0, 0};
        void registerWith(CTaxData_Form& form, int row);
    };
    // Part 4: fld_expense_<k>, fld_personalexp_<k>, fld_shortterm_exp_<k>; k = 1 advertising
    // (8521) to 13 other expenses (9270).
    struct ExpenseLine {
        CFloatField expense{0.0, 0}, personal{0.0, 0}, shortTerm{0.0, 0};
        void registerWith(CTaxData_Form& form, int row);
    };
    // Chart columns 11 to 21 of a row with its three override boxes, fld_a_<column>_<r>.
    struct ChartRowRest {
        CFloatField additionsAiip{0.0, 0}, uccAfterExpensing{0.0, 0}, dispositionsReducingAiip{0.0, 0};
        CFloatField aiipAdjustment{0.0, 0};
        CBoolField halfYearOverride{0, 0};
        CFloatField halfYearAdjustment{0.0, 0}, baseAmount{0.0, 0};
        CBoolField rateOverride{0, 0};
        CPercentField rate{0.0, 0, false, kVersion};
        CBoolField claimOverride{0, 0};
        CFloatField claim{0.0, 0}, nonCompliant{0.0, 0}, claimForYear{0.0, 0}, uccEnd{0.0, 0};
        void registerWith(CTaxData_Form& form, int row);
    };
    // Areas B to E, <prefix>_<column>_<r>: class, details, cost or proceeds, personal part,
    // rental part.
    struct AreaRow {
        CFloatField classNumber{0.0, 0};
        CStringField details{0, "", 80, kVersion};
        CFloatField amount{0.0, 0}, personal{0.0, 0}, rental{0.0, 0};
        void registerWith(CTaxData_Form& form, const char* prefix, int row);
    };
    // The agreement with associated eligible persons or partnerships: fld_epop_name_<k>,
    // fld_epop_id_<k>, fld_epop_pcnt_<k>.
    struct EpopRow {
        CStringField name{0, "", 80, kVersion}, id{0, "", 20, kVersion};
        CPercentField percent{0.0, 0, false, kVersion};
        void registerWith(CTaxData_Form& form, int row);
    };
    // A row of Chart A (fld_short_rental_<column>_<r>) or of Chart B
    // (fld_short_rental_cca_<column>_<r>): the related amount times the non-compliant days over
    // the short-term days.
    struct ShortTermRow {
        CStringField addr{0, "", 150, kVersion}, unit{0, "", 10, kVersion};
        CFloatField amount{0.0, 0}, daysNonCompliant{0.0, 0}, daysShortTerm{0.0, 0};
        CFloatField nonCompliantAmount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kVersion};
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
    CStringField fld_name;
    CStringField fld_SIN;
    CDateField fld_begindate;
    CDateField fld_enddate;
    CBoolField fld_lastyear;
    CStringField fld_addr;
    CStringField fld_cityprov;
    CIntField fld_iprov;
    CStringField fld_postcode;
    CStringField fld_businessname;
    CStringField fld_GSTNumber;
    CStringField fld_taxshelter_ID;
    CStringField fld_partnership_ID;
    CStringField fld_industrycode;
    CIntField fld_ownership;  // an Ownership value, -1 when none is chosen
    CPercentField fld_ownership_percent;
    CStringField fld_addr_preparer;
    CStringField fld_city_preparer;
    CIntField fld_iprov_preparer;
    CStringField fld_postcode_preparer;
    // Part 2, the other co-owners and partners.
    CoOwnerRow coOwners[kCoOwnerRows];
    // Part 3, income.
    PropertyRow properties[kProperties];
    CFloatField fld_8140;
    CFloatField fld_8141;
    CFloatField fld_property_other_income;
    CFloatField fld_property_total_income;
    CBoolField fld_bReviewSupportFld;
    CFloatField fld_6765;
    CFloatField fld_5354;
    CFloatField fld_6783;
    // Part 4, expenses and net income.
    CBoolField fld_pportion_usepercent;
    CFloatField fld_pportion_percent;
    ExpenseLine expenses[kExpenseLines];
    CFloatField fld_total_expense;
    CFloatField fld_total_personalexp;
    CFloatField fld_9365;
    CFloatField fld_9366;
    CFloatField fld_b;
    CFloatField fld_9369;
    CBoolField fld_c_overwrite;
    CFloatField fld_c;
    CFloatField fld_9945;
    CFloatField fld_subtotal_1;
    CFloatField fld_9947;
    CFloatField fld_subtotal_2;
    CFloatField fld_9948;
    CFloatField fld_subtotal_3;
    CFloatField fld_9367;
    CFloatField fld_9936;
    CFloatField fld_d;
    CFloatField fld_yourshare_d;
    CFloatField fld_9974;
    CFloatField fld_9943;
    CFloatField fld_9946;
    // Area A, the capital cost allowance chart: columns 1 to 10 of every row, then the rest.
    CCAChartRowStart chartStart[kChartRows];
    CFloatField fld_total_immExp;
    ChartRowRest chartRest[kChartRows];
    CIntField fld_extra_cca;
    CIntField fld_extra_cca_count;
    CFloatField fld_cca_usehome;
    CFloatField fld_a_cca;
    CFloatField fld_a_cca_forprint;
    CBoolField fld_dontapplycownerpcnt;
    // Areas B to E, each with its total; area F.
    AreaRow equipmentAdditions[kAreaRows];  // fld_b_<column>_<r>
    CFloatField fld_9925;
    AreaRow buildingAdditions[kAreaRows];  // fld_c_<column>_<r>
    CFloatField fld_9927;
    AreaRow equipmentDispositions[kAreaRows];  // fld_d_<column>_<r>
    CFloatField fld_9926;
    AreaRow buildingDispositions[kAreaRows];  // fld_e_<column>_<r>
    CFloatField fld_9928;
    CFloatField fld_9923;
    CFloatField fld_9924;
    // The agreement with associated eligible persons or partnerships.
    CIntField fld_elect_105;  // -1 not answered, 0 yes, 1 no
    EpopRow epop[kEpopRows];
    CPercentField fld_epop_pcnt_total;
    CFloatField fld_epop_limit;
    // Chart A (expenses) and Chart B (capital cost allowance) of non-compliant short-term rentals.
    ShortTermRow shortTermExpenses[kShortTermRows];
    CFloatField fld_F9366;
    ShortTermRow shortTermCCA[kShortTermRows];
    CFloatField fld_F9367;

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
