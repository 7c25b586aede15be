#include "ReturnFileData.h"
#include "CTaxData_Form.h"
#include "DataNewReturnBasic.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include <QComboBox>

ReturnFileData::ReturnFileData(int perFormProvince)
    : m_nPerFormProvince(perFormProvince),
      m_pPerson1(new IndividualTaxData(perFormProvince, &m_DepInfo)),
      m_pPerson2(new IndividualTaxData(perFormProvince, &m_DepInfo))
{
}

ReturnFileData::~ReturnFileData()
{
    FreeData();
    delete m_pPerson2;
    delete m_pPerson1;
}

void ReturnFileData::FreeData()
{
    m_DepInfo.FreeData();
    m_pPerson1->FreeData();
    m_pPerson2->FreeData();
    m_nCurrentIndex = kPerson1;
}

ReturnFileData& ReturnFileData::operator=(const ReturnFileData& other)
{
    if (&other == this)
        return *this;
    *m_pPerson1 = *other.m_pPerson1;
    *m_pPerson2 = *other.m_pPerson2;
    m_nCurrentIndex = other.m_nCurrentIndex;
    m_DepInfo = other.m_DepInfo;
    return *this;
}

bool ReturnFileData::CopyFieldValues(const ReturnFileData& other)
{
    const bool first = m_pPerson1->CopyFieldValues(*other.m_pPerson1);
    const bool second = m_pPerson2->CopyFieldValues(*other.m_pPerson2);
    m_nCurrentIndex = other.m_nCurrentIndex;
    return first && second;
}

bool ReturnFileData::IsChanged(const ReturnFileData& saved) const
{
    // Edits of the dependants alone count too, or closing without saving would lose them.
    return m_pPerson1->IsChanged(*saved.m_pPerson1) || m_pPerson2->IsChanged(*saved.m_pPerson2)
           || !(m_DepInfo == saved.m_DepInfo);
}

// Persons and selection ---------------------------------------------------------------------------

IndividualTaxData* ReturnFileData::GetTaxDataByIndex(int index) const
{
    if (index == kPerson1)
        return m_pPerson1;
    if (index == kPerson2)
        return m_pPerson2;
    return nullptr;
}

IndividualTaxData* ReturnFileData::ReplacePerson(int index, IndividualTaxData* person)
{
    if (!person)
        return nullptr;
    IndividualTaxData** slot = index == kPerson1 ? &m_pPerson1 : index == kPerson2 ? &m_pPerson2 : nullptr;
    if (!slot)
        return nullptr;
    IndividualTaxData* previous = *slot;
    *slot = person;
    return previous;
}

IndividualTaxData* ReturnFileData::NewPerson() { return new IndividualTaxData(m_nPerFormProvince, &m_DepInfo); }

int ReturnFileData::SetCurrentIndex(int index)
{
    if (index == kPerson1 || index == kPerson2)
        m_nCurrentIndex = index;
    return m_nCurrentIndex;
}

IndividualTaxData* ReturnFileData::GetCurrentTaxData() const { return GetTaxDataByIndex(m_nCurrentIndex); }

IndividualTaxData* ReturnFileData::GetPartnerTaxData() const
{
    return GetTaxDataByIndex(m_nCurrentIndex == kPerson1 ? kPerson2 : kPerson1);
}

bool ReturnFileData::IsCoupled() const
{
    if (m_pPerson1->HasForm(FORM_T1New))
        return m_pPerson2->HasForm(FORM_T1New);
    return m_pPerson2->HasForm(161);
}

// Operations on the current person ------------------------------------------------------------------

bool ReturnFileData::HasForm(int type) const { return GetCurrentTaxData()->HasForm(type); }

int ReturnFileData::GetFormCount(int type) const
{
    const IndividualTaxData* p = GetCurrentTaxData();
    return p ? p->GetFormCount(type) : 0;
}

CTaxData_Form* ReturnFileData::GetCurrentForm(int type, int, bool create)
{
    return GetCurrentTaxData()->GetTaxForm(type, 0, create);
}

TaxFormEntry* ReturnFileData::FindCurrentFormEntry(int type, int instance, bool create)
{
    return GetCurrentTaxData()->FindFormEntry(type, instance, create);
}

