#include "CTaxData_RC71.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_Form.h"
#include "FormkitClock.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "PreparerSettings.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T183New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include <cmath>

namespace {
// Forms whose classes are not in this version are filled by field name.
void setText(CTaxData_Form* form, const char* name, const CString& text)
{
    if (CField* f = form ? form->findField(CString(name)) : nullptr)
        f->fromText(text);
}

void setIfNotEmpty(CStringField& field, const CString& text)
{
    if (!text.IsEmpty())
        field = text;
}

constexpr int kSection216 = PROV_NR15;
constexpr int kT1159 = 161;
constexpr int kT2203 = 156;
constexpr int kSummaryRefile = 159;
} // namespace

// Preparer data and the first values of a new form -------------------------------------------------

void IndividualTaxData::FillPreparerInfo()
{
    if (TaxData_T1New* t1 = GetT1()) {
        setIfNotEmpty(t1->fld_profphone, PreparerSettings::text("BusinessPhone"));
        setIfNotEmpty(t1->fld_profname, PreparerSettings::text("BusinessName"));
        setIfNotEmpty(t1->fld_profaddr1, PreparerSettings::text("BusinessAddr"));
        CString city = PreparerSettings::text("BusinessCity");
        const CString prov = PreparerSettings::text("BusinessProv");
        const CString postcode = PreparerSettings::text("BusinessPostcode");
        if (!prov.IsEmpty())
            city += ", " + prov;
        if (!postcode.IsEmpty())
            city += " " + postcode;
        setIfNotEmpty(t1->fld_profaddr2, city);
        setIfNotEmpty(t1->fld_EfilerID, PreparerSettings::text("BusinessEFileNum"));
    }
    if (TaxData_T1159* t1159 = GetT1159()) {
        setIfNotEmpty(t1159->fld_profname, PreparerSettings::text("BusinessName"));
        setIfNotEmpty(t1159->fld_profphone, PreparerSettings::text("BusinessPhone"));
    }
}

