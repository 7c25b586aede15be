#include "CTaxData_T1231.h"
#include "AmountRules.h"

using amountrules::capAt;
using amountrules::floorAtZero;
#include "NetfileWriters.h"
#include "TaxForm_T1231_tab1.h"
#include <algorithm>


CTaxData_T1231::CTaxData_T1231()
    : CTaxData_Form(FORM_T1231)
    , fld_1(0.0, 1)
    , fld_68800(0.0, 68800)
    , fld_4(false, 0.0, 4, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_5(0.0, 5)
    , fld_6(false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_7(0.0, 7)
    , fld_8(false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_9_overwrite(0, 0)
    , fld_9(0.0, 9)
    , fld_10(false, 0.0, 10, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_11(false, 0.0, 11, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_12(false, 0.0, 12, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_68820(0.0, 68820)
    , fld_68830(0.0, 68830)
    , fld_68840(0.0, 68840)
    , fld_16(false, 0.0, 16, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_17(false, 0.0, 17, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_1, "fld_1");
    addField(fld_68800, "fld_68800");
    addField(fld_4, "fld_4");
    addField(fld_5, "fld_5");
    addField(fld_6, "fld_6");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_9_overwrite, "fld_9_overwrite");
    addField(fld_9, "fld_9");
    addField(fld_10, "fld_10");
    addField(fld_11, "fld_11");
    addField(fld_12, "fld_12");
    addField(fld_68820, "fld_68820");
    addField(fld_68830, "fld_68830");
    addField(fld_68840, "fld_68840");
    addField(fld_16, "fld_16");
    addField(fld_17, "fld_17");
}

CTaxData_T1231::~CTaxData_T1231() = default;

int CTaxData_T1231::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1231_tab1(1, this, parent));
    return 1;
}

int CTaxData_T1231::Calculate01()
{
    fld_68800 = fld_1 * 0.2;
    fld_4 = fld_68800.value;
    fld_6 = fld_4 + fld_5;
    fld_8 = std::min(fld_6.value, fld_7.value);
    if (!fld_9_overwrite.isChecked()) {
        fld_9.value = fld_8;
    } else {
        capAt(fld_9, fld_8);
        floorAtZero(fld_9);
    }
    fld_10 = fld_6.value;
    fld_11 = fld_9.value;
    fld_12 = fld_10 - fld_11;
    // The carryback years take what is left of line 12, in order.
    capAt(fld_68820, fld_12);
    capAt(fld_68830, fld_12 - fld_68820);
    capAt(fld_68840, fld_12 - fld_68820 - fld_68830);
    fld_16 = fld_68820 + fld_68830 + fld_68840;
    fld_17 = fld_12 - fld_16;
    floorAtZero(fld_17);
    return 0;
}

bool CTaxData_T1231::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return amountrules::isPresent(fld_17); }

void CTaxData_T1231::ChangeToNewYearData(bool keep)
{
    const double carried = fld_17;
    CTaxData_Form::ChangeToNewYearData(keep);
    if (!keep)
        fld_5.value = carried;
}

void CTaxData_T1231::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(68800, fld_68800, param);
    NETFILE_DOLLARCENT_VALUE_Func(68820, fld_68820, param);
    NETFILE_DOLLARCENT_VALUE_Func(68830, fld_68830, param);
    NETFILE_DOLLARCENT_VALUE_Func(68840, fld_68840, param);
}
