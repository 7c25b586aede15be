#include "TaxData_Slip_T4FHSA.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4FHSA_tab1.h"

TaxData_Slip_T4FHSA::TaxData_Slip_T4FHSA()
    : CTaxData_Form(SLIP_T4FHSA)
    , box_name(0, "", 120, 65536)
    , box_18(0.0, 18)
    , box_20(0.0, 20)
    , box_22(0.0, 22)
    , box_26_is_bene(0, 0)
    , box_24(0.0, 24)
    , box_26(0.0, 26)
    , box_28(0.0, 28)
    , box_30(0.0, 30)
    , box_32(0.0, 32)
    , box_34(0.0, 34)
    , box_36(0.0, 36)
    , box_38(0.0, 38)
{
    addField(box_name, "box_name");
    addField(box_18, "box_18");
    addField(box_20, "box_20");
    addField(box_22, "box_22");
    addField(box_26_is_bene, "box_26_is_bene");
    addField(box_24, "box_24");
    addField(box_26, "box_26");
    addField(box_28, "box_28");
    addField(box_30, "box_30");
    addField(box_32, "box_32");
    addField(box_34, "box_34");
    addField(box_36, "box_36");
    addField(box_38, "box_38");
}

TaxData_Slip_T4FHSA::~TaxData_Slip_T4FHSA() = default;

int TaxData_Slip_T4FHSA::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4FHSA_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4FHSA::GetDisplayName(CString& name) { SlipRules::nameFirst(*this, box_name, name); }

// Nothing on this slip depends on another box.
int TaxData_Slip_T4FHSA::Calculate02() { return 0; }

int TaxData_Slip_T4FHSA::Validate(unsigned char, std::list<CString>&) { return 0; }
