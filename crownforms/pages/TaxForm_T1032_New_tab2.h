#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1032_New_tab2;
}

// Page 2 of the pension-splitting election: the pension income amounts of both spouses (Step 4)
// and the income tax deducted (Step 5).
class TaxForm_T1032_New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1032_New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1032_New_tab2() override;

    void AssociateFormData() override;
    // After the fields are shown: the transferee may tick the review of the notes and type line
    // 35 unless the return is coupled; the pensioner types line 35 only while "overwrite" is
    // ticked.
    void GetDataFromDoc() override;

private:
    Ui::TaxForm_T1032_New_tab2* m_ui = nullptr;
};