TaxFormEntry* ReturnFileData::AddForm(int type, int instance, bool addToList, int shareId, bool initFromReturn)
{
    TaxFormEntry* e = GetCurrentTaxData()->NewFormEntry(type, instance, addToList, shareId, initFromReturn);
    // Pension splitting is an election of both spouses.
    if (type == 118 && IsCoupled())
        GetPartnerTaxData()->FindFormEntry(118, 0, true);
    return e;
}

TaxFormEntry* ReturnFileData::AddSlip(int type, int instance, int shareId)
{
    return GetCurrentTaxData()->NewSlipEntry(type, instance, shareId);
}

void ReturnFileData::AddNote(int type) { GetCurrentTaxData()->NewNoteEntry(type); }
void ReturnFileData::RemoveNote(CTaxData_Form* note) { GetCurrentTaxData()->RemoveNoteObject(note); }
void ReturnFileData::RemoveSlip(CTaxData_Form* slip) { GetCurrentTaxData()->RemoveSlipObject(slip); }

void ReturnFileData::RemoveForm(CTaxData_Form* form, bool withRelated)
{
    GetCurrentTaxData()->DeleteForm(form, true, withRelated);
}

int ReturnFileData::FindRelatedForm1(int type) { return GetCurrentTaxData()->FindRelatedForm1(type); }
CString ReturnFileData::GetSummaryText() const { return GetCurrentTaxData()->GetSummaryText(); }

bool ReturnFileData::GetInfoText(int item, CString& out) const { return GetCurrentTaxData()->GetInfoText(item, out); }

bool ReturnFileData::GetInfoValue(int item, int& out) const { return GetCurrentTaxData()->GetInfoValue(item, out); }

bool ReturnFileData::SetInfoValue(int item, int flag, double value)
{
    const bool result = GetCurrentTaxData()->SetInfoValue(item, flag, value);
    if ((item == 10321 || item == 10322) && IsCoupled())
        GetPartnerTaxData()->SetInfoValue(item, flag, value);
    return result;
}

bool ReturnFileData::SetInfoString(int item, const CString& text)
{
    return GetCurrentTaxData()->SetInfoString(item, text);
}

CString ReturnFileData::GetFileNameBase() const { return GetCurrentTaxData()->GetFileNameBase(); }

void ReturnFileData::SetFilingConfirmation(int formType, int status, const QString& text)
{
    GetCurrentTaxData()->SetFilingConfirmation(formType, status, text);
}

void ReturnFileData::GetLoadedProvinces(std::list<int>& codes) const
{
    (m_nCurrentIndex == kPerson2 ? m_pPerson2 : m_pPerson1)->m_TaxMgr.GetLoadedProvinces(codes);
}

// The pair and the family -------------------------------------------------------------------------

bool ReturnFileData::CoupleWith(ReturnFileData& other)
{
    if (&other == this)
        return false;
    m_pPerson2->FreeData();
    *m_pPerson2 = *other.m_pPerson1;
    m_pPerson1->SetCoupledReturn(true);
    m_pPerson2->SetCoupledReturn(true);
    const int status1 = m_pPerson1->GetMaritalStatus();
    const int status2 = m_pPerson2->GetMaritalStatus();
    if (status1 == 0 || status1 == 1) {
        m_pPerson2->SetMaritalStatus(status1);
    } else if (status2 == 0 || status2 == 1) {
        m_pPerson1->SetMaritalStatus(status2);
    } else {
        m_pPerson1->SetMaritalStatus(0);
        m_pPerson2->SetMaritalStatus(0);
    }
    return true;
}

bool ReturnFileData::WouldMovePerson1IntoProvince(int newCode, bool both) const
{
    if (newCode < PROV_AB || newCode > PROV_YT)
        return false;
    return (both && IsCoupled()) || m_nCurrentIndex == kPerson1;
}

bool ReturnFileData::ChangeProvince(int, int newCode, bool both)
{
    if (WouldMovePerson1IntoProvince(newCode, both))
        return false;
    if (both && IsCoupled()) {
        m_pPerson1->ChangeProvince(newCode);
        m_pPerson2->ChangeProvince(newCode);
    } else {
        GetCurrentTaxData()->ChangeProvince(newCode);
    }
    return true;
}

void ReturnFileData::GetPersonNames(CString& name1, CString& name2) const
{
    name1.Empty();
    name2.Empty();
    m_pPerson1->GetInfoText(17, name1);
    if (IsCoupled())
        m_pPerson2->GetInfoText(17, name2);
}

