#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxForm_Slip_MBShelterAssist_tab1.h"

TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist()
    : CTaxData_Form(SLIP_MBShelterAssist)
    , box_payer(0, "", 80, 65536)
    , box_benefit(0.0, 0)
{
    addField(box_payer, "box_payer");
    addField(box_benefit, "box_benefit");
}

TaxData_Slip_MBShelterAssist::~TaxData_Slip_MBShelterAssist() = default;

int TaxData_Slip_MBShelterAssist::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_MBShelterAssist_tab1(1, this, parent));
    return 1;
}

// The form tree lists the slip by its type alone.
void TaxData_Slip_MBShelterAssist::GetDisplayName(CString& name) { name = CString(); }

int TaxData_Slip_MBShelterAssist::Validate(unsigned char, std::list<CString>&) { return 0; }

// The slip's amounts reach the filing through the return's lines.
void TaxData_Slip_MBShelterAssist::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
