#pragma once
#include "SameNameBindingPage.h"

// NU428 page 3: Part C, the Nunavut tax, with the volunteer firefighters' claim box, and the
// chart of the young children the first page counts (names, relationships, birth dates, numbers).
class TaxForm_NU_Tax_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NU_Tax_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
};
