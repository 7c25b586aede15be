#include "TaxData_Slip_NR4.h"
#include "SlipRules.h"
#include "TaxForm_Slip_NR4_tab1.h"

TaxData_Slip_NR4::TaxData_Slip_NR4()
    : CTaxData_Form(SLIP_NR4)
    , box_name(0, "", 80, 65536)
    , box_curcy_name(0, "CAD", 3, 65536)
    , box_curcy_rate(1.0, 0)
    , box_14(14, "", 2, 65536)
    , box_16(0.0, 16)
    , box_17(0.0, 17)
    , box_18(18, "", 8, 65536)
    , box_26(0.0, 26)
    , box_27(0.0, 27)
{
    addField(box_name, "box_name");
    addField(box_curcy_name, "box_curcy_name");
    addField(box_curcy_rate, "box_curcy_rate");
    addField(box_14, "box_14");
    addField(box_16, "box_16");
    addField(box_17, "box_17");
    addField(box_18, "box_18");
    addField(box_26, "box_26");
    addField(box_27, "box_27");
}

TaxData_Slip_NR4::~TaxData_Slip_NR4() = default;

int TaxData_Slip_NR4::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_NR4_tab1(1, this, parent));
    return 1;
}

int TaxData_Slip_NR4::Calculate02()
{
    SlipRules::applyExchangeRateRule(box_curcy_name, box_curcy_rate);
    return 0;
}

int TaxData_Slip_NR4::Validate(unsigned char, std::list<CString>&) { return 0; }

// The slip's amounts reach the filing through the return's lines.
void TaxData_Slip_NR4::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
