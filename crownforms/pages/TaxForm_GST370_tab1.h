#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_GST370_tab1;
}

// GST370 page 1: Part A identification, Part B rebate calculation (lines 1 to 15),
// Part C declaration of the employer and Part D certification.
class TaxForm_GST370_tab1 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_GST370_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_GST370_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_GST370_tab1() override;

private:
    Ui::TaxForm_GST370_tab1* m_ui;
};
