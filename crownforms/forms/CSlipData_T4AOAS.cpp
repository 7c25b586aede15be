#include "CSlipData_T4AOAS.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4AOAS_tab1.h"

CSlipData_T4AOAS::CSlipData_T4AOAS()
    : CTaxData_Form(SLIP_T4AOAS)
    , box_title(0, "", 80, 65700)
    , box_18(0.0, 18)
    , box_19(0.0, 19)
    , box_20(0.0, 20)
    , box_21(0.0, 21)
    , box_22(0.0, 22)
    , box_23(0.0, 23)
{
    addField(box_title, "box_title");
    addField(box_18, "box_18");
    addField(box_19, "box_19");
    addField(box_20, "box_20");
    addField(box_21, "box_21");
    addField(box_22, "box_22");
    addField(box_23, "box_23");
}

CSlipData_T4AOAS::~CSlipData_T4AOAS() = default;

int CSlipData_T4AOAS::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4AOAS_tab1(1, this, parent));
    return 1;
}

void CSlipData_T4AOAS::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_title, name); }

int CSlipData_T4AOAS::Calculate02()
{
    SlipRules::zeroNegatives({&box_18, &box_19, &box_20, &box_21, &box_22, &box_23});
    return 0;
}
