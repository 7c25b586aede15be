#include "IndividualTaxData.h"
#include "CEnumTaxFormObj.h"
#include "CEnumTaxNoteObj.h"
#include "CEnumTaxSlipObj.h"
#include "CEnumTaxWizardObj.h"
#include "CTaxData_Form.h"
#include "FormkitClock.h"
#include "FormkitFunctions.h"
#include "FormProvinces.h"
#include "GlobalTables.h"
#include "MyDataStream.h"
#include "PasswordHash.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1159.h"
#include "TaxData_T1New.h"
#include "TaxData_T2203.h"
#include "CTaxData_RC71.h"
#include "TaxDataFactory.h"
#include <QBuffer>
#include <algorithm>
#include <cmath>

namespace {
// The jurisdiction's own tuition and spouse-transfer schedules (codes 1 to 13; 11 has none).
struct ScheduleRow {
    int code;
    int tuition;
    int transfer;
};
const ScheduleRow kProvincialSchedules[] = {
    {1, 48, 47},  {2, 44, 43},  {3, 91, 90},  {4, 95, 94},  {5, 65, 64},   {6, 73, 72},
    {7, 69, 68},  {8, 77, 76},  {9, 27, 26},  {10, 80, 79}, {12, 83, 82}, {13, 111, 110},
};

const ScheduleRow* provincialSchedules(int code)
{
    for (const ScheduleRow& row : kProvincialSchedules)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace

IndividualTaxData::IndividualTaxData(int perFormProvince, DependantInfoStruct* deps)
    : m_TaxMgr(perFormProvince, deps), m_nFileVersion(formkit::kCurrentFileVersion), m_pDepInfo(deps)
{
}

IndividualTaxData::~IndividualTaxData() { FreeData(); }

// Lifetime ------------------------------------------------------------------------------------

void IndividualTaxData::disposeForm(CTaxData_Form* form, bool listed)
{
    if (form && !m_TaxMgr.FreeFormData(form, listed))
        delete form;
}

void IndividualTaxData::freeFormEntries()
{
    for (TaxFormEntry* e : m_FormList) {
        disposeForm(e->pForm, true);
        delete e;
    }
    m_FormList.clear();
}

void IndividualTaxData::freeNoteEntries()
{
    for (TaxDataEntry* e : m_NoteList) {
        delete e->pObject;
        delete e;
    }
    m_NoteList.clear();
}

void IndividualTaxData::freeSlipEntries()
{
    for (TaxFormEntry* e : m_SlipList) {
        delete e->pForm;
        delete e;
    }
    m_SlipList.clear();
}

void IndividualTaxData::freeWizardEntries()
{
    for (TaxDataEntry* e : m_WizardList) {
        if (e->nType == kProvinceWizardKind)
            m_TaxMgr.FreeWizardData();
        else
            delete e->pObject;
        delete e;
    }
    m_WizardList.clear();
}

void IndividualTaxData::FreeData()
{
    freeFormEntries();
    freeNoteEntries();
    freeSlipEntries();
    freeWizardEntries();
    m_KeptRecords.clear();
    m_autoFilledRows.clear();
    m_TaxMgr.UnloadAll();
}

IndividualTaxData& IndividualTaxData::operator=(const IndividualTaxData& other)
{
    if (&other == this)
        return *this;
    FreeData();
    m_nFileVersion = other.m_nFileVersion;
    m_nNextId = other.m_nNextId;
    m_nProvince = other.m_nProvince;
    m_TaxMgr.SetCurrentProvince(m_nProvince);
    m_TaxMgr.LoadProvince(m_nProvince, true);

    for (const TaxFormEntry* src : other.m_FormList) {
        TaxFormEntry* e = NewFormEntry(src->nType, src->nInstance, true, src->nShareId, true);
        if (e && src->pForm) {
            *e->pForm = *src->pForm;
        } else if (src->pForm) {
            // Without the class here the record is kept as the other person stores it.
            KeptRecord kept{KeptRecord::Form, src->nType, src->nInstance, src->nShareId, QByteArray()};
            QBuffer buffer(&kept.bytes);
            buffer.open(QIODevice::WriteOnly);
            MyDataStream out(&buffer, MyDataStream::Storing);
            src->pForm->Serialize(formkit::kCurrentFileVersion, CString(), out);
            m_KeptRecords.push_back(kept);
        }
    }
    for (const TaxFormEntry* src : other.m_SlipList) {
        TaxFormEntry* e = NewSlipEntry(src->nType, src->nInstance, src->nShareId);
        if (e && src->pForm)
            *e->pForm = *src->pForm;
    }
    for (const TaxDataEntry* src : other.m_NoteList) {
        TaxDataEntry* e = NewNoteEntry(src->nType);
        if (e && src->pObject)
            *e->pObject = *src->pObject;
    }
    for (const TaxDataEntry* src : other.m_WizardList) {
        TaxDataEntry* e = NewWizardEntry(src->nType);
        if (e && e->pObject && src->pObject)
            *e->pObject = *src->pObject;
    }
    m_KeptRecords.insert(m_KeptRecords.end(), other.m_KeptRecords.begin(), other.m_KeptRecords.end());
    m_autoFilledRows = other.m_autoFilledRows;
    return *this;
}

bool IndividualTaxData::CopyFieldValues(const IndividualTaxData& other)
{
    m_nFileVersion = other.m_nFileVersion;
    m_nNextId = other.m_nNextId;
    if (m_nProvince != other.m_nProvince || m_FormList.size() != other.m_FormList.size()
        || m_SlipList.size() != other.m_SlipList.size() || m_NoteList.size() != other.m_NoteList.size())
        return false;
    auto copyForms = [](const std::list<TaxFormEntry*>& to, const std::list<TaxFormEntry*>& from) {
        auto s = from.begin();
        for (TaxFormEntry* d : to) {
            if (d->nType != (*s)->nType)
                return false;
            if (d->pForm && (*s)->pForm)
                *d->pForm = *(*s)->pForm;
            ++s;
        }
        return true;
    };
    if (!copyForms(m_FormList, other.m_FormList) || !copyForms(m_SlipList, other.m_SlipList))
        return false;
    auto s = other.m_NoteList.begin();
    for (TaxDataEntry* d : m_NoteList) {
        if (d->pObject && (*s)->pObject)
            *d->pObject = *(*s)->pObject;
        ++s;
    }
    m_KeptRecords = other.m_KeptRecords;
    return true;
}

bool IndividualTaxData::IsEqual(const IndividualTaxData& other) const
{
    if (m_FormList.size() != other.m_FormList.size() || m_SlipList.size() != other.m_SlipList.size()
        || m_NoteList.size() != other.m_NoteList.size() || !(m_KeptRecords == other.m_KeptRecords))
        return false;
    auto same = [](CTaxData_Form* a, CTaxData_Form* b) { return a && b ? !(*a != *b) : a == b; };
    for (const TaxFormEntry* o : other.m_FormList) {
        const bool multiple = IsMultipleForm(o->nType);
        auto it = std::find_if(m_FormList.begin(), m_FormList.end(), [&](const TaxFormEntry* e) {
            return e->nType == o->nType && (!multiple || e->nInstance == o->nInstance);
        });
        if (it == m_FormList.end() || !same((*it)->pForm, o->pForm))
            return false;
    }
    for (const TaxFormEntry* o : other.m_SlipList) {
        auto it = std::find_if(m_SlipList.begin(), m_SlipList.end(), [&](const TaxFormEntry* e) {
            return e->nType == o->nType && e->nInstance == o->nInstance;
        });
        if (it == m_SlipList.end() || !same((*it)->pForm, o->pForm))
            return false;
    }
    for (const TaxDataEntry* o : other.m_NoteList) {
        auto it = std::find_if(m_NoteList.begin(), m_NoteList.end(), [&](const TaxDataEntry* e) {
            return e->nType == o->nType && same(e->pObject, o->pObject);
        });
        if (it == m_NoteList.end())
            return false;
    }
    return true;
}

// Forms ---------------------------------------------------------------------------------------

TaxFormEntry* IndividualTaxData::FindFormEntry(int type, int instance, bool create)
{
    TaxFormEntry* single = nullptr;
    int n = 0;
    for (TaxFormEntry* e : m_FormList) {
        if (e->nType != type)
            continue;
        if (instance > 0 && e->nInstance == instance)
            return e;
        single = e;
        ++n;
    }
    if (n == 1)
        return single;
    if (n > 1 || !create)
        return nullptr;
    // The instance is drawn once the object exists, so that a failed creation uses up no number.
    return NewFormEntry(type, 0, true, 0, true);
}

CTaxData_Form* IndividualTaxData::GetTaxForm(int type, int instance, bool create)
{
    TaxFormEntry* e = FindFormEntry(type, instance, create);
    return e ? e->pForm : nullptr;
}

TaxFormEntry* IndividualTaxData::FindExactFormEntry(int type, int instance) const
{
    for (TaxFormEntry* e : m_FormList)
        if (e->nType == type && e->nInstance == instance)
            return e;
    return nullptr;
}

TaxFormEntry* IndividualTaxData::NewFormEntry(int type, int instance, bool addToList, int shareId, bool initFromReturn)
{
    CTaxData_Form* form = type > 0 ? CreateTaxFormData(unsigned(type)) : nullptr;
    if (!form && type > 0)
        form = m_TaxMgr.NewFormData(ENUMTYPE_FORM(type), addToList);
    if (!form)
        return nullptr;
    form->setCoupledReturn(m_bCoupled);
    if (FormNeedsDependants(type))
        form->SetDepInfo(m_pDepInfo);
    auto* e = new TaxFormEntry;
    e->nType = type;
    e->nInstance = instance < 1 ? NewInstanceId() : instance;
    e->nShareId = shareId;
    e->pForm = form;
    if (addToList)
        m_FormList.push_back(e);
    if (initFromReturn)
        InitNewForm(form);
    return e;
}

TaxFormEntry* IndividualTaxData::AdoptFormEntry(int type, CTaxData_Form* form)
{
    if (!form || type <= 0)
        return nullptr;
    form->setCoupledReturn(m_bCoupled);
    auto* e = new TaxFormEntry;
    e->nType = type;
    e->nInstance = NewInstanceId();
    e->pForm = form;
    m_FormList.push_back(e);
    return e;
}

bool IndividualTaxData::HasForm(int type) const
{
    return std::any_of(m_FormList.begin(), m_FormList.end(),
                       [type](const TaxFormEntry* e) { return e->nType == type; });
}

int IndividualTaxData::CountFormsOfType(int type) const
{
    return int(std::count_if(m_FormList.begin(), m_FormList.end(),
                             [type](const TaxFormEntry* e) { return e->nType == type; }));
}

int IndividualTaxData::GetFormCount(int type) const
{
    return type == 0 ? int(m_FormList.size()) : CountFormsOfType(type);
}

void IndividualTaxData::CollectForms(int type, std::list<TaxFormEntry*>& out) const
{
    for (TaxFormEntry* e : m_FormList)
        if (e->nType == type)
            out.push_back(e);
}

TaxFormEntry* IndividualTaxData::FindEntryOfForm(const CTaxData_Form* form) const
{
    if (!form)
        return nullptr;
    for (TaxFormEntry* e : m_FormList)
        if (e->pForm == form)
            return e;
    return nullptr;
}

int IndividualTaxData::GetFormInstance(const CTaxData_Form* form) const
{
    const TaxFormEntry* e = FindEntryOfForm(form);
    return e ? e->nInstance : 0;
}

int IndividualTaxData::GetFormShareId(const CTaxData_Form* form) const
{
    const TaxFormEntry* e = FindEntryOfForm(form);
    return e ? e->nShareId : 0;
}

bool IndividualTaxData::SetFormShareId(const CTaxData_Form* form, int shareId)
{
    TaxFormEntry* e = FindEntryOfForm(form);
    if (!e)
        return false;
    e->nShareId = shareId;
    return true;
}

TaxFormEntry* IndividualTaxData::takeFormEntry(const CTaxData_Form* form)
{
    for (auto it = m_FormList.begin(); it != m_FormList.end(); ++it)
        if ((*it)->pForm == form) {
            TaxFormEntry* e = *it;
            m_FormList.erase(it);
            return e;
        }
    return nullptr;
}

void IndividualTaxData::DeleteForm(CTaxData_Form* form, bool removeEntry, bool withRelated)
{
    if (!form)
        return;
    if (!removeEntry) {
        disposeForm(form, false);
        return;
    }
    CTaxData_Form* related = withRelated ? GetRelatedForm(form) : nullptr;
    for (CTaxData_Form* target : {form, related}) {
        if (!target)
            continue;
        if (TaxFormEntry* e = takeFormEntry(target)) {
            disposeForm(target, true);
            delete e;
        }
    }
}

void IndividualTaxData::MoveSummaryFormFirst()
{
    auto it = std::find_if(m_FormList.begin(), m_FormList.end(),
                           [](const TaxFormEntry* e) { return e->nType == FORM_T1KSNew; });
    if (it == m_FormList.end() || it == m_FormList.begin())
        return;
    TaxFormEntry* e = *it;
    m_FormList.erase(it);
    m_FormList.push_front(e);
}

int IndividualTaxData::FindRelatedForm1(int type) { return m_TaxMgr.FindRelatedForm1(ENUMTYPE_FORM(type)); }

CTaxData_Form* IndividualTaxData::GetRelatedForm(CTaxData_Form* form)
{
    const TaxFormEntry* own = FindEntryOfForm(form);
    const int type = FindRelatedForm1(own ? own->nType : (form ? form->typeId() : 0));
    if (type == 0 || CountFormsOfType(type) != 1)
        return nullptr;
    return GetTaxForm(type, 0, false);
}

bool IndividualTaxData::IsFormDroppedOnLoad(unsigned int type) const
{
    if ((type == 19 || type == 22 || type == 33) && m_nTaxYear > 2007)
        return true;
    switch (type) {
    case 100:
    case 114:
    case 115:
    case 120:
    case 134:
    case 141:
        return true;
    default:
        return ::IsFormExpired(int(type), 0);
    }
}

// Slips, notes, interview data ----------------------------------------------------------------

TaxFormEntry* IndividualTaxData::NewSlipEntry(int type, int instance, int shareId)
{
    CTaxData_Form* slip = type > 0 ? CreateSlipData(unsigned(type)) : nullptr;
    if (!slip)
        return nullptr;
    auto* e = new TaxFormEntry;
    e->nType = type;
    e->nInstance = instance < 1 ? NewInstanceId() : instance;
    e->nShareId = shareId;
    e->pForm = slip;
    m_SlipList.push_back(e);
    return e;
}

CTaxData_Form* IndividualTaxData::GetTaxSlip(int type, int instance, bool create)
{
    for (TaxFormEntry* e : m_SlipList)
        if (e->nType == type && e->nInstance == instance)
            return e->pForm;
    if (!create)
        return nullptr;
    TaxFormEntry* e = NewSlipEntry(type, instance, 0);
    return e ? e->pForm : nullptr;
}

TaxFormEntry* IndividualTaxData::FindEntryOfSlip(const CTaxData_Form* slip) const
{
    if (!slip)
        return nullptr;
    for (TaxFormEntry* e : m_SlipList)
        if (e->pForm == slip)
            return e;
    return nullptr;
}

int IndividualTaxData::GetSlipInstance(const CTaxData_Form* slip) const
{
    const TaxFormEntry* e = FindEntryOfSlip(slip);
    return e ? e->nInstance : 0;
}

int IndividualTaxData::GetSlipShareId(const CTaxData_Form* slip) const
{
    const TaxFormEntry* e = FindEntryOfSlip(slip);
    return e ? e->nShareId : 0;
}

bool IndividualTaxData::SetSlipShareId(const CTaxData_Form* slip, int shareId)
{
    TaxFormEntry* e = FindEntryOfSlip(slip);
    if (!e)
        return false;
    e->nShareId = shareId;
    return true;
}

bool IndividualTaxData::HasSharedSlip() const
{
    // A slip claimed only in part (a T3 or T5 below 100 %) is shared whether or not it is linked.
    return std::any_of(m_SlipList.begin(), m_SlipList.end(),
                       [](const TaxFormEntry* e) { return e->nShareId > 0 || (e->pForm && e->pForm->IsShared()); });
}

void IndividualTaxData::RemoveSlipObject(CTaxData_Form* slip)
{
    for (auto it = m_SlipList.begin(); it != m_SlipList.end(); ++it)
        if ((*it)->pForm == slip) {
            TaxFormEntry* e = *it;
            m_SlipList.erase(it);
            delete e->pForm;
            delete e;
            return;
        }
}

TaxDataEntry* IndividualTaxData::NewNoteEntry(int type)
{
    CTaxData_Form* note = CreateTaxNote();
    if (!note)
        return nullptr;
    auto* e = new TaxDataEntry{type, note};
    m_NoteList.push_back(e);
    return e;
}

void IndividualTaxData::RemoveNoteObject(CTaxData_Form* note)
{
    for (auto it = m_NoteList.begin(); it != m_NoteList.end(); ++it)
        if ((*it)->pObject == note) {
            TaxDataEntry* e = *it;
            m_NoteList.erase(it);
            delete e->pObject;
            delete e;
            return;
        }
}

TaxDataEntry* IndividualTaxData::NewWizardEntry(int kind)
{
    CTaxData_Form* data = nullptr;
    if (kind == kProvinceWizardKind)
        data = m_TaxMgr.NewWizardData();
    else if (kind >= TAXWIZARD_General && kind < kProvinceWizardKind)
        data = CreateWizardData(kind);
    if (!data)
        return nullptr;
    auto* e = new TaxDataEntry{kind, data};
    m_WizardList.push_back(e);
    data->setCoupledReturn(m_bCoupled);
    return e;
}

CTaxData_Form* IndividualTaxData::GetWizardData(int kind, bool create)
{
    for (TaxDataEntry* e : m_WizardList)
        if (e->nType == kind)
            return e->pObject;
    if (!create)
        return nullptr;
    TaxDataEntry* e = NewWizardEntry(kind);
    return e ? e->pObject : nullptr;
}

// Visitors ------------------------------------------------------------------------------------

void IndividualTaxData::EnumTaxForms(CEnumTaxFormObj& visitor, void* context)
{
    visitor.BeginEnum(context);
    for (TaxFormEntry* e : m_FormList)
        if (!visitor.EnumOneItem(e, context))
            break;
    visitor.EndEnum(context);
}

void IndividualTaxData::EnumTaxSlips(CEnumTaxSlipObj& visitor, void* context)
{
    visitor.BeginEnum(context);
    for (TaxFormEntry* e : m_SlipList)
        if (!visitor.EnumOneItem(e, context))
            break;
    visitor.EndEnum(context);
}

void IndividualTaxData::EnumTaxNotes(CEnumTaxNoteObj& visitor, void* context)
{
    for (TaxDataEntry* e : m_NoteList)
        if (!visitor.EnumOneItem(e, context))
            break;
}

void IndividualTaxData::EnumTaxWizards(CEnumTaxWizardObj& visitor, void* context)
{
    for (TaxDataEntry* e : m_WizardList)
        visitor.EnumOneItem(e, context);
}

// Coupling and jurisdiction ---------------------------------------------------------------------

void IndividualTaxData::SetCoupledReturn(bool coupled)
{
    m_bCoupled = coupled;
    for (TaxFormEntry* e : m_FormList)
        if (e->pForm)
            e->pForm->setCoupledReturn(coupled);
}

void IndividualTaxData::ChangeProvince(int code)
{
    // The forms of the province left behind go, with their plug-in: a manager left loaded
    // would go on adding its tax to the return.
    bool hadProvinceQuestions = false;
    if (code != m_nProvince)
        hadProvinceQuestions = dropProvince(m_nProvince);
    m_nProvince = code;
    m_TaxMgr.SetCurrentProvince(code);
    if (IsProvinceSupported(code))
        m_TaxMgr.LoadProvince(code, false);
    if (hadProvinceQuestions)
        NewWizardEntry(kProvinceWizardKind);
    // The new jurisdiction's forms every resident holds, each once.
    const ProvinceFormsRow* row = GlobalTables::provinceForms(code);
    if (!row)
        return;
    for (int i = 0; i < row->count; ++i)
        if (row->forms[i].flag != 0)
            FindFormEntry(row->forms[i].type, 0, true);
}

bool IndividualTaxData::dropProvince(int code)
{
    if (code < 0 || code >= CMultiProvsTaxMgr::kSlots)
        return false;
    for (auto it = m_FormList.begin(); it != m_FormList.end();) {
        TaxFormEntry* e = *it;
        if (getFormProv(e->nType) != code) {
            ++it;
            continue;
        }
        it = m_FormList.erase(it);
        disposeForm(e->pForm, true);
        delete e;
    }
    m_KeptRecords.erase(std::remove_if(m_KeptRecords.begin(), m_KeptRecords.end(),
                                       [code](const KeptRecord& r) {
                                           return r.kind == KeptRecord::Form && getFormProv(r.nType) == code;
                                       }),
                        m_KeptRecords.end());
    // The provincial questions belong to the plug-in that made them.
    bool hadQuestions = false;
    for (auto it = m_WizardList.begin(); it != m_WizardList.end();) {
        if ((*it)->nType != kProvinceWizardKind) {
            ++it;
            continue;
        }
        hadQuestions = true;
        delete *it;
        it = m_WizardList.erase(it);
    }
    if (hadQuestions)
        m_TaxMgr.FreeWizardData();
    m_TaxMgr.UnloadProvince(code);
    return hadQuestions;
}

void IndividualTaxData::AddTuitionSchedules()
{
    FindFormEntry(11, 0, true);
    if (const ScheduleRow* row = provincialSchedules(m_nProvince))
        FindFormEntry(row->tuition, 0, true);
}

void IndividualTaxData::AddSpouseTransferSchedules()
{
    FindFormEntry(3, 0, true);
    if (const ScheduleRow* row = provincialSchedules(m_nProvince))
        FindFormEntry(row->transfer, 0, true);
}

void IndividualTaxData::ApplySpouseClaim()
{
    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    if (t1->CanClaimSpouse()) {
        if (auto* sch5 = qobject_cast<TaxData_Sch5*>(GetTaxForm(6, 0, true)))
            sch5->fld_ws_303_apply = true;
    } else {
        t1->fld_ws_30499_overwrite = false;
    }
}

bool IndividualTaxData::HasSpouse() const
{
    const TaxData_T1New* t1 = GetT1();
    if (t1 && t1->HasSpouse())
        return true;
    for (const TaxFormEntry* e : m_FormList)
        if (e->nType == 118 && e->pForm)
            return true;
    if (!t1 || !t1->CanClaimSpouse())
        return false;
    const TaxData_Sch5* sch5 = GetSch5();
    return sch5 && sch5->fld_ws_303_apply.isChecked();
}

bool IndividualTaxData::IsNonRefTaxCreditAllUsed()
{
    const TaxData_T1New* t1 = GetT1();
    if (t1 && !t1->IsNonRefTaxCreditAllUsed())
        return false;
    return m_TaxMgr.IsNonRefTaxCreditAllUsed();
}

bool IndividualTaxData::ClaimsDisabilityAmount() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 && t1->fld_ws_31600.fld_ws316_claim.isChecked();
}

bool IndividualTaxData::ContainsAnyOf(const std::set<int>& set, const int* codes, int count)
{
    for (int i = 0; codes && i < count; ++i)
        if (set.count(codes[i]))
            return true;
    return false;
}

int IndividualTaxData::GetMaritalStatus() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 ? t1->fld_nMaritalStatus.value : -1;
}

