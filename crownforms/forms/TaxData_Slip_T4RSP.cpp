#include "TaxData_Slip_T4RSP.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4RSP_tab1.h"

TaxData_Slip_T4RSP::TaxData_Slip_T4RSP()
    : CTaxData_Form(SLIP_T4RSP)
    , box_title(0, "", 80, 65696)
    , box_bSpouseDeath(0, 0, FIELD_ATTR_NONE, 0, 66036)
    , box_bSpouseRRSP(0, 0, FIELD_ATTR_NONE, 0, 66035)
    , box_16(0.0, 16)
    , box_18(0.0, 18)
    , box_20(0.0, 20)
    , box_22(0.0, 22)
    , box_24(24, -1, FIELD_ATTR_NONE, 0, 65832)
    , box_25(0.0, 25)
    , box_26(0.0, 26)
    , box_27(true, 0.0, 27, false, FIELD_ATTR_NONE, 0, 65607)
    , box_28(false, 0.0, 28, false, FIELD_ATTR_NONE, 0, 65536)
    , box_30(0.0, 30)
    , box_34(0.0, 34)
    , box_37(0.0, 37)
    , box_40(true, 0.0, 40, false, FIELD_ATTR_NONE, 0, 65832)
{
    addField(box_title, "box_title");
    addField(box_bSpouseDeath, "box_bSpouseDeath");
    addField(box_bSpouseRRSP, "box_bSpouseRRSP");
    addField(box_16, "box_16");
    addField(box_18, "box_18");
    addField(box_20, "box_20");
    addField(box_22, "box_22");
    addField(box_24, "box_24");
    addField(box_25, "box_25");
    addField(box_26, "box_26");
    addField(box_27, "box_27");
    addField(box_28, "box_28");
    addField(box_30, "box_30");
    addField(box_34, "box_34");
    addField(box_37, "box_37");
    addField(box_40, "box_40");
}

TaxData_Slip_T4RSP::~TaxData_Slip_T4RSP() = default;

int TaxData_Slip_T4RSP::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4RSP_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4RSP::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_title, name); }

// Nothing on this slip depends on another box.
int TaxData_Slip_T4RSP::Calculate02() { return 0; }
