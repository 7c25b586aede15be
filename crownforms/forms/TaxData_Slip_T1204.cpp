#include "TaxData_Slip_T1204.h"
#include "TaxForm_Slip_T1204_tab1.h"

TaxData_Slip_T1204::TaxData_Slip_T1204()
    : CTaxData_Form(SLIP_T1204)
    , box_82(0.0, 82)
    , box_84(0.0, 84)
{
    addField(box_82, "box_82");
    addField(box_84, "box_84");
}

TaxData_Slip_T1204::~TaxData_Slip_T1204() = default;

int TaxData_Slip_T1204::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T1204_tab1(1, this, parent));
    return 1;
}

// The form tree lists the slip by its type alone.
void TaxData_Slip_T1204::GetDisplayName(CString& name) { name = CString(); }

int TaxData_Slip_T1204::Validate(unsigned char, std::list<CString>&) { return 0; }