void IndividualTaxData::SetMaritalStatus(int status)
{
    if (TaxData_T1New* t1 = GetT1())
        t1->fld_nMaritalStatus = status;
}

TaxData_T1New* IndividualTaxData::GetT1() const
{
    for (TaxFormEntry* e : m_FormList)
        if (e->nType == FORM_T1New)
            return qobject_cast<TaxData_T1New*>(e->pForm);
    return nullptr;
}

TaxData_T1159* IndividualTaxData::GetT1159() const
{
    for (TaxFormEntry* e : m_FormList)
        if (e->nType == 161)
            return qobject_cast<TaxData_T1159*>(e->pForm);
    return nullptr;
}

bool IndividualTaxData::IsProvActiveByBusiInc(int code) const
{
    const TaxData_T2203* t2203 = nullptr;
    for (TaxFormEntry* e : m_FormList)
        if (e->nType == 156 && (t2203 = qobject_cast<TaxData_T2203*>(e->pForm)) != nullptr)
            break;
    if (!t2203)
        return false;
    return code == m_nProvince || t2203->isProvActiveByBusiInc(ENUMTYPE_PROVINCE(code));
}

TaxData_Sch5* IndividualTaxData::GetSch5() const
{
    for (TaxFormEntry* e : m_FormList)
        if (e->nType == 6)
            return qobject_cast<TaxData_Sch5*>(e->pForm);
    return nullptr;
}

