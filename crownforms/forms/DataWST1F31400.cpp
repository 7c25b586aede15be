#include "DataWST1F31400.h"

DataWST1F31400::DataWST1F31400()
    : CWSBaseData(),
      fld_ws314_1(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws314_2(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws314_3(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws314_4(0.0, 0),
      fld_ws314_5(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws314_6(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws314_7(0.0, 0),
      fld_ws314_A(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws314_1, "fld_ws314_1");
    addField(fld_ws314_2, "fld_ws314_2");
    addField(fld_ws314_3, "fld_ws314_3");
    addField(fld_ws314_4, "fld_ws314_4");
    addField(fld_ws314_5, "fld_ws314_5");
    addField(fld_ws314_6, "fld_ws314_6");
    addField(fld_ws314_7, "fld_ws314_7");
    addField(fld_ws314_A, "fld_ws314_A");
}

int DataWST1F31400::Calculate()
{
    keepAtLeastZero(fld_ws314_2);
    fld_ws314_5 = fld_ws314_2.value + fld_ws314_3.value + fld_ws314_4.value;
    fld_ws314_6 = fld_ws314_1.value - fld_ws314_5.value;
    keepAtLeastZero(fld_ws314_6);
    fld_ws314_A = fld_ws314_6.value + fld_ws314_7.value;
    return 0;
}
