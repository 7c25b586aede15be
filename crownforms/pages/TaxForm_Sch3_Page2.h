#pragma once
#include "SameNameBindingPage.h"

// Schedule 3, third page: publicly traded shares, real estate, bonds, crypto-assets, other
// mortgage foreclosures, personal-use and listed personal property, with the number of extra
// share rows wanted and the command that makes that many. A plain layout, one labelled entry
// per field; calculated amounts are shown only.
class TaxForm_Sch3_Page2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch3_Page2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch3_Page2(const char* title, CTaxData_Form* form, QWidget* parent);

    // "Apply changes/View Extra Entries": as many extra share rows as fld_ws_moreentry_num
    // asks for (none for 0 or less, at most 100 000), keeping the leading ones, then a
    // recalculation.
    void applyExtraEntries();

private:
    void setupLayout();
};
