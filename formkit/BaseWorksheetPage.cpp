#include "BaseWorksheetPage.h"
#include "BaseTaxPage.h"
#include "CWSBaseData.h"

BaseWorksheetPage::BaseWorksheetPage(CWSBaseData* data, CTaxData_Form* form, BaseTaxPage* ownerPage)
    : PpgWizardPage(data, form, ownerPage), m_ownerPage(ownerPage)
{
}

void BaseWorksheetPage::GetDataFromDoc()
{
    if (m_data)
        m_data->Calculate();
    PpgWizardPage::GetDataFromDoc();
}
