#pragma once
#include "FarmingFishingStatement.h"
#include "T1139Reconciliation.h"

// The statement of farming activities (T2042) of one farm, form id 21: the
// income by commodity, the farm expenses, the net income before and after the
// inventory and partnership adjustments, the owner's share, the use of home,
// the other partners, equity, the capital cost allowance chart with its areas
// and the properties acquired before 1972, the agreement with associated
// eligible persons or partnerships, three motor vehicle charts and the T1139
// reconciliation.
//
// The record is part of the return-file format: names, kinds, order and
// versions are binding. The calculation driver sets fld_name and fld_SIN before
// Calculate01.
class TaxData_T2042New : public FarmingFishingStatement {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(21);
    static constexpr int kIncomeLines = 31, kPartXVIIRows = 4;

    // A property acquired before 1972: fld_year_<r>, fld_kindprop_<r>,
    // fld_month_disposition_<r>, fld_cost_<r>, fld_rate_<r>, fld_allowance_<r>,
    // fld_totalallowance_<r>.
    struct PartXVIIRow {
        CStringField year = fieldkind::text(4), kind = fieldkind::text(80), monthOfDisposition = fieldkind::text(3);
        CFloatField cost = fieldkind::amount();
        CPercentField rate = fieldkind::percentage();
        CFloatField allowance = fieldkind::amount(), totalAllowance = fieldkind::amount();
        void registerWith(CTaxData_Form& form, int row);
    };

    TaxData_T2042New();
    ~TaxData_T2042New() override;

    // Every derived line from the entered ones; always 0.
    int Calculate01();

    // The ten pages, appended in page order; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The farming element with the statement's identification, left open for the
    // amounts.
    void WriteXmlFileHeader(unsigned char mode, NetfileGenObjParamStru& param);
    // The amount records.
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStru& param);
    // The farm's street address as filed: the trimmed address, then the town
    // after a blank.
    CString getEfileFarmAddress() const;

    // The income line fld_inc_<number> (1 to 9, 11 to 32).
    CFloatField& incomeLine(int number);
    // The net income the return takes: line 9946, or the reconciliation's result.
    double netIncomeForReturn() const { return t1139.netIncome(fld_9946.value); }

    CStringField fld_farmname = fieldkind::text(160), fld_mainprod = fieldkind::text(80),
                 fld_farmaddr = fieldkind::text(160), fld_town = fieldkind::text(80);
    // Internet business activities.
    CFloatField fld_websites = fieldkind::amount();
    CStringField fld_http_1 = fieldkind::text(256), fld_http_2 = fieldkind::text(256),
                 fld_http_3 = fieldkind::text(256), fld_http_4 = fieldkind::text(256),
                 fld_http_5 = fieldkind::text(256);
    CPercentField fld_webincome_percent = fieldkind::percentage();
    // Part 3, income: the commodity lines in record order (fld_inc_1 to
    // fld_inc_9, fld_inc_11 to fld_inc_32), other income and the gross income.
    struct IncomeLine {
        CFloatField amount = fieldkind::amount();
    };
    IncomeLine incomeLines[kIncomeLines];
    CStringField fld_inc_spec_33 = fieldkind::text(80);
    CFloatField fld_inc_33 = fieldkind::amount(), fld_inc_34 = fieldkind::amount();
    // Part 4, expenses and net income.
    CFloatField fld_9659 = fieldkind::total(9659);
    CFloatField fld_9661 = fieldkind::amount(9661), fld_9662 = fieldkind::amount(9662),
                fld_9663 = fieldkind::amount(9663), fld_9664 = fieldkind::amount(9664),
                fld_9711 = fieldkind::amount(9711), fld_9712 = fieldkind::amount(9712),
                fld_9713 = fieldkind::amount(9713), fld_9760 = fieldkind::amount(9760),
                fld_9764 = fieldkind::amount(9764), fld_9795 = fieldkind::amount(9795),
                fld_9796 = fieldkind::amount(9796), fld_9797 = fieldkind::amount(9797),
                fld_9798 = fieldkind::amount(9798), fld_9799 = fieldkind::amount(9799),
                fld_9802 = fieldkind::amount(9802), fld_9803 = fieldkind::amount(9803),
                fld_9804 = fieldkind::amount(9804), fld_9805 = fieldkind::amount(9805),
                fld_9808 = fieldkind::amount(9808), fld_9809 = fieldkind::amount(9809),
                fld_9810 = fieldkind::amount(9810), fld_9811 = fieldkind::amount(9811),
                fld_9814 = fieldkind::amount(9814), fld_9819 = fieldkind::amount(9819),
                fld_9820 = fieldkind::amount(9820), fld_9937 = fieldkind::amount(9937),
                fld_9938 = fieldkind::amount(9938);
    CStringField fld_expense_spec_28 = fieldkind::text(80);
    CFloatField fld_expense_28 = fieldkind::amount();
    CStringField fld_expense_spec_29 = fieldkind::text(80);
    CFloatField fld_expense_29 = fieldkind::amount(), fld_9790 = fieldkind::amount(9790),
                fld_b4_9936 = fieldkind::amount(), fld_cca = fieldkind::amount(9936),
                fld_expense_total = fieldkind::total(), fld_9899 = fieldkind::total(9899),
                fld_9941 = fieldkind::amount(9941), fld_9942 = fieldkind::amount(9942), fld_c = fieldkind::amount();
    // Part 5, the owner's net income.
    CBoolField fld_ws_9369_yourshare = fieldkind::checkBox();  // keep the share typed (from a T5013 slip)
    CFloatField fld_9369_yourshare = fieldkind::share(), fld_9951 = fieldkind::amount(9951),
                fld_after_9974 = fieldkind::total(), fld_b4_9945 = fieldkind::total(),
                fld_9946 = fieldkind::total(9946);
    CFloatField fld_deduct_partnership_6 = fieldkind::total();
    // Properties acquired before 1972 and their total CCA.
    PartXVIIRow partXVII[kPartXVIIRows];
    CFloatField fld_allowance_5 = fieldkind::total();
    // Print copies of the area totals.
    CFloatField fld_9925_forprint = fieldkind::total(), fld_9927_forprint = fieldkind::total(),
                fld_9926_forprint = fieldkind::total(), fld_9928_forprint = fieldkind::total();
    // Area H, quotas.
    CFloatField fld_9929 = fieldkind::amount(9929), fld_9930 = fieldkind::amount(9930);
    T1139Fields t1139;

private:
    void registerFields();
    void calculateIncome();
    void calculateExpenses();
    void calculatePartXVII();
};
