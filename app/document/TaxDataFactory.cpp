#include "TaxDataFactory.h"
#include "AnnexlibForms.h"
#include "CTaxData_Form.h"
#include "CrownformsForms.h"
#include "GlobalTables.h"
#include "TaxFormEntry.h"
#include <climits>

CTaxData_Form* CreateTaxFormData(unsigned int formId)
{
    if (formId > unsigned(INT_MAX))
        return nullptr;
    if (CTaxData_Form* form = CrownformsForms::create(int(formId)))
        return form;
    return AnnexlibForms::create(int(formId));
}

CTaxData_Form* CreateSlipData(unsigned int) { return nullptr; }

CTaxData_Form* CreateTaxNote() { return nullptr; }

CTaxData_Form* CreateWizardData(int) { return nullptr; }

void GetFormEntryTitle(bool markShared, const TaxFormEntry& entry, CString& title)
{
    if (markShared && entry.nShareId > 0)
        title = "S-";
    const char* caption = GlobalTables::formCaption(entry.nType);
    CString text = caption ? caption : "";
    if (IsMultipleForm(entry.nType) && entry.pForm) {
        CString name;
        entry.pForm->GetDisplayName(name);
        if (!name.IsEmpty())
            text = CString::asprintf("%s - %s (%d)", text.c_str(), name.c_str(), entry.nInstance);
    }
    title += text;
}
