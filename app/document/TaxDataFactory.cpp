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
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"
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

CTaxData_Form* CreateSlipData(unsigned int slipId)
{
    switch (slipId) {
    case SLIP_T4: return new TaxData_Slip_T4;
    case SLIP_T4A: return new TaxData_Slip_T4A;
    case SLIP_T4AP: return new TaxData_Slip_T4AP;
    case SLIP_T4RSP: return new TaxData_Slip_T4RSP;
    case SLIP_T4E: return new TaxData_Slip_T4E;
    case SLIP_T4AOAS: return new CSlipData_T4AOAS;
    case SLIP_T4RIF: return new TaxData_Slip_T4RIF;
    case SLIP_T5: return new TaxData_Slip_T5;
    case SLIP_T3: return new TaxData_Slip_T3;
    case SLIP_T5003: return new CSlipData_T5003;
    case SLIP_T5007: return new CSlipData_T5007;
    case SLIP_T5013: return new TaxData_Slip_T5013;
    case SLIP_T4PS: return new TaxData_Slip_T4PS;
    case SLIP_T4ARCA: return new TaxData_Slip_T4ARCA;
    case SLIP_T5006: return new TaxData_Slip_T5006;
    case SLIP_RC62: return new TaxData_Slip_RC62;
    case SLIP_RC210: return new TaxData_Slip_RC210;
    case SLIP_MBShelterAssist: return new TaxData_Slip_MBShelterAssist;
    case SLIP_PRPP: return new TaxData_Slip_PRPP;
    case SLIP_T1204: return new TaxData_Slip_T1204;
    case SLIP_NR4: return new TaxData_Slip_NR4;
    case SLIP_T2202: return new TaxData_Slip_T2202;
    case SLIP_T4FHSA: return new TaxData_Slip_T4FHSA;
    default: return nullptr;
    }
}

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
