#include "TaxDataFactory.h"
#include "AnnexlibForms.h"
#include "CTaxData_Form.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "CrownformsForms.h"
#include "GlobalTables.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"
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

CTaxData_Form* CreateTaxNote() { return new TaxData_TaxNote; }

CTaxData_Form* CreateWizardData(int kind)
{
    switch (kind) {
    case TAXWIZARD_General: return new TaxData_Wizard_General;
    case TAXWIZARD_LastYearAmounts: return new TaxData_LastYearAmounts;
    case TAXWIZARD_Dependant: return new CWizData_Dependant;
    case TAXWIZARD_MedExp: return new CWizData_MedExp;
    case TAXWIZARD_RRSPContrib: return new TaxData_RRSPContrib;
    default: return nullptr;
    }
}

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

void GetAvailableFormList(const std::list<int>& loadedProvinces, std::list<int>& out)
{
    for (int code : loadedProvinces)
        if (const ProvinceFormsRow* row = GlobalTables::provinceForms(code))
            for (int i = 0; i < row->count; ++i)
                if (row->forms[i].flag == 0)
                    out.push_back(row->forms[i].type);
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const FederalFormInfo& f = Federal_Forms_Info[i];
        if ((f.flags & FederalFormFlag_Addable) && f.programMade == 0 && !IsFormExpired(f.type, 0) && f.type != 1
            && f.type != 93)
            out.push_back(f.type);
    }
    // A statement form this version has no class for would only fail to be added.
    for (int i = 0; i < SFD_Forms_Num; ++i)
        if (CrownformsForms::isCrownForm(SFD_Forms_Info[i]) || AnnexlibForms::isAnnexForm(SFD_Forms_Info[i]))
            out.push_back(SFD_Forms_Info[i]);
}
