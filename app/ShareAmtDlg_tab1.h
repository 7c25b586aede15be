#pragma once
#include "PpgWizardPage.h"

class DataShareAmtDlg;
class ReturnFileData;
namespace Ui {
class ShareAmtDlg_tab1;
}

// The one page of the wizard "Identify Shareable Amounts": per kind of amount, what each
// spouse claims and may share. The claimed amounts and the pension split are shown only;
// each shareable amount reaches the data as its entry is finished.
class ShareAmtDlg_tab1 : public PpgWizardPage {
    Q_OBJECT
public:
    ShareAmtDlg_tab1(CWSBaseData* data, ReturnFileData* taxReturn, QWidget* parent);
    ~ShareAmtDlg_tab1() override;

    // Writes nothing: every entry was written when it was finished.
    bool validatePage() override;
    void AssociateWorksheetData() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ReturnFileData* m_pReturn;
    Ui::ShareAmtDlg_tab1* ui;
};
