#pragma once
#include <vector>

class CTaxData_Form;

// The forms of this library, by form id: the return document's factory asks here for every
// id it does not make itself.
class AnnexlibForms {
public:
    // A new form of that id, owned by the caller; null for an id that is not ours.
    static CTaxData_Form* create(int formId);
    static bool isAnnexForm(int formId);
    // Every id of the table, in table order.
    static std::vector<int> formIds();
};
