#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1356_tab1;
}

// Form T1356: the clean buildings tax credit of a qualifying retrofit, on its own and through
// a partnership.
class TaxForm_T1356_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1356_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1356_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1356_tab1() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1356_tab1* m_ui = nullptr;
};
