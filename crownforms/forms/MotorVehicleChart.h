#pragma once
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "StatementFieldKinds.h"

class CTaxData_Form;

// The motor vehicle charts of one vehicle that the business, farming and
// fishing statements carry: Chart B (available interest), Chart C (eligible
// leasing cost) and Chart A (the expenses, their business part by kilometres
// and the allowable amount). The statement adds the allowable amounts of its
// vehicles into its motor vehicle expense line.

// The chart as the fields of its statement that it reads and writes.
struct MotorVehicleChart {
    CFloatField* businessKm;              // A1, at least 0
    CFloatField* totalKm;                 // A2, at least 0
    CFloatField* fuel;                    // A3
    CFloatField* interest;                // A4, Chart B's available interest
    CFloatField* insurance;               // A5
    CFloatField* licence;                 // A6
    CFloatField* maintenance;             // A7
    CFloatField* leasing;                 // A8, Chart C's eligible leasing cost
    CFloatField* electricity;             // A9
    CFloatField* other1;                  // A10
    CFloatField* other2;                  // A11
    CFloatField* total;                   // A12
    CFloatField* businessPart;            // A13
    CFloatField* parking;                 // A14
    CFloatField* supplementaryInsurance;  // A15
    CFloatField* allowable;               // A16
    CFloatField* interestTotal;           // B-A
    CFloatField* interestByDays;          // B-B
    CFloatField* interestDaily;
    CFloatField* interestDays;
    CFloatField* interestAvailable;  // B-C
    CFloatField* base24;             // the prescribed amounts behind lines 24, 25 and 27
    CFloatField* base25;
    CFloatField* base27;
    CFloatField* leaseCharges;         // C20
    CFloatField* leaseDeductedBefore;  // C21
    CFloatField* leaseDays;            // C22
    CFloatField* listPrice;            // C23
    CPercentField* taxRate;            // GST and PST, or HST, in percent
    CFloatField* line24Base;           // the greater of the list price and line 24's base with tax
    CFloatField* line24;
    CFloatField* line25;
    CFloatField* line26Deducted;  // a copy of line 21
    CFloatField* line26;
    CFloatField* line27;
    CFloatField* line28;  // eligible leasing cost
};

// Computes Charts B, C and A in that order; returns the allowable expense (line
// 16).
double CalculateMotorVehicleChart(const MotorVehicleChart& chart);

// The 38 fields of one vehicle as a statement holds them, registered in this
// order under names ending in "_<vehicle>" (fld_chartA_1_2 is the business
// kilometres of vehicle 2).
struct MotorVehicleChartFields {
    CFloatField businessKm = fieldkind::amount(), totalKm = fieldkind::amount(), fuel = fieldkind::amount(),
                interest = fieldkind::amount(), insurance = fieldkind::amount(), licence = fieldkind::amount(),
                maintenance = fieldkind::amount(), leasing = fieldkind::amount(), electricity = fieldkind::amount(),
                other1 = fieldkind::amount();
    CStringField other1Description = fieldkind::text(80);
    CFloatField other2 = fieldkind::amount();
    CStringField other2Description = fieldkind::text(80);
    CFloatField total = fieldkind::total(), businessPart = fieldkind::total(), parking = fieldkind::amount(),
                supplementaryInsurance = fieldkind::amount(), allowable = fieldkind::total();
    CFloatField interestTotal = fieldkind::amount(), interestByDays = fieldkind::total(),
                interestDaily = fieldkind::amount(), interestDays = fieldkind::amount(),
                interestAvailable = fieldkind::total();
    CFloatField base24 = fieldkind::amount(), base25 = fieldkind::amount(), base27 = fieldkind::amount();
    CFloatField leaseCharges = fieldkind::amount(), leaseDeductedBefore = fieldkind::amount(),
                leaseDays = fieldkind::amount(), listPrice = fieldkind::amount();
    CPercentField taxRate = fieldkind::percentage();
    CFloatField line24Base = fieldkind::total(), line24 = fieldkind::total(), line25 = fieldkind::total(),
                line26Deducted = fieldkind::total(), line26 = fieldkind::total(), line27 = fieldkind::total(),
                line28 = fieldkind::total();

    void registerWith(CTaxData_Form& form, int vehicle);
    MotorVehicleChart chart();
};

// Registers the former names of vehicle 1's Chart A lines, stored without the
// vehicle number.
void AddFirstVehicleOldNames(CTaxData_Form& form);
