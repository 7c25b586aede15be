#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_BC_T1014_tab2;
}

// Form T1014 page 2: the enhanced credit (Part 3) and the training tax credit for line 60550
// of BC479 (Part 4).
class TaxForm_BC_T1014_tab2 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_BC_T1014_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_BC_T1014_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_BC_T1014_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_BC_T1014_tab2* m_ui = nullptr;
};
