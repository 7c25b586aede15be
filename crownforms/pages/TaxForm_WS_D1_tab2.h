#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_WS_D1_tab2;
}

// Page 2 of WS-D1: the line 22100 section and the line 23500 worksheet. The worksheet's
// entries are named "fld_ws235_" and the ending of the line they show ("fld_ws235_1" shows
// fld_F235_1, and the copy "fld_ws235_8_T4E_1" shows fld_F235_8_T4E); every one of them is
// worked out and shown only. The carrying charges open their worksheet.
class TaxForm_WS_D1_tab2 : public SameNameBindingPage {
    Q_OBJECT
public:
    static constexpr int kCarryingChargesLine = 22100;

    TaxForm_WS_D1_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_WS_D1_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_WS_D1_tab2() override;
    void AssociateFormData() override;
    using SameNameBindingPage::getWorksheetEditDlg;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    void setupLayout();

    Ui::TaxForm_WS_D1_tab2* m_ui = nullptr;
};
