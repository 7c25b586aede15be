#include "DataWST1032F68020.h"

DataWST1032F68020::DataWST1032F68020() : CWSBaseData(), fld_6802(0.0, 6802), fld_IneligiblePensionIncome(0.0, 0)
{
    addField(fld_6802, "fld_6802");
    addField(fld_IneligiblePensionIncome, "fld_IneligiblePensionIncome");
}

int DataWST1032F68020::Calculate()
{
    if (fld_IneligiblePensionIncome.value > fld_6802.value)
        fld_IneligiblePensionIncome.value = fld_6802.value;
    return 0;
}
