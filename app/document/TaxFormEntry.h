#pragma once

class CTaxData_Form;

// One entry of a person's form or slip list. The list owns the entry and the entry owns
// the object. shareId is the instance number of the twin in the spouse's list, 0 when the
// entry is not shared.
struct TaxFormEntry {
    int nType = 0;
    int nInstance = 0;
    int nShareId = 0;
    CTaxData_Form* pForm = nullptr;
};
