#pragma once
#include "BaseTaxPage.h"
#include "TaxData_TL2_New.h"

// What the two trip-table pages of the meals and lodging claim share: binding a table of 36
// rows, whose entries bear the names of the claim's cells.
class TaxForm_TL2_New_TripPage : public BaseTaxPage {
    Q_OBJECT
public:
    using BaseTaxPage::BaseTaxPage;

protected:
    // Binds every cell of the table to the entry of its name ("<prefix>day_1" ...).
    void bindTrips(TaxData_TL2_New::TripTable& table, const char* prefix);
};
