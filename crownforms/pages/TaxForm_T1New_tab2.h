#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_T1New_tab2;
}

// "Total Income": lines 10100 to 15000, on resident and non-resident returns alike.
class TaxForm_T1New_tab2 : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_T1New_tab2(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1New_tab2(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_tab2() override;

    void GetDataFromDoc() override;
    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    void setupLayout();

    Ui::TaxForm_T1New_tab2* m_ui = nullptr;
};
