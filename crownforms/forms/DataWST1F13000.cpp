#include "DataWST1F13000.h"

DataWST1F13000::DataWST1F13000()
    : CWSBaseData(),
      fld_ws_fromslip_130(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_fromslip_130_crb(0.0, 0),
      fld_ws_fromslip_130_crsb(0.0, 0),
      fld_ws_fromslip_130_crcb(0.0, 0),
      fld_ws_130_T2205(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_other_130(0.0, 0),
      fld_ws_other_130_6810(0.0, 0),
      fld_ws_other_130_6811(0.0, 0),
      fld_ws_130_total(0.0, 0)
{
    addField(fld_ws_fromslip_130, "fld_ws_fromslip_130");
    addField(fld_ws_fromslip_130_crb, "fld_ws_fromslip_130_crb");
    addField(fld_ws_fromslip_130_crsb, "fld_ws_fromslip_130_crsb");
    addField(fld_ws_fromslip_130_crcb, "fld_ws_fromslip_130_crcb");
    addField(fld_ws_130_T2205, "fld_ws_130_T2205");
    addField(fld_ws_other_130, "fld_ws_other_130");
    addField(fld_ws_other_130_6810, "fld_ws_other_130_6810");
    addField(fld_ws_other_130_6811, "fld_ws_other_130_6811");
    addField(fld_ws_130_total, "fld_ws_130_total");
}

int DataWST1F13000::Calculate()
{
    keepAtLeastZero(fld_ws_other_130);
    keepAtLeastZero(fld_ws_other_130_6810);
    keepAtLeastZero(fld_ws_other_130_6811);
    // The CRB, CRSB and CRCB amounts and the 6810/6811 entries are not added.
    fld_ws_130_total = fld_ws_other_130.value + fld_ws_130_T2205.value + fld_ws_fromslip_130.value;
    return 0;
}
