#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2042New_tab1;
}

// Farming statement (T2042) page 1: identification, internet business activities, the farm
// income lines to the gross income of line 9659 and the supporting fields. The overwrite box of
// the ownership percentage is the shared-form base's own field.
class TaxForm_T2042New_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2042New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2042New_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2042New_tab1() override;

    void AssociateFormData() override;

private:
    Ui::TaxForm_T2042New_tab1* m_ui;
};
