#pragma once
#include "PpgWizardPage.h"

namespace Ui {
class AFR_Message;
}

// The auto-fill wizard's notice of what auto-fill leaves out.
class AFR_Message : public PpgWizardPage {
    Q_OBJECT
public:
    AFR_Message(CWSBaseData* data, QWidget* parent);
    ~AFR_Message() override;
    bool validatePage() override { return true; }
    void AssociateWorksheetData() override {}

private:
    Ui::AFR_Message* ui;
};
