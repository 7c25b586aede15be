#include "TaxData_Slip_RC62.h"
#include "TaxForm_Slip_RC62_tab1.h"

TaxData_Slip_RC62::TaxData_Slip_RC62()
    : CTaxData_Form(SLIP_RC62)
    , box_10(0.0, 10)
    , box_Is185(0, 0, FIELD_ATTR_NONE, 0, 65957)
    , box_12(0.0, 12)
{
    addField(box_10, "box_10");
    addField(box_Is185, "box_Is185");
    addField(box_12, "box_12");
}

TaxData_Slip_RC62::~TaxData_Slip_RC62() = default;

int TaxData_Slip_RC62::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_RC62_tab1(1, this, parent));
    return 1;
}

int TaxData_Slip_RC62::Validate(unsigned char, std::list<CString>&) { return 0; }

// The slip's amounts reach the filing through the return's lines.
void TaxData_Slip_RC62::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
