#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T1KSNew_tab1;
}

// "Tax Result", the first page of the return summary: the main results of the calculated
// return (shown only), the benefit estimates with their switches, the instalments, the
// password that protects the return file (masked; the document keeps only its hash) and the
// client letter.
class TaxForm_T1KSNew_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T1KSNew_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1KSNew_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1KSNew_tab1() override;

protected:
    void AssociateFormData() override;

private:
    Ui::TaxForm_T1KSNew_tab1* m_ui = nullptr;
};
