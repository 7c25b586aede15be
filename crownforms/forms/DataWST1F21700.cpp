#include "DataWST1F21700.h"

DataWST1F21700::DataWST1F21700()
    : CWSBaseData(),
      fld_21698(false, 0.0, 21698, true, FIELD_ATTR_NONE, 0, 65536),
      fld_21699(false, 0.0, 21699, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws217_TotalLoss(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_217_reduction1(0.0, 0),
      fld_ws_217_E(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_217_reduction2(0.0, 0),
      fld_ws_217_G(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_217_IR(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_21700(false, 0.0, 21700, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_21698, "fld_21698");
    addField(fld_21699, "fld_21699");
    addField(fld_ws217_TotalLoss, "fld_ws217_TotalLoss");
    addField(fld_ws_217_reduction1, "fld_ws_217_reduction1");
    addField(fld_ws_217_E, "fld_ws_217_E");
    addField(fld_ws_217_reduction2, "fld_ws_217_reduction2");
    addField(fld_ws_217_G, "fld_ws_217_G");
    addField(fld_ws_217_IR, "fld_ws_217_IR");
    addField(fld_21700, "fld_21700");
}

int DataWST1F21700::Calculate()
{
    fld_ws217_TotalLoss = fld_21698.value + fld_21699.value;
    keepAtLeastZero(fld_ws217_TotalLoss);
    fld_ws_217_E = fld_ws217_TotalLoss.value - fld_ws_217_reduction1.value;
    fld_ws_217_G = fld_ws_217_E.value - fld_ws_217_reduction2.value;
    keepAtLeastZero(fld_ws_217_G);
    // fld_ws_217_IR is a percentage.
    fld_21700 = fld_ws_217_G.value * fld_ws_217_IR.value / 100.0;
    return 0;
}
