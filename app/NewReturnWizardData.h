#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "DataNewReturnBasic.h"

// The answers of the new-return wizard while it runs: one field per entry of its three pages,
// each named like the widget bound to it. Never stored.
class NewReturnWizardData : public CWSBaseData {
public:
    NewReturnWizardData();

    // Keeps the spouse's answers consistent after an edit: a jurisdiction of the other
    // residency is dropped, and a section 216 return (no T1 to pair) is never coupled.
    int Calculate() override;

    bool IsMarriedOrCommonLaw() const;
    // Whether a coupled return can be made of these jurisdictions.
    bool CanCouple() const;
    // The answers as the return takes them. The spouse's answers are left out unless the
    // taxpayer is married or common-law, so that nothing of a page left behind reaches the return.
    DataNewReturnBasic TaxpayerAnswers() const;
    // The spouse's own return of a coupled return: the spouse's identification, the
    // taxpayer's as the spouse's, no optional forms.
    DataNewReturnBasic SpouseAnswers() const;

    CStringField fld_FirstName;
    CStringField fld_LastName;
    CStringField fld_sin;
    CDateField fld_dob;
    CIntField fld_TaxPronv;       // 0: none chosen
    CIntField fld_MaritalStatus;  // -1: none chosen
    CStringField fld_FirstNameSpouse;
    CStringField fld_LastNameSpouse;
    CBoolField fld_Coupled;
    CBoolField fld_SpouseNonResident;
    CStringField fld_sinSpouse;
    CDateField fld_dobSpouse;
    CIntField fld_TaxPronvSpouse;  // 0: none chosen
    CBoolField fld_bSch3;
    CBoolField fld_bSch4;
    CBoolField fld_bSch6;
    CBoolField fld_bSch7;
    CBoolField fld_bSch9;
    CBoolField fld_bSch11;
    CBoolField fld_bSch15;
    CBoolField fld_bT776;
    CBoolField fld_bT2125;
};
