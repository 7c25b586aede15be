#include "LineWorksheetPage.h"

LineWorksheetPage::LineWorksheetPage(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(data, form, parent)
{
}

LineWorksheetPage::~LineWorksheetPage() = default;
