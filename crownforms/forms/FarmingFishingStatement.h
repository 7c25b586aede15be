#pragma once
#include "BusinessUseOfHome.h"
#include "CCAChart.h"
#include "CSharableTaxData_Form.h"
#include "MotorVehicleChart.h"
#include "StatementFieldKinds.h"
#include <list>

// What the statements of farming (T2042) and fishing (T2121) activities have in
// common: the identification and ownership lines, the supporting amounts, the
// partnership deductions, the business-use-of-home calculation, the other
// partners, equity, the capital cost allowance chart with its additions and
// dispositions areas, the agreement with associated eligible persons or
// partnerships and three motor vehicle charts; the steps of their calculation,
// validation and filing that are the same for both; sharing between the
// spouses' copies and the year roll.
//
// The fields are public members; each statement registers them, with its own,
// in its record's order, so that the record stays as the return file stores it.
class FarmingFishingStatement : public CSharableTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kCoOwnerRows = 4, kDeductionRows = 5, kChartRows = 18, kAreaRows = 4, kEpopRows = 8,
                         kVehicles = 3;

    // A row of the other partners, fld_coowner_<column>_<p>.
    struct PartnerRow {
        CStringField name = fieldkind::text(40), lastname = fieldkind::text(40);
        CIntField iprov = fieldkind::province();
        CStringField postcode = fieldkind::text(6), addr = fieldkind::text(80);
        CFloatField netincome = fieldkind::amount();
        CPercentField percent = fieldkind::ownershipPercentage();
        void registerWith(CTaxData_Form& form, int row);
    };
    // An other amount deductible from the share of the partnership's income:
    // fld_deduct_partnership_spec_<k> and fld_deduct_partnership_<k>.
    struct DeductionRow {
        CStringField description = fieldkind::text(80);
        CFloatField amount = fieldkind::amount();
        void registerWith(CTaxData_Form& form, int row);
    };

    // Owned in part: the ownership percentage is below 100.
    bool IsShared() override;
    // Takes the other spouse's copy over, keeping this side's share and first
    // partner.
    int SyncSharedData(CTaxData_Form* other) override;
    // Unless the data is kept as it was, last year's closing balances open the
    // chart rows and the carry-forward of the use of home.
    void ChangeToNewYearData(bool keep) override;
    // Always carried into the next year.
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    // The farm or boat name, else the form's own.
    void GetDisplayName(CString& name) override;

    // Identification.
    CStringField fld_name = fieldkind::text(80), fld_SIN = fieldkind::text(10);
    CDateField fld_beginperiod = fieldkind::date(), fld_endperiod = fieldkind::date();
    CBoolField fld_bLastYear = fieldkind::checkBox();
    CStringField fld_GSTNumber = fieldkind::text(20), fld_industrycode = fieldkind::text(6);
    CIntField fld_iProv = fieldkind::province();
    CStringField fld_postcode = fieldkind::text(10), fld_partnerID = fieldkind::text(9),
                 fld_preparer = fieldkind::text(160), fld_taxshelterID = fieldkind::text(20);
    CPercentField fld_percentowner = fieldkind::ownershipPercentage();
    CIntField fld_accountmethod = fieldkind::choice();  // 0 accrual, 1 cash, -1 none chosen
    // Supporting amounts for the return.
    CBoolField fld_bReviewSupportFld = fieldkind::checkBox();
    CFloatField fld_5345 = fieldkind::amount(5345), fld_5507 = fieldkind::amount(5507),
                fld_6765 = fieldkind::amount(6765), fld_6808 = fieldkind::amount(6808),
                fld_6810 = fieldkind::amount(6810);
    // Partnership adjustments and the use of home.
    CFloatField fld_9974 = fieldkind::amount(9974), fld_9943 = fieldkind::amount(9943),
                fld_9945 = fieldkind::amount(9945);
    DeductionRow deductions[kDeductionRows];
    BusinessUseOfHomeFields home;
    PartnerRow coOwners[kCoOwnerRows];
    // Equity.
    CFloatField fld_9931 = fieldkind::amount(9931), fld_9932 = fieldkind::amount(9932),
                fld_9933 = fieldkind::amount(9933);
    // Area A, the capital cost allowance chart: columns 1 to 10 of every row,
    // then the rest.
    CCAChartRowStart chartStart[kChartRows];
    CFloatField fld_total_immExp = fieldkind::amount();
    CCAChartRowRest chartRest[kChartRows];
    CIntField fld_extra_cca = fieldkind::choice(), fld_extra_cca_count = fieldkind::choice();
    CFloatField fld_cca_usehome = fieldkind::amount(), fld_a_cca = fieldkind::total(),
                fld_a_cca_forprint = fieldkind::amount();
    // Areas B to E with their totals, and Area F.
    CCAAreaRow equipmentAdditions[kAreaRows], buildingAdditions[kAreaRows], equipmentDispositions[kAreaRows],
        buildingDispositions[kAreaRows];
    CFloatField fld_9925 = fieldkind::total(9925), fld_9927 = fieldkind::total(9927), fld_9926 = fieldkind::total(9926),
                fld_9928 = fieldkind::total(9928);
    CFloatField fld_9923 = fieldkind::amount(9923), fld_9924 = fieldkind::amount(9924);
    // The agreement with associated eligible persons or partnerships.
    CIntField fld_elect_105 = fieldkind::election();  // -1 not answered, 0 yes, 1 no
    EpopRow epop[kEpopRows];
    CPercentField fld_epop_pcnt_total = fieldkind::percentageTotal();
    CFloatField fld_epop_limit = fieldkind::amount();
    MotorVehicleChartFields vehicles[kVehicles];

