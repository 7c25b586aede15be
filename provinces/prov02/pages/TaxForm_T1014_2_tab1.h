#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1014_2_tab1;
}

// Form T1014-2: the shipbuilding and ship repair industry tax credit worksheet for one
// employee and the totals for line 60570 of BC479.
class TaxForm_T1014_2_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1014_2_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1014_2_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1014_2_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1014_2_tab1* m_ui = nullptr;
};
