#pragma once
#include "PpgWizardPage.h"

class DataDlgChangeProv;
namespace Ui {
class DlgChangeProv_tab1;
}

// The one page of the wizard "Change Tax Province": the new province and whether both persons
// of a coupled return move. Finish is refused until a province is chosen.
class DlgChangeProv_tab1 : public PpgWizardPage {
    Q_OBJECT
public:
    DlgChangeProv_tab1(CWSBaseData* data, QWidget* parent);
    ~DlgChangeProv_tab1() override;

    bool validatePage() override;
    // Finish stays off until a province is chosen.
    bool isComplete() const override;
    void AssociateWorksheetData() override;

private:
    DataDlgChangeProv* answers() const;

    Ui::DlgChangeProv_tab1* ui;
};
