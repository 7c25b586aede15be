#include "TaxData_Slip_T4RIF.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4RIF_tab1.h"

TaxData_Slip_T4RIF::TaxData_Slip_T4RIF()
    : CTaxData_Form(SLIP_T4RIF)
    , box_title(0, "", 80, 65536)
    , box_spousedeath(0, 0)
    , box_deathRRIF(0, 0)
    , box_16(0.0, 16)
    , box_18(0.0, 18)
    , box_20(0.0, 20)
    , box_22(0.0, 22)
    , box_24(0.0, 24)
    , box_28(0.0, 28)
    , box_qc_tax(0.0, 0)
    , box_37(0.0, 37)
{
    addField(box_title, "box_title");
    addField(box_spousedeath, "box_spousedeath");
    addField(box_deathRRIF, "box_deathRRIF");
    addField(box_16, "box_16");
    addField(box_18, "box_18");
    addField(box_20, "box_20");
    addField(box_22, "box_22");
    addField(box_24, "box_24");
    addField(box_28, "box_28");
    addField(box_qc_tax, "box_qc_tax");
    addField(box_37, "box_37");
}

TaxData_Slip_T4RIF::~TaxData_Slip_T4RIF() = default;

int TaxData_Slip_T4RIF::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4RIF_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4RIF::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_title, name); }

// Nothing on this slip depends on another box.
int TaxData_Slip_T4RIF::Calculate02() { return 0; }
