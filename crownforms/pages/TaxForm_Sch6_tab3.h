#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch6_tab3;
}

// Page 3 of Schedule 6: Step 4, the advance payments of the benefit (lines 43 to 49, line 41500).
// The taxpayer's two RC210 amounts tell which box of the slip they come from.
class TaxForm_Sch6_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch6_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch6_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch6_tab3() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch6_tab3* m_ui = nullptr;
};