CString ReturnFileData::formatResultText(const CString& name, double amount)
{
    if (amount > 0)
        return CString::asprintf("%s [Bal. Due: %.2f]", name.c_str(), amount);
    // A result of exactly 0 is a refund of 0.00, not of -0.00.
    return CString::asprintf("%s [Refund: %.2f]", name.c_str(), amount == 0.0 ? 0.0 : -amount);
}

void ReturnFileData::GetRefundBalanceTexts(CString& text1, CString& text2, CString& family) const
{
    CString name;
    double result1 = 0.0;
    m_pPerson1->GetInfoText(11, name);
    m_pPerson1->GetFedAmount(483, result1);
    text1 = formatResultText(name, result1);
    if (!IsCoupled()) {
        text2.Empty();
        family.Empty();
        return;
    }
    CString name2;
    double result2 = 0.0;
    m_pPerson2->GetInfoText(11, name2);
    m_pPerson2->GetFedAmount(483, result2);
    text2 = formatResultText(name2, result2);
    family = formatResultText(CString("Family"), result1 + result2);
}

int ReturnFileData::FillPersonComboBox(QComboBox* combo, bool selectSpouse)
{
    if (!combo)
        return 0;
    combo->clear();
    CString name;
    m_pPerson1->GetInfoText(17, name);
    combo->addItem(QString(name).trimmed().isEmpty() ? QStringLiteral("(self)") : QString(name), kPerson1);
    if (IsCoupled()) {
        CString name2;
        m_pPerson2->GetInfoText(17, name2);
        combo->addItem(QString(name2).trimmed().isEmpty() ? QStringLiteral("(spouse/common-law)") : QString(name2),
                       kPerson2);
    }
    if (selectSpouse) {
        m_nCurrentIndex = kPerson2;
        combo->setCurrentIndex(1);
    } else {
        m_nCurrentIndex = kPerson1;
        combo->setCurrentIndex(0);
    }
    return combo->count();
}

QString ReturnFileData::GetDefaultFileName() const
{
    QString name = m_pPerson1->GetFileNameBase();
    if (IsCoupled())
        name += QStringLiteral("_") + QString(m_pPerson2->GetFileNameBase());
    return name;
}

void ReturnFileData::GetFamilyResult(double& result1, double& result2, double& total) const
{
    result1 = result2 = total = 0.0;
    if (IsCoupled()) {
        if (!m_pPerson1->GetT1() || !m_pPerson2->GetT1())
            return;
        m_pPerson1->GetFedAmount(483, result1);
        m_pPerson2->GetFedAmount(483, result2);
        total = result1 + result2;
        return;
    }
    m_pPerson1->GetFedAmount(483, result1);
    total = result1;
}

void ReturnFileData::GetFilingStatusText(QString& text) const
{
    auto add = [&text](const IndividualTaxData* person) {
        TaxData_T1New* t1 = person->GetT1();
        if (!t1)
            return;
        const int status = t1->fld_FileStatus.value;
        if (status == 1 || status == 3)
            return;
        CString name;
        t1->ConstructFullName(name);
        text += QString(name);
        text += status == 2 ? QStringLiteral(": (amended)") : QStringLiteral(": (not filed/unknown)");
        text += QStringLiteral("  ");
    };
    add(m_pPerson1);
    if (IsCoupled())
        add(m_pPerson2);
}

CString ReturnFileData::GetFamilySummaryLine() const
{
    if (!IsCoupled())
        return m_pPerson1->GetSummaryText();
    const TaxData_T1New* a = m_pPerson1->GetT1();
    const TaxData_T1New* b = m_pPerson2->GetT1();
    if (!a || !b)
        return CString("No tax return is opened.");
    const double sum = a->fld_483.value + b->fld_483.value;
    const double total = a->fld_150.value + b->fld_150.value;
    const double net = a->fld_236.value + b->fld_236.value;
    const double taxable = a->fld_260.value + b->fld_260.value;
    if (0 > sum)
        return CString::asprintf("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f", total,
                                 net, taxable, -sum);
    return CString::asprintf("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f", total,
                             net, taxable, sum);
}

// Sharing ------------------------------------------------------------------------------------------------

bool ReturnFileData::IsFormShared(CTaxData_Form* form) const
{
    return IsCoupled() && GetCurrentTaxData()->GetFormShareId(form) > 0;
}