void IndividualTaxData::InitNewForm(CTaxData_Form* form)
{
    TaxData_T1New* t1 = GetT1();
    if (!form || !t1)
        return;
    const CString fullName = t1->fld_FirstName.value + " " + t1->fld_LastName.value;
    const CString sin = t1->fld_SinNum.value;
    switch (form->typeId()) {
    case 1:
        FillPreparerInfo();
        break;
    case 6:
        if (auto* sch5 = qobject_cast<TaxData_Sch5*>(form))
            if (t1->CanClaimSpouse())
                sch5->fld_ws_303_apply = true;
        break;
    case 7:
    case 11:
    case 18:
        // Schedule 7, Schedule 11 and T1212 own amounts of last year's interview answers. Only
        // the new form takes them: the answers may not yet show what was changed in the return
        // since the last calculation, and the return's own amounts must not be overwritten.
        TakeInterviewDataInto(TAXWIZARD_LastYearAmounts, form);
        break;
    case 12:
    case 21:
    case 51:
    case 125:
        setText(form, "fld_name", fullName);
        setText(form, "fld_SIN", sin);
        break;
    case 131:
        setText(form, "fld_name", fullName);
        setText(form, "fld_SIN", sin);
        setText(form, "fld_IsBusiOrProf", CString("0"));
        break;
    case 15:
        setText(form, "fld_your_firstname", t1->fld_FirstName.value);
        setText(form, "fld_your_lastname", t1->fld_LastName.value);
        setText(form, "fld_SIN", sin);
        break;
    case 92:
        setText(form, "fld_SIN", sin);
        break;
    case 97:
        if (auto* t1153 = qobject_cast<CTaxData_T1153*>(form)) {
            t1153->fld_busi_name = PreparerSettings::text("BusinessName");
            t1153->fld_discountercode = PreparerSettings::text("DiscounterCode");
            t1153->fld_busi_addr = PreparerSettings::text("BusinessAddr");
            t1153->fld_efilenum = PreparerSettings::text("BusinessEFileNum");
            t1153->fld_busi_city = PreparerSettings::text("BusinessCity");
            t1153->fld_busi_prov = PreparerSettings::text("BusinessProv");
            t1153->fld_busi_postcode = PreparerSettings::text("BusinessPostcode");
        }
        break;
    case 53:
        if (auto* rc71 = qobject_cast<CTaxData_RC71*>(form)) {
            rc71->fld_BusinessName = PreparerSettings::text("BusinessName");
            rc71->fld_DiscounterCode = PreparerSettings::text("DiscounterCode");
            rc71->fld_BusinessAddr = PreparerSettings::text("BusinessAddr") + ", "
                                     + PreparerSettings::text("BusinessCity") + ", "
                                     + PreparerSettings::text("BusinessProv") + ", "
                                     + PreparerSettings::text("BusinessPostcode");
            rc71->fld_BusinessPhone = PreparerSettings::text("BusinessPhone");
        }
        break;
    case 96:
        if (auto* t183 = qobject_cast<TaxData_T183New*>(form)) {
            t183->fld_PreparerName = PreparerSettings::text("BusinessName");
            setIfNotEmpty(t183->fld_FilerNumber, PreparerSettings::text("BusinessEFileNum"));
            // An option the settings do not hold stays "not chosen".
            if (!PreparerSettings::text("PreAssessment").IsEmpty())
                t183->fld_PreAssessContact = PreparerSettings::number("PreAssessment");
            if (!PreparerSettings::text("PostAssessment").IsEmpty())
                t183->fld_PostAssessContact = PreparerSettings::number("PostAssessment");
            t183->fld_SignDate.Clear();
        }
        break;
    case 101:
        if (auto* t1135 = qobject_cast<TaxData_T1135New*>(form)) {
            CString first, rest;
            SplitFirstNameText(first, rest);
            t1135->fld_FirstName = first;
            t1135->fld_MiddleName = rest;
            t1135->fld_LastName = t1->fld_LastName.value;
            t1135->fld_SIN = sin;
            t1135->fld_Address = t1->fld_Addr.value;
            t1135->fld_City = t1->fld_LargerCity.value;
            t1135->fld_PostCode = t1->fld_PostCode.value;
            t1135->fld_Phone = t1->fld_Phone.value;
            t1135->fld_Country = "CAN";
            t1135->fld_StartDate = QDate(formkit::kTaxYear, 1, 1);
        }
        break;
    case 116:
        if (auto* t1adj = qobject_cast<CTaxData_T1ADJ*>(form))
            t1adj->fld_Date.setCurTime();
        break;
    case 117:
        if (auto* t1013 = qobject_cast<TaxData_T1013New*>(form)) {
            t1013->fld_SignDate = FormkitClock::currentDate();
            t1013->fld_Phone = t1->fld_Phone.value;
        }
        break;
    case 119:
        setText(form, "fld_38101", CString(t1->CanClaimSpouse() ? "0" : "1"));
        break;
    default:
        break;
    }
}

// Mandatory forms ---------------------------------------------------------------------------------

bool IndividualTaxData::IsFormMandatory(int type) const
{
    bool mandatory = ::IsFormMandatory(formkit::kEditionCode, m_nProvince, type);
    if (m_nProvince == kSection216) {
        if (type == kT1159)
            mandatory = true;
    } else if (type == kT2203 && m_nProvince >= PROV_AB && m_nProvince <= PROV_YT) {
        mandatory = true;
    }
    const TaxData_T1New* t1 = GetT1();
    if (type == kSummaryRefile && t1 && t1->fld_ReFile.isChecked())
        mandatory = true;
    if (mandatory)
        return true;
    if (type == 171 && IsIndianActFormHeld())
        return true;
    // Forms that slips require are added by the slip totals once slips are in the program.
    if (type == 210 && t1)
        return std::fabs(t1->fld_113.value) >= formkit::kMinAmount
               || std::fabs(t1->fld_119.value) >= formkit::kMinAmount;
    return false;
}

