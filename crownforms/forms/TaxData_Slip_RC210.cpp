#include "TaxData_Slip_RC210.h"
#include "TaxForm_Slip_RC210_tab1.h"

TaxData_Slip_RC210::TaxData_Slip_RC210()
    : CTaxData_Form(SLIP_RC210)
    , box_10(0.0, 10)
    , box_11(0.0, 11)
{
    addField(box_10, "box_10");
    addField(box_11, "box_11");
}

TaxData_Slip_RC210::~TaxData_Slip_RC210() = default;

int TaxData_Slip_RC210::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_RC210_tab1(1, this, parent));
    return 1;
}

int TaxData_Slip_RC210::Validate(unsigned char, std::list<CString>&) { return 0; }

// The slip's amounts reach the filing through the return's lines.
void TaxData_Slip_RC210::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
