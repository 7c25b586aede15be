#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1206New_tab3;
}

// Tax on split income, Part 3: the provincial or territorial tax on split income; the
// non-business parts a and b of 68370 and 68380 may be typed with their overwrite boxes.
class TaxForm_T1206New_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1206New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1206New_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1206New_tab3() override;

private:
    void setupLayout();

    Ui::TaxForm_T1206New_tab3* m_ui = nullptr;
};