protected:
    // nameField: the farm or boat name, which names the statement in the form tree and in
    // its filing element.
    FarmingFishingStatement(ENUMTYPE_FORM formId, CStringField& nameField);

    // Appends the three shared vehicle pages of a farming or fishing statement.
    template <class Statement>
    static void appendVehiclePages(Statement* statement, std::list<BaseTaxPage*>& pages, QWidget* parent);

    // Registration of the runs of fields that both records hold in the same order: the
    // partnership deductions (with the statement's total) to the chart's totals, and the
    // areas B to E (each total with its print copy) to the agreement with associated persons.
    void registerDeductionsToChart(CFloatField& deductionsTotal);
    void registerAreasToAgreement(const char* const (&prefixes)[4], CFloatField* const (&printCopies)[4]);

    // Registers the former names of the chart's columns and of vehicle 1's Chart
    // A lines.
    void addFormerNames();

    // Calculation steps.
    // The province of the postal code, when it is a Canadian one.
    void calculateProvince();
    // Ownership above 100 is held at 100. A negative one, which would turn the
    // owner's share of an income negative, is held at 0 as the partners'
    // percentages are.
    void holdOwnership();
    // Areas B to E, each total with its print copy.
    void calculateAreas(CFloatField& copyB, CFloatField& copyC, CFloatField& copyD, CFloatField& copyE);
    void calculateChart();
    // The total of the partnership deductions.
    double partnershipDeductions() const;
    // The three vehicles; returns their allowable expenses together.
    double calculateVehicles();
    // The use-of-home claim into line 9945 and what remains of the net income
    // into netIncome.
    void calculateHomeUse(double netAfterAdjustments, CFloatField& netIncome);
    // The partners' percentages held within 0 to 100 and their shares of the
    // amount given.
    void calculatePartnerShares(double base);

    // Validation steps.
    // A Canadian province's postal code: entered, then well formed and of the
    // province.
    void checkPostalCode(std::list<CString>& messages) const;
    void checkAccountingMethod(std::list<CString>& messages) const;
    // The partners' names without the characters given, then their percentages.
    void checkPartners(const char* invalidChars, std::list<CString>& messages) const;

    // Filing: the accounting method code and the identification texts, the name under its
    // element, the tax shelter number trimmed or as typed.
    void writeIdentification(CString& out, const char* nameElement, bool trimTaxShelter) const;
    // The own percentage, the last-year indicator and the partners' blocks.
    void writeOwnership(CString& out) const;

private:
    CStringField& m_nameField;
};
