#pragma once
#include "PpgWizardPage.h"

class BaseTaxPage;

// A worksheet page opened by a form page that stays its owner: before it shows the
// worksheet it recalculates it, so totals read current values.
class BaseWorksheetPage : public PpgWizardPage {
    Q_OBJECT
public:
    BaseWorksheetPage(CWSBaseData* data, CTaxData_Form* form, BaseTaxPage* ownerPage);

    BaseTaxPage* ownerPage() const { return m_ownerPage; }

    void GetDataFromDoc() override;

private:
    BaseTaxPage* m_ownerPage;
};
