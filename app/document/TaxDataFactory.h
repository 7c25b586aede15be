#pragma once
#include "CString.h"
#include <list>

class CTaxData_Form;
struct TaxFormEntry;

// The factories of the objects a person's lists hold, by the ids the return file stores.
// Each returns a new object owned by the caller, or null for an id it does not know.

// Federal forms: the federal forms library first, then the further forms library. Provincial
// ids are made by the person's province plug-ins (IndividualTaxData::NewFormEntry).
CTaxData_Form* CreateTaxFormData(unsigned int formId);
// Information slips of types 1 to 11, 13 to 18 and 21 to 26; null for 0, 12, 19, 20 and above 26.
CTaxData_Form* CreateSlipData(unsigned int slipId);
// A new tax note.
CTaxData_Form* CreateTaxNote();
// Interview data of kinds 1 to 5; null for any other kind. Kind 6 belongs to the province
// plug-ins (CMultiProvsTaxMgr::NewWizardData).
CTaxData_Form* CreateWizardData(int kind);

// Appends the entry's caption for the form tree to title ("S-" first, replacing what title
// held, for a shared entry when markShared).
void GetFormEntryTitle(bool markShared, const TaxFormEntry& entry, CString& title);

// Appends the form ids that may be added to a person whose plug-ins of loadedProvinces are
// loaded: each of those jurisdictions' optional forms, the federal forms the user may add,
// then the statement forms. Forms the person holds already are not left out.
void GetAvailableFormList(const std::list<int>& loadedProvinces, std::list<int>& out);
