#include "NewReturnWizardData.h"
#include "FormkitTypes.h"

namespace {
constexpr int kTextLength = 50;
constexpr unsigned int kTextVersion = 65536;

bool isNonResidentCode(int code) { return code > PROV_YT; }
} // namespace

NewReturnWizardData::NewReturnWizardData()
    : fld_FirstName(0, "", kTextLength, kTextVersion),
      fld_LastName(0, "", kTextLength, kTextVersion),
      fld_sin(0, "", kTextLength, kTextVersion),
      fld_dob(0, FIELD_ATTR_NONE),
      fld_TaxPronv(0, 0, FIELD_ATTR_NONE),
      fld_MaritalStatus(-1, FIELD_ATTR_NONE),
      fld_FirstNameSpouse(0, "", kTextLength, kTextVersion),
      fld_LastNameSpouse(0, "", kTextLength, kTextVersion),
      fld_Coupled(0, 0),
      fld_SpouseNonResident(0, 0),
      fld_sinSpouse(0, "", kTextLength, kTextVersion),
      fld_dobSpouse(0, FIELD_ATTR_NONE),
      fld_TaxPronvSpouse(0, 0, FIELD_ATTR_NONE),
      fld_bSch3(0, 0),
      fld_bSch4(0, 0),
      fld_bSch6(0, 0),
      fld_bSch7(0, 0),
      fld_bSch9(0, 0),
      fld_bSch11(0, 0),
      fld_bSch15(0, 0),
      fld_bT776(0, 0),
      fld_bT2125(0, 0)
{
}

int NewReturnWizardData::Calculate()
{
    const int spouse = fld_TaxPronvSpouse.value;
    if (spouse != 0 && isNonResidentCode(spouse) != fld_SpouseNonResident.isChecked())
        fld_TaxPronvSpouse = 0;
    if (!CanCouple())
        fld_Coupled = false;
    return 0;
}

bool NewReturnWizardData::IsMarriedOrCommonLaw() const
{
    return static_cast<unsigned int>(fld_MaritalStatus.value) <= 1;
}

bool NewReturnWizardData::CanCouple() const
{
    return fld_TaxPronv.value != PROV_NR15 && fld_TaxPronvSpouse.value != PROV_NR15;
}

DataNewReturnBasic NewReturnWizardData::TaxpayerAnswers() const
{
    DataNewReturnBasic a;
    a.nJurisdiction = fld_TaxPronv.value;
    a.strFirstName = fld_FirstName.value;
    a.strLastName = fld_LastName.value;
    a.strSIN = fld_sin.value;
    a.dateBirth = fld_dob.value;
    a.nMaritalStatus = fld_MaritalStatus.value;
    if (IsMarriedOrCommonLaw()) {
        a.strSpouseFirstName = fld_FirstNameSpouse.value;
        a.strSpouseLastName = fld_LastNameSpouse.value;
        a.strSpouseSIN = fld_sinSpouse.value;
        a.dateSpouseBirth = fld_dobSpouse.value;
        a.bSpouseNonResident = fld_SpouseNonResident.isChecked();
        a.bCoupled = fld_Coupled.isChecked() && CanCouple() && fld_TaxPronvSpouse.value != 0;
    }
    a.fld_bSch3 = fld_bSch3.isChecked();
    a.fld_bSch4 = fld_bSch4.isChecked();
    a.fld_bSch6 = fld_bSch6.isChecked();
    a.fld_bSch7 = fld_bSch7.isChecked();
    a.fld_bSch9 = fld_bSch9.isChecked();
    a.fld_bSch11 = fld_bSch11.isChecked();
    a.fld_bSch15 = fld_bSch15.isChecked();
    a.fld_bT776 = fld_bT776.isChecked();
    a.fld_bT2125 = fld_bT2125.isChecked();
    return a;
}

DataNewReturnBasic NewReturnWizardData::SpouseAnswers() const
{
    DataNewReturnBasic a;
    a.nJurisdiction = fld_TaxPronvSpouse.value;
    a.strFirstName = fld_FirstNameSpouse.value;
    a.strLastName = fld_LastNameSpouse.value;
    a.strSIN = fld_sinSpouse.value;
    a.dateBirth = fld_dobSpouse.value;
    a.nMaritalStatus = fld_MaritalStatus.value;
    a.strSpouseFirstName = fld_FirstName.value;
    a.strSpouseLastName = fld_LastName.value;
    a.strSpouseSIN = fld_sin.value;
    a.dateSpouseBirth = fld_dob.value;
    a.bSpouseNonResident = isNonResidentCode(fld_TaxPronv.value);
    return a;
}
