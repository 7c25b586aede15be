#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_GST370_tab2;
}

// GST370 page 2: Chart 1, the eligible expenses other than capital cost allowance in
// three tax columns (5 % GST, 13 % and 15 % HST).
class TaxForm_GST370_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_GST370_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_GST370_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_GST370_tab2() override;

private:
    Ui::TaxForm_GST370_tab2* m_ui;
};
