// The return tab's form commands: adding a form and arranging the forms.
#include "AddTaxFormDlg.h"
#include "AppMessages.h"
#include "DlgChangeFormOrder.h"
#include "Form_Return.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TaxDataFactory.h"
#include "TaxFormEntry.h"
#include "GlobalTables.h"

int Form_Return::AddTaxForm()
{
    std::list<int> provinces;
    m_pData->GetLoadedProvinces(provinces);
    std::list<int> available;
    GetAvailableFormList(provinces, available);
    const std::list<unsigned int> types(available.begin(), available.end());

    AddTaxFormDlg dialog(&types, this);
    if (dialog.exec() != QDialog::Accepted)
        return 1;
    const int type = dialog.GetSelectedFormType();
    if (type == 0)
        return 1;
    if (!IsMultipleForm(type) && m_pData->HasForm(type)) {
        AppMsgInformation(tr("This tax form already exists in the tax return."), this);
        return 1;
    }
    if (!m_pData->AddForm(type, 0, true, 0, true)) {
        AppMsgInformation(tr("Add form failed!"), this);
        return 1;
    }
    onSignalCalc(nullptr, nullptr);
    UpdateFormTrees(true, false);
    return 0;
}

int Form_Return::ArrangeFormOrder()
{
    DlgChangeFormOrder dialog(m_pData->GetCurrentTaxData(), this);
    if (dialog.exec() != QDialog::Accepted)
        return 1;
    UpdateFormTrees(true, false);
    return 0;
}