TaxData_T1KSNew* IndividualTaxData::GetSummary() const
{
    for (TaxFormEntry* e : m_FormList)
        if (e->nType == FORM_T1KSNew)
            return qobject_cast<TaxData_T1KSNew*>(e->pForm);
    return nullptr;
}

// Identity and information items ----------------------------------------------------------------

CString IndividualTaxData::GetFirstName() const
{
    if (const TaxData_T1New* t1 = GetT1())
        return t1->fld_FirstName.value;
    CString out;
    GetInfoText(11, out);
    return out;
}

CString IndividualTaxData::GetLastName() const
{
    if (const TaxData_T1New* t1 = GetT1())
        return t1->fld_LastName.value;
    CString out;
    GetInfoText(12, out);
    return out;
}

CString IndividualTaxData::GetSIN() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 && m_nProvince != PROV_NR15 ? t1->fld_SinNum.value : CString();
}

QDate IndividualTaxData::GetBirthDate() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 ? t1->fld_DOB.value : QDate();
}

CString IndividualTaxData::GetSpouseSIN() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 ? t1->fld_SinNumOfSpouse.value : CString();
}

CString IndividualTaxData::GetSpouseFirstName() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 ? t1->fld_FirstNameOfSpouse.value : CString();
}

CString IndividualTaxData::GetSpouseLastName() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 ? t1->fld_LastNameOfSpouse.value : CString();
}

