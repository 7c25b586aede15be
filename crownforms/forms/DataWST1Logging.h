#pragma once
#include "CFloatField.h"
#include "CWSBaseData.h"

// Logging tax credit worksheet.
// Held by the return form TaxData_T1New as "fld_ws_logging"; the fields are registered in this order.
class DataWST1Logging : public CWSBaseData {
public:
    DataWST1Logging();
    int Calculate() override;
    // The credit of the last calculation: a plain value, neither stored, copied nor shown.
    double getCredit() const { return m_dCredit; }

    double m_dCredit = 0.0;

    CFloatField fld_loggingincome;  // E
    CFloatField fld_loggingtax;  // E
};