void IndividualTaxData::AddMandatoryForms(unsigned char flags, int jurisdiction)
{
    CTaxData_Form* summary = GetTaxForm(FORM_T1KSNew, 0, true);
    TaxFormEntry* t1Entry = FindFormEntry(FORM_T1New, 0, true);
    TaxData_T1New* t1 = t1Entry ? qobject_cast<TaxData_T1New*>(t1Entry->pForm) : nullptr;
    if (!t1)
        return;
    if (t1->fld_ReFile.isChecked()) {
        const TaxFormEntry* refile = FindFormEntry(kSummaryRefile, 0, false);
        if (!refile || !refile->pForm) {
            CTaxData_Form* copy = GetTaxForm(kSummaryRefile, 0, true);
            if (copy && summary)
                *copy = *summary;
        }
    }
    if (flags & 1)
        FindFormEntry(FORM_T183New, 0, true);
    if (IsFormMandatory(kT2203))
        FindFormEntry(kT2203, 0, true);
    for (int i = 0; i < Federal_Forms_Num; ++i)
        if (IsFormMandatory(Federal_Forms_Info[i].type))
            FindFormEntry(Federal_Forms_Info[i].type, 0, true);
    // The jurisdiction's own forms come from its plug-in.
    if (jurisdiction <= PROV_YT)
        if (const ProvinceFormsRow* row = GlobalTables::provinceForms(jurisdiction))
            for (int i = 0; i < row->count; ++i)
                if (row->forms[i].flag != 0 || IsFormMandatory(row->forms[i].type))
                    FindFormEntry(row->forms[i].type, 0, true);
}

int IndividualTaxData::CompleteAfterLoad(unsigned char edition, int personIndex)
{
    const TaxFormEntry* t1Entry = FindFormEntry(FORM_T1New, 0, false);
    const bool hasT1 = t1Entry && t1Entry->pForm;
    // A taxpayer always carries the form its return is calculated on: the T1, or the section
    // 216 return for jurisdiction 15.
    if (!hasT1 && personIndex == 0) {
        if (m_nProvince == kSection216) {
            GetTaxForm(kT1159, 0, true);
            return GetT1159() ? 0 : -1;
        }
    } else if (!hasT1) {
        return 0;
    }
    AddMandatoryForms(edition, m_nProvince);
    if (!GetT1())
        return -1;
    for (int i = 0; i < Global_TaxWizard_Num; ++i)
        GetWizardData(Global_TaxWizard_Info[i].type, Global_TaxWizard_Info[i].alwaysPresent);
    return 0;
}

int IndividualTaxData::InitBasicInfo(int jurisdiction, const CString& firstName, const CString& lastName,
                                     const CString& sin, const QDate& birth, int maritalStatus,
                                     const CString& spouseFirstName, const CString& spouseLastName,
                                     const CString& spouseSin, const QDate& spouseBirth)
{
    m_nFileVersion = formkit::kCurrentFileVersion;
    m_bCoupled = false;
    m_nProvince = jurisdiction;
    m_TaxMgr.SetCurrentProvince(jurisdiction);
    m_TaxMgr.LoadProvince(jurisdiction, true);

    if (jurisdiction == kSection216) {
        GetTaxForm(kT1159, 0, true);
        TaxData_T1159* t1159 = GetT1159();
        if (!t1159)
            return -1;
        t1159->fld_DOB = birth;
        t1159->fld_LastName = lastName;
        t1159->fld_FirstName = firstName;
        t1159->fld_SinNum = sin;
        return 0;
    }

    AddMandatoryForms(1, jurisdiction);
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return -1;
    t1->fld_DOB = birth;
    t1->fld_LastName = lastName;
    t1->fld_FirstName = firstName;
    if (const GlobalProvInfoRow* row = GlobalTables::provRow(jurisdiction))
        t1->fld_Province = row->name;
    t1->fld_SinNum = sin;
    t1->fld_nMaritalStatus = maritalStatus;
    if (maritalStatus == 0 || maritalStatus == 1) {
        t1->fld_SinNumOfSpouse = spouseSin;
        t1->fld_FirstNameOfSpouse = spouseFirstName;
        t1->fld_LastNameOfSpouse = spouseLastName;
        t1->fld_DOBSpouse = spouseBirth;
    }
    for (int i = 0; i < Global_TaxWizard_Num; ++i)
        if (Global_TaxWizard_Info[i].alwaysPresent)
            GetWizardData(Global_TaxWizard_Info[i].type, true);
    ApplySpouseClaim();
    m_TaxMgr.SetTaxReturnDefaultValues(t1, GetSch5());
    return 0;
}