QDate IndividualTaxData::GetSpouseBirthDate() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 ? t1->fld_DOBSpouse.value : QDate();
}

void IndividualTaxData::SplitFirstNameText(CString& first, CString& rest) const
{
    const TaxData_T1New* t1 = GetT1();
    const QString text = t1 ? QString(t1->fld_FirstName.value).trimmed() : QString();
    const int blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank < 0) {
        first = text;
        rest.Empty();
        return;
    }
    first = text.left(blank).trimmed();
    rest = text.mid(blank + 1);
}

void IndividualTaxData::GetIdentification(CString& sin, CString& firstName, CString& middleName, CString& email,
                                          CString& lastName, QDate& birthDate, double& result) const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return;
    sin = t1->fld_SinNum.value;
    firstName = QString(t1->fld_FirstName.value).trimmed();
    middleName = QString(t1->fld_MiddleName.value).trimmed();
    lastName = QString(t1->fld_LastName.value).trimmed();
    email = QString(t1->fld_TPEmail.value).trimmed();
    birthDate = t1->fld_DOB.value;
    result = t1->fld_483.value;
}

bool IndividualTaxData::GetInfoText(int item, CString& out) const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1) {
        // A person without a return form keeps its identity on the section 216 return.
        const TaxData_T1159* t1159 = GetT1159();
        return t1159 && t1159->getFedStringClaimed(item, out);
    }
    switch (item) {
    case 1:
        out = t1->fld_SinNum.value;
        return true;
    case 11:
        out = t1->fld_FirstName.value;
        return true;
    case 12:
        out = t1->fld_LastName.value;
        return true;
    case 15:
        out = t1->fld_CnctEmail.value;
        return true;
    case 16:
        out = t1->fld_TPEmail.value;
        return true;
    case 17:
        out = t1->fld_FirstName.value + " " + t1->fld_LastName.value;
        return true;
    case 19:
        out = t1->fld_Phone.value;
        return true;
    default:
        return false;
    }
}

