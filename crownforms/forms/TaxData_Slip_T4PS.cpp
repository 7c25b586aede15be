#include "TaxData_Slip_T4PS.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4PS_tab1.h"

TaxData_Slip_T4PS::TaxData_Slip_T4PS()
    : CTaxData_Form(SLIP_T4PS)
    , box_name(0, "", 80, 65536)
    , box_24(true, 0.0, 24, false, FIELD_ATTR_NONE, 0, 65831)
    , box_25(true, 0.0, 25, false, FIELD_ATTR_NONE, 0, 65831)
    , box_26(true, 0.0, 26, false, FIELD_ATTR_NONE, 0, 65831)
    , box_30(0.0, 30)
    , box_31(0.0, 31)
    , box_32(true, 0.0, 32, false, FIELD_ATTR_NONE, 0, 65831)
    , box_ws_bBox34Prd1(0, 0)
    , box_34(false, 0.0, 34, false, FIELD_ATTR_NONE, 0, 65536)
    , box_35(0.0, 35)
    , box_36(0.0, 36)
    , box_37(0.0, 37)
    , box_38(false, 0.0, 38, false, FIELD_ATTR_NONE, 0, 65536)
    , box_39(0.0, 39)
    , box_41(true, 0.0, 41, false, FIELD_ATTR_NONE, 0, 66003)
{
    addField(box_name, "box_name");
    addField(box_24, "box_24");
    addField(box_25, "box_25");
    addField(box_26, "box_26");
    addField(box_30, "box_30");
    addField(box_31, "box_31");
    addField(box_32, "box_32");
    addField(box_ws_bBox34Prd1, "box_ws_bBox34Prd1");
    addField(box_34, "box_34");
    addField(box_35, "box_35");
    addField(box_36, "box_36");
    addField(box_37, "box_37");
    addField(box_38, "box_38");
    addField(box_39, "box_39");
    addField(box_41, "box_41");
}

TaxData_Slip_T4PS::~TaxData_Slip_T4PS() = default;

int TaxData_Slip_T4PS::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4PS_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4PS::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_name, name); }

// Nothing on this slip depends on another box.
int TaxData_Slip_T4PS::Calculate02() { return 0; }
