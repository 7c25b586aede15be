#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_NonResi_T1_tab1;
}

// "Identification" of a non-resident return: mailing address, identification and status, the
// province-related answers, the spouse, Elections Canada, the Indian Act exemption and the
// residency status of line 17700 with the questions for deemed residents.
class TaxForm_NonResi_T1_tab1 : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_NonResi_T1_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_NonResi_T1_tab1(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_NonResi_T1_tab1() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;

private:
    void setupLayout();

    Ui::TaxForm_NonResi_T1_tab1* m_ui = nullptr;
};
