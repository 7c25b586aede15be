#pragma once
#include <vector>

class CTaxData_Form;

// The forms of this library, by form id: the return document's factory asks here first.
class CrownformsForms {
public:
    // A new form of that id, owned by the caller; null for an id that is not ours.
    static CTaxData_Form* create(int formId);
    static bool isCrownForm(int formId);
    // Every id of the table, in table order.
    static std::vector<int> formIds();
};
