#include "TaxData_Slip_T5006.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T5006_tab1.h"

TaxData_Slip_T5006::TaxData_Slip_T5006()
    : CTaxData_Form(SLIP_T5006)
    , box_name(0, "", 120, 65536)
    , box_2(2, "", 120, 65536)
    , box_3(3, "", 120, 65536)
    , box_4(4, "", 120, 65536)
    , box_7(0.0, 7)
    , box_8(0.0, 8)
    , box_8_assis(0.0, 0)
    , box_9(0.0, 9)
    , box_10(0.0, 10)
    , box_10_assis(0.0, 0)
    , box_11(true, 0.0, 11, false, FIELD_ATTR_NONE, 0, 66016)
{
    addField(box_name, "box_name");
    addField(box_2, "box_2");
    addField(box_3, "box_3");
    addField(box_4, "box_4");
    addField(box_7, "box_7");
    addField(box_8, "box_8");
    addField(box_8_assis, "box_8_assis");
    addField(box_9, "box_9");
    addField(box_10, "box_10");
    addField(box_10_assis, "box_10_assis");
    addField(box_11, "box_11");
}

TaxData_Slip_T5006::~TaxData_Slip_T5006() = default;

int TaxData_Slip_T5006::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T5006_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T5006::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_name, name); }

int TaxData_Slip_T5006::Calculate02()
{
    SlipRules::capAt(box_8_assis, box_8.value);
    SlipRules::capAt(box_10_assis, box_10.value);
    return 0;
}

int TaxData_Slip_T5006::Validate(unsigned char, std::list<CString>&) { return 0; }
