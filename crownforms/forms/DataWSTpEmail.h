#pragma once
#include "CBoolField.h"
#include "CStringField.h"
#include "CWSBaseData.h"

// E-mail consent worksheet.
// Held by the return form TaxData_T1New as "fld_ws_TPEmail"; the fields are registered in this order.
class DataWSTpEmail : public CWSBaseData {
public:
    DataWSTpEmail();
    int Calculate() override;
    // True when consent is not given, else when the two addresses are equal ignoring case.
    bool IsEmailConfirmed();

    CBoolField fld_bAgreeTPEmail;  // C
    CStringField fld_TPEmail1;  // T
    CStringField fld_TPEmail2;  // T
};
