#include "TaxData_BC_Sch11.h"
#include "AmountRules.h"

using amountrules::capAt;
using amountrules::floorAtZero;
#include "NetfileWriters.h"
#include "TaxForm_BC_Sch11_tab1.h"
#include <QtGlobal>
#include <algorithm>


TaxData_BC_Sch11::TaxData_BC_Sch11()
    : CTaxData_Form(FORM_BC_Sch11)
    , fld_1(0.0, 1)
    , fld_59140(true, 0.0, 59140, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_6(false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line8ProvTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_7(false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_8(false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_9(false, 0.0, 9, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_UnusedAmtClaimed(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_11(false, 0.0, 11, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_12(false, 0.0, 12, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AmtClaimed(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_14(false, 0.0, 14, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_15(false, 0.0, 15, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_16(false, 0.0, 16, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_17(false, 0.0, 17, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_18(false, 0.0, 18, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MaxTrsf(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_59200(true, 0.0, 59200, false, FIELD_ATTR_NONE, 1, 65536)
    , fld_CarryFwd(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_1, "fld_1");
    addField(fld_59140, "fld_59140");
    addField(fld_6, "fld_6");
    addField(fld_Line8ProvTax, "fld_Line8ProvTax");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_UnusedAmtClaimed, "fld_UnusedAmtClaimed");
    addField(fld_11, "fld_11");
    addField(fld_12, "fld_12");
    addField(fld_AmtClaimed, "fld_AmtClaimed");
    addField(fld_14, "fld_14");
    addField(fld_15, "fld_15");
    addField(fld_16, "fld_16");
    addField(fld_17, "fld_17");
    addField(fld_18, "fld_18");
    addField(fld_MaxTrsf, "fld_MaxTrsf");
    addField(fld_59200, "fld_59200");
    addField(fld_CarryFwd, "fld_CarryFwd");
}

TaxData_BC_Sch11::~TaxData_BC_Sch11() = default;

int TaxData_BC_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_Sch11_tab1(1, this, parent));
    return 1;
}

int TaxData_BC_Sch11::Calculate01()
{
    floorAtZero(fld_1);
    floorAtZero(fld_59140);
    fld_6 = fld_1 + fld_59140;
    fld_9 = fld_7 - fld_8;
    floorAtZero(fld_9);
    fld_UnusedAmtClaimed = std::min(fld_1.value, fld_9.value);
    fld_11 = fld_9 - fld_UnusedAmtClaimed;
    fld_12 = std::min(fld_59140.value, fld_11.value);
    fld_AmtClaimed = fld_12 + fld_UnusedAmtClaimed;
    fld_14 = fld_6.value;
    fld_15 = fld_AmtClaimed.value;
    fld_16 = fld_6 - fld_AmtClaimed;
    fld_17 = std::min(fld_59140.value, 5000.0);
    fld_18 = fld_12.value;
    fld_MaxTrsf = fld_17 - fld_12;
    floorAtZero(fld_MaxTrsf);
    floorAtZero(fld_59200);
    capAt(fld_59200, fld_MaxTrsf);
    fld_CarryFwd = fld_16 - fld_59200;
    return 0;
}

bool TaxData_BC_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    fld_CarryFwd = fld_16 - fld_59200;
    return amountrules::isPresent(fld_CarryFwd);
}

void TaxData_BC_Sch11::ChangeToNewYearData(bool keep)
{
    const double carried = fld_CarryFwd;
    CTaxData_Form::ChangeToNewYearData(keep);
    if (!keep)
        fld_1.value = carried;
}

int TaxData_BC_Sch11::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_BC_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(59200, fld_59200, param);
}
