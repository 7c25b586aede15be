#include "TaxData_Slip_T4ARCA.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4ARCA_tab1.h"

TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA()
    : CTaxData_Form(SLIP_T4ARCA)
    , box_name(0, "", 120, 65536)
    , box_12(0.0, 12)
    , box_14(0.0, 14)
    , box_16(0.0, 16)
    , box_17(true, 0.0, 17, false, FIELD_ATTR_NONE, 0, 66017)
    , box_18(0.0, 18)
    , box_20(0.0, 20)
    , box_22(0.0, 22)
{
    addField(box_name, "box_name");
    addField(box_12, "box_12");
    addField(box_14, "box_14");
    addField(box_16, "box_16");
    addField(box_17, "box_17");
    addField(box_18, "box_18");
    addField(box_20, "box_20");
    addField(box_22, "box_22");
}

TaxData_Slip_T4ARCA::~TaxData_Slip_T4ARCA() = default;

int TaxData_Slip_T4ARCA::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4ARCA_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4ARCA::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_name, name); }

// Nothing on this slip depends on another box.
int TaxData_Slip_T4ARCA::Calculate02() { return 0; }

int TaxData_Slip_T4ARCA::Validate(unsigned char, std::list<CString>&) { return 0; }

// The slip's amounts reach the filing through the return's lines.
void TaxData_Slip_T4ARCA::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
