#pragma once
#include "CString.h"
#include "PpgWizardPage.h"

class QLabel;
class QPlainTextEdit;

// The auto-fill wizard's first page: the stored report of a delivery, read only.
class AFR_Data : public PpgWizardPage {
    Q_OBJECT
public:
    AFR_Data(const CString* report, QWidget* parent);
    ~AFR_Data() override;
    bool validatePage() override { return true; }
    void AssociateWorksheetData() override {}

    QPlainTextEdit* reportView() const { return m_txtTaxData; }

private:
    const CString* m_report;
    QLabel* m_lblTitle;
    QLabel* m_topupInfo;
    QPlainTextEdit* m_txtTaxData;
};
