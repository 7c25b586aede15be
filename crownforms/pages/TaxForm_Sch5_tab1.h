#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_Sch5_tab1;
}

// The page of Schedule 5: the spouse amount (line 30300), the amount for an eligible dependant
// (line 30400) chosen from the return's dependants, the caregiver amount of line 30425 and up to
// three other infirm dependants (line 30450). The spouse boxes open only while the spouse amount
// can be claimed, and an infirm dependant's claim takes typing only while its "overwrite" box
// is ticked.
class TaxForm_Sch5_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_Sch5_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_Sch5_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_Sch5_tab1() override;

    // Fills the four dependant lists from the return's dependants, then binds by name.
    void AssociateFormData() override;
    // Shows the fields, then opens or closes the spouse boxes and the three claims.
    void GetDataFromDoc() override;

private:
    void setupLayout();

    Ui::TaxForm_Sch5_tab1* m_ui = nullptr;
};
