#include "DataWST1Logging.h"
#include <algorithm>

DataWST1Logging::DataWST1Logging()
    : CWSBaseData(),
      fld_loggingincome(0.0, 0),
      fld_loggingtax(0.0, 0)
{
    addField(fld_loggingincome, "fld_loggingincome");
    addField(fld_loggingtax, "fld_loggingtax");
}

int DataWST1Logging::Calculate()
{
    keepAtLeastZero(fld_loggingincome);
    const double a = fld_loggingincome.value * 0.066667;
    keepAtLeastZero(fld_loggingtax);
    if (fld_loggingtax.value > fld_loggingincome.value)
        fld_loggingtax.value = fld_loggingincome.value;
    const double b = fld_loggingtax.value * 0.666667;
    m_dCredit = std::min(a, b);
    return 0;
}
