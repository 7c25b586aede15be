#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2042New_CCA02;
}

// Farming statement capital cost allowance page 2: Areas B to E (additions and dispositions of
// equipment and buildings), Area F (land), the EPOP agreement and Area H (quota).
class TaxForm_T2042New_CCA02 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2042New_CCA02(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2042New_CCA02(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2042New_CCA02() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2042New_CCA02* m_ui;
};
