#pragma once
#include "PpgWizardPage.h"

class DataAFR;
namespace Ui {
class AFR_Option;
}

// The auto-fill wizard's option page: everything delivered, or the ticked kinds only. Each
// widget edits the DataAFR field of its own name.
class AFR_Option : public PpgWizardPage {
    Q_OBJECT
public:
    // data must be a DataAFR; the page starts it on "Select all tax data elements".
    AFR_Option(CWSBaseData* data, QWidget* parent);
    ~AFR_Option() override;
    // Writes the choices into the DataAFR; refused while no radio button is chosen.
    bool validatePage() override;
    void AssociateWorksheetData() override;

private:
    DataAFR* options() const;
    Ui::AFR_Option* ui;
};
