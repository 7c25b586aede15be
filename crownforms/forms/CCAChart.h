#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "StatementFieldKinds.h"
#include <initializer_list>

class CTaxData_Form;

// The capital cost allowance chart (area A) that the business, rental, farming and fishing
// statements share: the same columns under the same names and the same computation, row by
// row, then the total claim less the personal part.

// One chart row, as the fields of its statement that the chart reads and writes. The rental
// statement has two more columns between the claim and the closing balance; the others leave
// them null.
struct CCAChartRow {
    CFloatField* classNumber;              // 1
    CFloatField* uccStart;                 // 2
    CFloatField* additions;                // 3
    CFloatField* additionsDiep;            // 4, at most column 3
    CFloatField* dispositions;             // 5
    CFloatField* dispositionsDiep;         // 6, at most column 5
    CFloatField* uccAfterChanges;          // 7
    CFloatField* uccDiep;                  // 8
    CFloatField* immediateExpensing;       // 9, at most column 8
    CFloatField* additionsAfterExpensing;  // 10
    CFloatField* additionsAiip;            // 11, at most column 10
    CFloatField* uccAfterExpensing;        // 12
    CFloatField* dispositionsReducingAiip; // 13
    CFloatField* aiipAdjustment;           // 14, at least 0
    CBoolField* halfYearOverride;
    CFloatField* halfYearAdjustment; // 15
    CFloatField* baseAmount;         // 16
    CBoolField* rateOverride;
    CPercentField* rate; // 17
    CBoolField* claimOverride;
    CFloatField* claim;    // 18: the available claim
    CFloatField* uccEnd;   // the closing balance
    CFloatField* nonCompliant = nullptr;  // rental: the part of the claim that may not be deducted
    CFloatField* claimForYear = nullptr;  // rental: the claim less that part
};

// The chart's total lines.
struct CCAChartTotals {
    CFloatField* personalPart;  // personal part and business use of home, taken off the claims
    CFloatField* total;         // claims less the personal part
    CFloatField* totalForPrint;
};

// Computes the rows in order and then the totals, writing the caps of the entered columns
// back. Returns the recaptured amount: the sum of the rows' negative balances after additions
// and dispositions, as a positive amount.
double CalculateCCAChart(const CCAChartRow* rows, int count, const CCAChartTotals& totals);

// Columns 1 to 10 of a chart row as a statement holds them, registered under
// "fld_a_<column>_<row>". The statements register these columns of every row before the rest.
struct CCAChartRowStart {
    CFloatField classNumber = fieldkind::classNumber();
    CFloatField uccStart = fieldkind::amount(), additions = fieldkind::amount();
    CFloatField additionsDiep = fieldkind::amount(), dispositions = fieldkind::amount();
    CFloatField dispositionsDiep = fieldkind::amount(), uccAfterChanges = fieldkind::amount();
    CFloatField uccDiep = fieldkind::amount(), immediateExpensing = fieldkind::amount();
    CFloatField additionsAfterExpensing = fieldkind::amount();

    void registerWith(CTaxData_Form& form, int row);
};

// Columns 11 to 19 of a chart row with its three override boxes, registered under
// "fld_a_<column>_<row>" after the first columns of every row (the rental statement has two
// more columns and keeps its own).
struct CCAChartRowRest {
    CFloatField additionsAiip = fieldkind::amount(), uccAfterExpensing = fieldkind::amount();
    CFloatField dispositionsReducingAiip = fieldkind::amount(), aiipAdjustment = fieldkind::amount();
    CBoolField halfYearOverride = fieldkind::checkBox();
    CFloatField halfYearAdjustment = fieldkind::amount(), baseAmount = fieldkind::amount();
    CBoolField rateOverride = fieldkind::checkBox();
    CPercentField rate = fieldkind::percentage();
    CBoolField claimOverride = fieldkind::checkBox();
    CFloatField claim = fieldkind::amount(), uccEnd = fieldkind::amount();

    void registerWith(CTaxData_Form& form, int row);
};

// The chart's view of a row held as its two registered parts.
CCAChartRow chartRowOf(CCAChartRowStart& start, CCAChartRowRest& rest);

// A row of an additions or dispositions area, "<prefix>_<column>_<row>": class, details, total
// cost or proceeds, personal part, and the business (or rental) part, column 3 less column 4.
struct CCAAreaRow {
    CFloatField classNumber = fieldkind::amount();
    CStringField details = fieldkind::text(80);
    CFloatField amount = fieldkind::amount(), personal = fieldkind::amount(), part = fieldkind::amount();

    void registerWith(CTaxData_Form& form, const char* prefix, int row);
};

// Column 5 of every row, then their sum into the area's total.
void CalculateCCAArea(CCAAreaRow* rows, int count, CFloatField& total);

// A row of the agreement with associated eligible persons or partnerships: fld_epop_name_<k>,
// fld_epop_id_<k>, fld_epop_pcnt_<k>.
struct EpopRow {
    CStringField name = fieldkind::text(80), id = fieldkind::text(20);
    CPercentField percent = fieldkind::percentage();

    void registerWith(CTaxData_Form& form, int row);
};

// The sum of the rows' percentages.
double EpopPercentTotal(const EpopRow* rows, int count);

// A field of a numbered row and the stem of its name.
struct RowField {
    CField* field;
    const char* stem;
};
// Registers the fields of a numbered row, in order, under their stems and the row number:
// "fld_a_1_" and 5 give "fld_a_1_5".
void addRowFields(CTaxData_Form& form, int row, std::initializer_list<RowField> fields);
