#pragma once
#include "BaseTaxPage.h"

namespace Ui {
class TaxForm_T2091_tab1;
}

// The first page of the principal residence designation: the property, the designation with the
// years designated, and the amounts needed for the capital gain (lines 1 to 13). The legal
// representative's name shows only on the estate's form (160).
class TaxForm_T2091_tab1 : public BaseTaxPage {
    Q_OBJECT
public:
    TaxForm_T2091_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2091_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2091_tab1() override;

    void GetDataFromDoc() override;
    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T2091_tab1* m_ui = nullptr;
    bool m_showsStates = false;  // the province list holds the United States states
};
