#pragma once

class CTaxData_Form;

// One entry of a person's note or interview-data list: the note type or the interview-data
// kind, and the object. The list owns the object, except interview data of kind 6, which
// belongs to the province manager that made it.
struct TaxDataEntry {
    int nType = 0;
    CTaxData_Form* pObject = nullptr;
};
