#include "DataWST1F12200.h"

DataWST1F12200::DataWST1F12200()
    : CWSBaseData(),
      fld_partnership_specify_1(0, "", 80, 65536),
      fld_partnership_1(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_partnership_specify_2(0, "", 80, 65536),
      fld_partnership_2(0.0, 0),
      fld_partnership_specify_3(0, "", 80, 65536),
      fld_partnership_3(0.0, 0),
      fld_partnership_specify_4(0, "", 80, 65536),
      fld_partnership_4(0.0, 0),
      fld_ws_12200(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_review_122(0, 0),
      fld_122_6784(0.0, 0),
      fld_122_6765(0.0, 0),
      fld_122_5354(0.0, 0),
      fld_5330(5330, -1, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_partnership_specify_1, "fld_partnership_specify_1");
    addField(fld_partnership_1, "fld_partnership_1");
    addField(fld_partnership_specify_2, "fld_partnership_specify_2");
    addField(fld_partnership_2, "fld_partnership_2");
    addField(fld_partnership_specify_3, "fld_partnership_specify_3");
    addField(fld_partnership_3, "fld_partnership_3");
    addField(fld_partnership_specify_4, "fld_partnership_specify_4");
    addField(fld_partnership_4, "fld_partnership_4");
    addField(fld_ws_12200, "fld_ws_12200");
    addField(fld_review_122, "fld_review_122");
    addField(fld_122_6784, "fld_122_6784");
    addField(fld_122_6765, "fld_122_6765");
    addField(fld_122_5354, "fld_122_5354");
    addField(fld_5330, "fld_5330");
}

int DataWST1F12200::Calculate()
{
    fld_ws_12200 = fld_partnership_1.value + fld_partnership_2.value + fld_partnership_3.value + fld_partnership_4.value;
    return 0;
}
