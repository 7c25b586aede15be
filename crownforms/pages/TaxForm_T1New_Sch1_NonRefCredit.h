#pragma once
#include "T1FormPage.h"

namespace Ui {
class TaxForm_T1New_Sch1_NonRefCredit;
}

// "Federal Credit": federal tax on taxable income in five bracket columns, and the first
// federal non-refundable credits up to line 30500.
class TaxForm_T1New_Sch1_NonRefCredit : public T1FormPage {
    Q_OBJECT
public:
    TaxForm_T1New_Sch1_NonRefCredit(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1New_Sch1_NonRefCredit(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1New_Sch1_NonRefCredit() override;

    void AssociateFormData() override;
    PpgWizardPage* getWorksheetEditDlg(int line, long data, QString& title) override;
    int getWorksheetEditDlg(int line, long data, QString& title, std::list<PpgWizardPage*>& pages) override;


private:
    void setupLayout();

    Ui::TaxForm_T1New_Sch1_NonRefCredit* m_ui = nullptr;
};
