#pragma once
#include "TaxForm_T1New_Page1_Base.h"

namespace Ui {
class TaxForm_T1New_YT_tab1;
}

// "Identification" of Yukon: the generic first page with the questions on the settlement land
// of a self-governing Yukon First Nation; the list holds formkit's First Nation table.
class TaxForm_T1New_YT_tab1 : public TaxForm_T1New_Page1_Base {
    Q_OBJECT
public:
    TaxForm_T1New_YT_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_YT_tab1() override;

    void AssociateFormData() override;
    void GetDataFromDoc() override;

private:
    void fillFirstNations();
    Ui::TaxForm_T1New_YT_tab1* m_ui;
};
