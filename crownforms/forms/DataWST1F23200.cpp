#include "DataWST1F23200.h"

DataWST1F23200::DataWST1F23200()
    : CWSBaseData(),
      fld_ws_232_5351(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_232_5351_other(0.0, 0),
      fld_ws_232_5351_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_232_5479(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_232_5479_other(0.0, 0),
      fld_ws_232_5479_total(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_232_6836(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_232_unusedForeignNonBusiTax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_232_5359(0.0, 0),
      fld_ws_232_5337(0.0, 0),
      fld_ws_232_otherslips_forms(0.0, 0),
      fld_ws232_RDSP_repayment(0.0, 0),
      fld_ws_232_other(0.0, 0),
      fld_ws_23200(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_ws_232_6765(0.0, 0),
      fld_ws_232_6808(0.0, 0),
      fld_ws_232_6782(0.0, 0),
      fld_ws_232_6784(0.0, 0),
      fld_ws_232_6786(0.0, 0)
{
    addField(fld_ws_232_5351, "fld_ws_232_5351");
    addField(fld_ws_232_5351_other, "fld_ws_232_5351_other");
    addField(fld_ws_232_5351_total, "fld_ws_232_5351_total");
    addField(fld_ws_232_5479, "fld_ws_232_5479");
    addField(fld_ws_232_5479_other, "fld_ws_232_5479_other");
    addField(fld_ws_232_5479_total, "fld_ws_232_5479_total");
    addField(fld_ws_232_6836, "fld_ws_232_6836");
    addField(fld_ws_232_unusedForeignNonBusiTax, "fld_ws_232_unusedForeignNonBusiTax");
    addField(fld_ws_232_5359, "fld_ws_232_5359");
    addField(fld_ws_232_5337, "fld_ws_232_5337");
    addField(fld_ws_232_otherslips_forms, "fld_ws_232_otherslips_forms");
    addField(fld_ws232_RDSP_repayment, "fld_ws232_RDSP_repayment");
    addField(fld_ws_232_other, "fld_ws_232_other");
    addField(fld_ws_23200, "fld_ws_23200");
    addField(fld_ws_232_6765, "fld_ws_232_6765");
    addField(fld_ws_232_6808, "fld_ws_232_6808");
    addField(fld_ws_232_6782, "fld_ws_232_6782");
    addField(fld_ws_232_6784, "fld_ws_232_6784");
    addField(fld_ws_232_6786, "fld_ws_232_6786");
}

int DataWST1F23200::Calculate()
{
    keepAtLeastZero(fld_ws_232_5351);
    keepAtLeastZero(fld_ws_232_5351_other);
    keepAtLeastZero(fld_ws_232_5479);
    keepAtLeastZero(fld_ws_232_5479_other);
    keepAtLeastZero(fld_ws_232_other);
    keepAtLeastZero(fld_ws_232_5359);
    keepAtLeastZero(fld_ws_232_6765);
    keepAtLeastZero(fld_ws_232_5337);
    keepAtLeastZero(fld_ws_232_6808);
    keepAtLeastZero(fld_ws_232_6836);
    keepAtLeastZero(fld_ws_232_6782);
    keepAtLeastZero(fld_ws_232_6784);
    keepAtLeastZero(fld_ws_232_6786);
    fld_ws_232_5479_total = fld_ws_232_5479.value + fld_ws_232_5479_other.value;
    fld_ws_232_5351_total = fld_ws_232_5351.value + fld_ws_232_5351_other.value;
    // The 6765, 6808, 6782, 6784 and 6786 entries are kept at least 0 but not added.
    fld_ws_23200 = fld_ws232_RDSP_repayment.value + fld_ws_232_other.value + fld_ws_232_5351_total.value
                   + fld_ws_232_5479_total.value + fld_ws_232_6836.value + fld_ws_232_5359.value + fld_ws_232_5337.value
                   + fld_ws_232_unusedForeignNonBusiTax.value + fld_ws_232_otherslips_forms.value;
    return 0;
}