bool IndividualTaxData::GetFedAmount(int line, double& out) const
{
    const TaxData_T1New* t1 = GetT1();
    if (!t1) {
        const TaxData_T1159* t1159 = GetT1159();
        return t1159 && t1159->getFedAmountClaimed(line, out);
    }
    switch (line) {
    case 150:
        out = t1->fld_150.value;
        return true;
    case 236:
        out = t1->fld_236.value;
        return true;
    case 260:
        out = t1->fld_260.value;
        return true;
    case 367:
        out = t1->fld_30500.value;
        return out >= formkit::kMinAmount;
    case 483:
        out = t1->fld_483.value;
        return true;
    case 484:
        out = t1->fld_484.value;
        return true;
    case 485:
        out = t1->fld_485.value;
        return true;
    default:
        return false;
    }
}

bool IndividualTaxData::GetInfoValue(int item, int& out) const
{
    auto answer = [&out](bool v) {
        out = v ? 1 : 0;
        return v;
    };
    const TaxData_T1New* t1 = GetT1();
    switch (item) {
    case 995:
        out = m_nTaxYear;
        return true;
    case 2:
        return t1 && answer(t1->fld_ReFile.isChecked());
    case 4:
        return t1 && answer(t1->IsPostBankrupt());
    case 10:
        return t1 && answer(!t1->fld_TPEmail.value.IsEmpty());
    case 303: {
        // Without Schedule 5 there is no value to give.
        const TaxData_Sch5* sch5 = GetSch5();
        if (!sch5)
            return false;
        out = int(sch5->fld_30300.value);
        return true;
    }
    case 10003: {
        auto* t183 = qobject_cast<TaxData_T183New*>(const_cast<IndividualTaxData*>(this)->GetTaxForm(96, 0, false));
        return t183 && answer(t183->hasSignDate());
    }
    case 10004: {
        auto* t1013 =
            qobject_cast<TaxData_T1013New*>(const_cast<IndividualTaxData*>(this)->GetTaxForm(117, 0, false));
        return t1013 && answer(t1013->hasSignDate());
    }
    default:
        return false;
    }
}

