#pragma once
#include "SameNameBindingPage.h"

// NS428 lines 77 to 99 and the chart of the young children. The innovation equity (line 94) and
// venture equity (line 96) credits link to Forms T225 and T224.
// Its designer layout names each widget after the field it shows.
class TaxForm_NS_Tax_tab4 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_NS_Tax_tab4(int pageNumber, CTaxData_Form* form, QWidget* parent);

    void AssociateFormData() override;
};
