#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_GST370_tab3;
}

// GST370 page 3: Chart 2 (GST/HST on expenses with capital cost allowance) and Chart 3
// (rebate for property and services brought into a participating province).
class TaxForm_GST370_tab3 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_GST370_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_GST370_tab3(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_GST370_tab3() override;

private:
    Ui::TaxForm_GST370_tab3* m_ui;
};