bool IndividualTaxData::SetInfoValue(int item, int flag, double value)
{
    auto* t1032 = qobject_cast<TaxData_T1032_New*>(GetTaxForm(118, 0, false));
    switch (item) {
    case 10322:
        if (t1032)
            t1032->fld_E_overwrite = flag != 0;
        return t1032 != nullptr;
    case 10321:
        if (t1032)
            t1032->fld_ElectedSplitAmt = value;
        return t1032 != nullptr;
    case 3: {
        // The multiple-year filing mark is no field: it lives until the return is closed.
        TaxData_T1New* t1 = GetT1();
        if (t1)
            t1->m_bMultipleYearFiling = flag != 0;
        return t1 != nullptr;
    }
    default:
        return false;
    }
}

bool IndividualTaxData::SetInfoString(int item, const CString& text)
{
    if (item == 10002) {
        auto* t183 = qobject_cast<TaxData_T183New*>(GetTaxForm(96, 0, false));
        if (t183)
            t183->fld_ESignRequestID = text;
        return t183 != nullptr;
    }
    if (item == 10005) {
        auto* rc71 = qobject_cast<CTaxData_RC71*>(GetTaxForm(53, 0, false));
        if (rc71)
            rc71->fld_ESignRequestID = text;
        return rc71 != nullptr;
    }
    return false;
}