void ReturnFileData::ShareForm(CTaxData_Form* form)
{
    IndividualTaxData* me = GetCurrentTaxData();
    IndividualTaxData* partner = GetPartnerTaxData();
    TaxFormEntry* mine = me->FindEntryOfForm(form);
    if (!mine || !IsFormSharable(mine->nType) || mine->nInstance == 0)
        return;
    int twin = 0;
    if (!IsSFDForm(mine->nType)) {
        TaxFormEntry* theirs = partner->FindFormEntry(mine->nType, 0, true);
        if (!theirs)
            return;
        theirs->nShareId = mine->nInstance;
        twin = theirs->nInstance;
    } else {
        twin = partner->NewInstanceId();
        TaxFormEntry* theirs = partner->NewFormEntry(mine->nType, twin, true, mine->nInstance, true);
        if (!theirs)
            return;
        *theirs->pForm = *form;
    }
    mine->nShareId = twin;
}

void ReturnFileData::UnshareForm(CTaxData_Form* form)
{
    TaxFormEntry* mine = GetCurrentTaxData()->FindEntryOfForm(form);
    if (!mine)
        return;
    // Only the twin itself: another form of the same type is no twin.
    if (TaxFormEntry* theirs = GetPartnerTaxData()->FindExactFormEntry(mine->nType, mine->nShareId))
        theirs->nShareId = 0;
    mine->nShareId = 0;
}

bool ReturnFileData::IsSlipShared(CTaxData_Form* slip) const
{
    return IsCoupled() && GetCurrentTaxData()->GetSlipShareId(slip) > 0;
}

void ReturnFileData::ShareSlip(CTaxData_Form* slip)
{
    TaxFormEntry* mine = GetCurrentTaxData()->FindEntryOfSlip(slip);
    if (!mine || !IsSlipSharable(mine->nType))
        return;
    IndividualTaxData* partner = GetPartnerTaxData();
    const int twin = partner->NewInstanceId();
    TaxFormEntry* theirs = partner->NewSlipEntry(mine->nType, twin, mine->nInstance);
    if (!theirs)
        return;
    *theirs->pForm = *slip;
    mine->nShareId = twin;
}

void ReturnFileData::UnshareSlip(CTaxData_Form* slip)
{
    TaxFormEntry* mine = GetCurrentTaxData()->FindEntryOfSlip(slip);
    if (!mine)
        return;
    IndividualTaxData* partner = GetPartnerTaxData();
    for (const TaxFormEntry* e : partner->slips())
        if (e->nType == mine->nType && e->nInstance == mine->nShareId) {
            partner->SetSlipShareId(e->pForm, 0);
            break;
        }
    mine->nShareId = 0;
}

bool ReturnFileData::SyncWithSpouseMailingAddr()
{
    if (!IsCoupled())
        return false;
    TaxData_T1New* mine = GetCurrentTaxData()->GetT1();
    TaxData_T1New* theirs = GetPartnerTaxData()->GetT1();
    if (!mine || !theirs)
        return false;
    theirs->SyncWithSpouseMailingAddr(mine);
    return true;
}

void ReturnFileData::FillPreparerInfo()
{
    GetCurrentTaxData()->FillPreparerInfo();
    GetPartnerTaxData()->FillPreparerInfo();
}

// A new return ------------------------------------------------------------------------------------------

int ReturnFileData::InitNewReturn(const DataNewReturnBasic& a)
{
    IndividualTaxData* p = m_pPerson1;
    if (p->InitBasicInfo(a.nJurisdiction, a.strFirstName, a.strLastName, a.strSIN, a.dateBirth, a.nMaritalStatus,
                         a.strSpouseFirstName, a.strSpouseLastName, a.strSpouseSIN, a.dateSpouseBirth)
        != 0)
        return -1;
    auto add = [p](bool wanted, int type) {
        if (wanted)
            p->FindFormEntry(type, 0, true);
    };
    add(a.fld_bSch3, 4);
    add(a.fld_bSch4, 210);
    add(a.fld_bSch6, 119);
    add(a.fld_bSch7, 7);
    add(a.fld_bSch9, 9);
    if (a.fld_bSch11)
        p->AddTuitionSchedules();
    add(a.fld_bSch15, 205);
    add(a.fld_bT776, 12);
    add(a.fld_bT2125, 125);
    if (a.nMaritalStatus == 0 || a.nMaritalStatus == 1)
        p->AddSpouseTransferSchedules();
    m_DepInfo.AllocData(12);
    Calculate(-1, nullptr);
    return 0;
}
