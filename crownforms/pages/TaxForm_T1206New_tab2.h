#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T1206New_tab2;
}

// Tax on split income, Part 2: the federal tax on split income; only the foreign-source amounts
// 68370 and 68380 are typed here.
class TaxForm_T1206New_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T1206New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1206New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1206New_tab2() override;

    void AssociateFormData() override;

private:
    void setupLayout();

    Ui::TaxForm_T1206New_tab2* m_ui = nullptr;
};
