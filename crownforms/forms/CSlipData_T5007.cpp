#include "CSlipData_T5007.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T5007_tab1.h"

CSlipData_T5007::CSlipData_T5007()
    : CTaxData_Form(SLIP_T5007)
    , box_title(0, "", 80, 65700)
    , prov(0, 0, FIELD_ATTR_NONE, 0, 65700)
    , fld_bIsIndian(0, 0, FIELD_ATTR_NONE, 0, 65986)
    , box_10(0.0, 10)
    , box_11(0.0, 11)
    , box_14(0.0, 14, 0, 65694, FIELD_ATTR_NONE)
{
    addField(box_title, "box_title");
    addField(prov, "prov");
    addField(fld_bIsIndian, "fld_bIsIndian");
    addField(box_10, "box_10");
    addField(box_11, "box_11");
    addField(box_14, "box_14");
}

CSlipData_T5007::~CSlipData_T5007() = default;

int CSlipData_T5007::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T5007_tab1(1, this, parent));
    return 1;
}

void CSlipData_T5007::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_title, name); }

int CSlipData_T5007::Calculate02()
{
    SlipRules::clampTo(box_14, 0.0, 1.0);
    return 0;
}

int CSlipData_T5007::Validate(unsigned char, std::list<CString>& messages)
{
    if (prov.value != 0)
        return 0;
    messages.push_back("please select the province where this T5007 slip was issued from.");
    return 1;
}
