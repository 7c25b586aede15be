#pragma once
#include "TaxForm_T1New_Page1_Base.h"

namespace Ui {
class TaxForm_T1New_ON_tab1;
}

// "Identification" of Ontario with Ontario's organ-donor consent. The return shows the page
// of Alberta, British Columbia and Ontario instead; this one is made only when asked for by name.
class TaxForm_T1New_ON_tab1 : public TaxForm_T1New_Page1_Base {
    Q_OBJECT
public:
    TaxForm_T1New_ON_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_ON_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T1New_ON_tab1* m_ui;
};