CString IndividualTaxData::GetFileNameBase() const
{
    CString base;
    if (m_nProvince == PROV_NR15) {
        CString first, last;
        GetInfoText(11, first);
        GetInfoText(12, last);
        base = first + "_" + last;
    } else {
        const CString last = GetLastName();
        base = GetFirstName() + "_" + (last.IsEmpty() ? CString("unknown") : last);
    }
    return makeValidFilename(base);
}

CString IndividualTaxData::GetSummaryText() const
{
    if (m_nProvince == PROV_NR15)
        return CString();
    const TaxData_T1New* t1 = GetT1();
    if (!t1)
        return CString("No tax return is opened.");
    if (t1->fld_485.value >= formkit::kMinAmount)
        return CString::asprintf("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f",
                                 t1->fld_150.value, t1->fld_236.value, t1->fld_260.value, t1->fld_485.value);
    return CString::asprintf("[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f",
                             t1->fld_150.value, t1->fld_236.value, t1->fld_260.value, t1->fld_484.value);
}

void IndividualTaxData::SetFilingConfirmation(int formType, int status, const QString& text)
{
    const CString now = getCurTimeStr();
    switch (formType) {
    case FORM_T1New: {
        TaxData_T1New* t1 = GetT1();
        if (!t1)
            return;
        if (status == 1) {
            t1->fld_FileDate = now;
            t1->fld_FileStatus = t1->fld_ReFile.isChecked() ? 3 : 1;
            t1->fld_ConfirmCode = text;
            return;
        }
        if (status == -1) {
            t1->fld_ConfirmCode = text;
            t1->fld_FileDate = now;
        } else {
            t1->fld_FileStatus = status;
        }
        if (t1->fld_ReFile.isChecked())
            t1->fld_FileStatus = 2;
        return;
    }
    case FORM_T1013New: {
        auto* t1013 = qobject_cast<TaxData_T1013New*>(GetTaxForm(117, 0, false));
        if (!t1013)
            return;
        if (t1013->fld_FileStatus.value == 1) {
            if (status == 1) {
                t1013->fld_FileDate = now;
                t1013->fld_ConfirmNum = text;
                t1013->fld_FileMessage.value.Empty();
            }
            return;
        }
        t1013->fld_FileStatus = status;
        t1013->fld_FileDate = now;
        if (status == 1) {
            t1013->fld_ConfirmNum = text;
            t1013->fld_FileMessage.value.Empty();
        } else {
            t1013->fld_FileMessage = text;
        }
        return;
    }
    case FORM_T1135New: {
        auto* t1135 = qobject_cast<TaxData_T1135New*>(GetTaxForm(101, 0, false));
        if (!t1135)
            return;
        t1135->fld_FileStatus = status;
        t1135->fld_FileDate = now;
        if (status == 1) {
            t1135->fld_ConfirmNum = text;
            if (t1135->fld_bReFile.isChecked())
                t1135->fld_FileStatus = 3;
        } else if (t1135->fld_bReFile.isChecked()) {
            t1135->fld_FileStatus = 2;
        }
        return;
    }
    case FORM_T185: {
        auto* t185 = qobject_cast<TaxData_T185*>(GetTaxForm(181, 0, false));
        if (!t185 || status != 1)
            return;
        const QDateTime when = FormkitClock::currentDateTime();
        t185->fld_ConfirmNum = text;
        t185->fld_FileDate = when.date();
        t185->fld_FileMessage = QStringLiteral("You sent a PAD at %1, confirmation number [%2].")
                                    .arg(when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), text);
        return;
    }
    default:
        return;
    }
}

// The return password -----------------------------------------------------------------------------

void IndividualTaxData::SetReturnPassword(const CString& password)
{
    m_strPassword = PasswordHash::make(password);
}

bool IndividualTaxData::CheckReturnPassword(const CString& typed) const
{
    return m_strPassword.IsEmpty() || PasswordHash::matches(typed, m_strPassword);
}
