// The interview exchange of one person. The interview objects are views of the return: late in
// every calculation they are refilled from the forms, the shared dependant table and the return
// form's medical data; when a calculation comes from an edit in an interview object, that
// object's answers are first copied into the return.
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "DependantInfoStruct.h"
#include "FormFieldsByName.h"
#include "IndividualTaxData.h"
#include "TaxData_T1New.h"
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace {

enum FormId : int { kReturnForm = 1, kSch7 = 7, kSch9 = 9, kSch11 = 11, kT1212 = 18 };
// Not a form: the amount the current province manager keeps under kProvTuitionCarryForwardCode.
constexpr int kProvinceAmount = -1;
constexpr int kProvTuitionCarryForwardCode = 11001;
constexpr double kPresent = 0.009;

// One leg of the exchange: a field of an interview object and the field of the return that
// holds its value ("worksheet.field" for a worksheet's field). Where a field has several legs,
// the first whose form the return holds gives the value when refilling, and the value is then
// copied into the legs after it (the return form's last-year copy); answers are written into
// every leg whose form is there.
struct InterviewLeg {
    int kind;
    const char* field;
    int formId;
    const char* target;
};

const InterviewLeg kLegs[] = {
    {TAXWIZARD_General, "fld_language", kReturnForm, "fld_nLanguage"},
    {TAXWIZARD_General, "fld_citizen", kReturnForm, "fld_nCitizen"},
    {TAXWIZARD_General, "fld_elector", kReturnForm, "fld_nElectoral"},
    {TAXWIZARD_General, "fld_foreignprop", kReturnForm, "fld_nForeignProperty"},
    {TAXWIZARD_General, "fld_samename", kReturnForm, "fld_m_iSameNameAddrAsLastYear"},
    {TAXWIZARD_General, "fld_taxinstalment", kReturnForm, "fld_476"},
    {TAXWIZARD_General, "fld_uniondue", kReturnForm, "fld_ws_212.fld_ws_212fromother"},
    {TAXWIZARD_General, "fld_otherdonation", kSch9, "fld_ws_1.fld_1_fromother"},
    {TAXWIZARD_General, "fld_342", kSch9, "fld_34200"},
    {TAXWIZARD_General, "fld_StudentLoanInterest", kReturnForm, "fld_319"},
    {TAXWIZARD_General, "fld_bFireFighter", kReturnForm, "fld_ws_b31220"},
    {TAXWIZARD_General, "fld_bRescueVol", kReturnForm, "fld_ws_b31240"},

    {TAXWIZARD_LastYearAmounts, "fld_RRSP_limit", kSch7, "fld_10"},
    {TAXWIZARD_LastYearAmounts, "fld_RRSP_limit", kReturnForm, "fld_RRSP_limit_LYA"},
    {TAXWIZARD_LastYearAmounts, "fld_RRSP_Unused", kSch7, "fld_1"},
    {TAXWIZARD_LastYearAmounts, "fld_RRSP_Unused", kReturnForm, "fld_RRSP_Unused_LYA"},
    {TAXWIZARD_LastYearAmounts, "fld_RRSP_HBPRepay", kReturnForm, "fld_RRSP_HBPRepay_LYA"},
    {TAXWIZARD_LastYearAmounts, "fld_RRSP_LLPRepay", kReturnForm, "fld_RRSP_LLPRepay_LYA"},
    {TAXWIZARD_LastYearAmounts, "fld_TuitionUnusedAmtFed", kSch11, "fld_Unused"},
    {TAXWIZARD_LastYearAmounts, "fld_TuitionUnusedAmtFed", kReturnForm, "fld_TuitionUnusedAmtFed_LYA"},
    {TAXWIZARD_LastYearAmounts, "fld_TuitionUnusedAmtProv", kProvinceAmount, nullptr},
    {TAXWIZARD_LastYearAmounts, "fld_TuitionUnusedAmtProv", kReturnForm, "fld_TuitionUnusedAmtProv_LYA"},
    {TAXWIZARD_LastYearAmounts, "fld_NetCapitalLoss", kReturnForm, "fld_NetCapitalLoss_LYA"},
    {TAXWIZARD_LastYearAmounts, "fld_Section31FarmLoss", kReturnForm, "fld_Section31FarmLoss_LYA"},
    {TAXWIZARD_LastYearAmounts, "fld_CloseDeferSecOptAmt", kT1212, "fld_CloseDeferSecOptAmt"},
    {TAXWIZARD_LastYearAmounts, "fld_CloseDeferSecOptAmt", kReturnForm, "fld_CloseDeferSecOptAmt_LYA"},

    {TAXWIZARD_RRSPContrib, "fld_2", kSch7, "fld_ws_2"},
    {TAXWIZARD_RRSPContrib, "fld_spouse_2", kSch7, "fld_ws_spouse_2"},
    {TAXWIZARD_RRSPContrib, "fld_3", kSch7, "fld_ws_3"},
    {TAXWIZARD_RRSPContrib, "fld_spouse_3", kSch7, "fld_ws_spouse_3"},
    {TAXWIZARD_RRSPContrib, "fld_RRSP_limit", kSch7, "fld_10"},
    {TAXWIZARD_RRSPContrib, "fld_RRSP_limit", kReturnForm, "fld_RRSP_limit_LYA"},
    {TAXWIZARD_RRSPContrib, "fld_RRSP_Unused", kSch7, "fld_1"},
    {TAXWIZARD_RRSPContrib, "fld_RRSP_Unused", kReturnForm, "fld_RRSP_Unused_LYA"},
};
constexpr size_t kLegCount = std::size(kLegs);

bool present(double amount) { return std::fabs(amount) >= kPresent; }

// The value of a leg; false when the return does not hold it.
bool readLeg(IndividualTaxData& person, const InterviewLeg& leg, double& value)
{
    if (leg.formId == kProvinceAmount)
        return person.m_TaxMgr.getProvAmountClaimed(kProvTuitionCarryForwardCode, value);
    const CTaxData_Form* form = person.GetTaxForm(leg.formId, 0, false);
    if (!FormFieldsByName::find(form, leg.target))
        return false;
    value = FormFieldsByName::number(form, leg.target);
    return true;
}

void writeLeg(IndividualTaxData& person, const InterviewLeg& leg, double value, bool create)
{
    if (leg.formId == kProvinceAmount) {
        person.m_TaxMgr.setProvAmountClaimed(kProvTuitionCarryForwardCode, value);
        return;
    }
    FormFieldsByName::setNumber(person.GetTaxForm(leg.formId, 0, create), leg.target, value);
}

// Whether answers of this kind make the return take up a form it does not hold yet: Schedule 9
// for donations, Schedule 7 for RRSP contributions or amounts.
bool createsForm(const CTaxData_Form& object, int formId)
{
    using FormFieldsByName::number;
    if (object.typeId() == TAXWIZARD_General && formId == kSch9)
        return present(number(&object, "fld_otherdonation")) || present(number(&object, "fld_342"));
    if (object.typeId() == TAXWIZARD_RRSPContrib && formId == kSch7)
        return present(number(&object, "fld_245")) || present(number(&object, "fld_RRSP_limit"))
               || present(number(&object, "fld_RRSP_Unused"));
    return false;
}

void takeLegs(IndividualTaxData& person, CTaxData_Form& object)
{
    for (const InterviewLeg& leg : kLegs)
        if (leg.kind == object.typeId())
            writeLeg(person, leg, FormFieldsByName::number(&object, leg.field), createsForm(object, leg.formId));
}

void fillLegs(IndividualTaxData& person, CTaxData_Form& object)
{
    for (size_t i = 0; i < kLegCount;) {
        size_t end = i + 1;
        while (end < kLegCount && kLegs[end].kind == kLegs[i].kind && std::strcmp(kLegs[end].field, kLegs[i].field) == 0)
            ++end;
        if (kLegs[i].kind == object.typeId()) {
            double value = 0.0;
            size_t source = end;
            for (size_t j = i; j < end && source == end; ++j)
                if (readLeg(person, kLegs[j], value))
                    source = j;
            FormFieldsByName::setNumber(&object, kLegs[i].field, value);
            for (size_t j = source + 1; j < end; ++j)
                writeLeg(person, kLegs[j], value, false);
        }
        i = end;
    }
}

// The dependant table's row and the interview slot it mirrors, field by field.
std::vector<std::pair<CField*, CField*>> rowAndSlot(_OneDependantInfoStru& row, CWizData_Dependant::Slot& slot)
{
    return {{&row.fld_FirstName, &slot.fld_firstname},       {&row.fld_LastName, &slot.fld_lastname},
            {&row.fld_Relationship, &slot.fld_relation},     {&row.fld_DOB, &slot.fld_dob},
            {&row.fld_NetIncome, &slot.fld_netinc},          {&row.fld_InfirmCode, &slot.fld_Infirm},
            {&row.fld_NatureInfirmity, &slot.fld_infirmnature}, {&row.fld_Address, &slot.fld_addr},
            {&row.fld_Province, &slot.fld_iProv}};
}

// A slot with a dependant typed in it, so that a row is worth adding to the table for it. The
// choices alone (relationship, infirmity, province) make no dependant: an empty row shows them
// as it holds them.
bool slotInUse(const CWizData_Dependant::Slot& slot)
{
    return !slot.fld_firstname.IsEmptyIfRemoveBlank() || !slot.fld_lastname.IsEmptyIfRemoveBlank()
           || slot.fld_dob.IsValid() || slot.fld_netinc.value != 0.0 || !slot.fld_infirmnature.IsEmptyIfRemoveBlank()
           || !slot.fld_addr.IsEmptyIfRemoveBlank();
}

void fillDependants(DependantInfoStruct* table, CWizData_Dependant& object)
{
    for (int k = 1; k <= CWizData_Dependant::kSlots; ++k) {
        CWizData_Dependant::Slot* slot = object.slot(k);
        _OneDependantInfoStru* row = table ? table->getDep(k - 1) : nullptr;
        // Made once: a slot without its row shows an empty row, which is only read here.
        static _OneDependantInfoStru blank;
        for (const auto& pair : rowAndSlot(row ? *row : blank, *slot))
            pair.second->copyValueFrom(*pair.first);
    }
}

// Only the rows the slots show are written; rows beyond them are left as they are.
void takeDependants(DependantInfoStruct* table, CWizData_Dependant& object)
{
    if (!table)
        return;
    for (int k = 1; k <= CWizData_Dependant::kSlots; ++k) {
        CWizData_Dependant::Slot* slot = object.slot(k);
        if (!table->getDep(k - 1)) {
            if (!slotInUse(*slot))
                continue;
            table->AllocData(k);
        }
        if (_OneDependantInfoStru* row = table->getDep(k - 1))
            for (const auto& pair : rowAndSlot(*row, *slot))
                pair.first->copyValueFrom(*pair.second);
    }
}

void showMedicalAmounts(DataWorksheetMedExp& ws, double attendantCare, double van, double moving, double fromSlips,
                        double other)
{
    ws.fld_attcare = attendantCare;
    ws.fld_van = van;
    ws.fld_move = moving;
    ws.fld_other_fromslip = fromSlips;
    ws.fld_other = other;
}

void fillMedical(TaxData_T1New& t1, DependantInfoStruct* table, CWizData_MedExp& object)
{
    const _MedExpInfoStruct& m = t1.m_MedExpInfo;
    object.m_me.fld_fn = t1.fld_FirstName.value;
    object.m_me.fld_ln = t1.fld_LastName.value;
    object.m_me.fld_bdate = t1.fld_DOB.value;
    object.fld_disabled_nodisablityclaim_me = m.fld_disabled_nodisablityclaim.value != 0;
    showMedicalAmounts(object.m_me.fld_medexp, m.fld_medexp_attcare, m.fld_medexp_van, m.fld_medexp_move,
                       t1.fld_ws_medexp_fromslip, m.fld_medexp);

    object.m_spouse.fld_fn = t1.fld_FirstNameOfSpouse.value;
    object.m_spouse.fld_ln = t1.fld_LastNameOfSpouse.value;
    object.m_spouse.fld_bdate = t1.fld_DOBSpouse.value;
    if (t1.CanClaimSpouse())
        showMedicalAmounts(object.m_spouse.fld_medexp, m.fld_medexp_attcare_spouse, m.fld_medexp_van_spouse,
                           m.fld_medexp_move_spouse, 0.0, m.fld_medexp_spouse);
    else
        showMedicalAmounts(object.m_spouse.fld_medexp, 0.0, 0.0, 0.0, 0.0, 0.0);

    for (int k = 1; k <= CWizData_MedExp::kDependants; ++k) {
        CWizData_MedExp::Dependant* d = object.dependant(k);
        const _OneDependantInfoStru* row = table ? table->getDep(k - 1) : nullptr;
        static const _OneDependantInfoStru blank;  // made once: a dependant without a row
        const _OneDependantInfoStru& source = row ? *row : blank;
        d->fld_fn = source.fld_FirstName.value;
        d->fld_ln = source.fld_LastName.value;
        d->fld_bdate = source.fld_DOB.value;
        d->fld_relation = source.fld_Relationship.value;
        if (const OneDepMedExpInfoStruct* e = m.dep(k - 1))
            showMedicalAmounts(d->fld_medexp, e->fld_medexp_attcare, e->fld_medexp_van, e->fld_medexp_move, 0.0,
                               e->fld_medexp);
        else
            showMedicalAmounts(d->fld_medexp, 0.0, 0.0, 0.0, 0.0, 0.0);
    }
}

// The amounts only: the names are the taxpayer's and the dependant table's, edited there; the
// amount from slips is the calculation's.
void takeMedical(TaxData_T1New& t1, CWizData_MedExp& object)
{
    _MedExpInfoStruct& m = t1.m_MedExpInfo;
    const DataWorksheetMedExp& me = object.m_me.fld_medexp;
    m.fld_disabled_nodisablityclaim = object.fld_disabled_nodisablityclaim_me.isChecked() ? 1 : 0;
    m.fld_medexp_attcare = me.fld_attcare.value;
    m.fld_medexp_van = me.fld_van.value;
    m.fld_medexp_move = me.fld_move.value;
    m.fld_medexp = me.fld_other.value;

    // A spouse who cannot be claimed shows zeros; they must not wipe what the return keeps.
    if (t1.CanClaimSpouse()) {
        const DataWorksheetMedExp& sp = object.m_spouse.fld_medexp;
        m.fld_medexp_attcare_spouse = sp.fld_attcare.value;
        m.fld_medexp_van_spouse = sp.fld_van.value;
        m.fld_medexp_move_spouse = sp.fld_move.value;
        m.fld_medexp_spouse = sp.fld_other.value;
    }

    for (int k = 1; k <= CWizData_MedExp::kDependants; ++k) {
        OneDepMedExpInfoStruct* e = m.dep(k - 1);
        if (!e)
            continue;
        const DataWorksheetMedExp& ws = object.dependant(k)->fld_medexp;
        e->fld_medexp_attcare = ws.fld_attcare.value;
        e->fld_medexp_van = ws.fld_van.value;
        e->fld_medexp_move = ws.fld_move.value;
        e->fld_medexp = ws.fld_other.value;
    }
}

} // namespace

CTaxData_Form* IndividualTaxData::TakeInterviewData(int type)
{
    // A calculation that does not name the interview object it comes from takes every one:
    // they mirror the return, so only what was answered in them changes anything.
    if (type < TAXWIZARD_General || type > kProvinceWizardKind) {
        for (int kind = TAXWIZARD_General; kind <= kProvinceWizardKind; ++kind)
            TakeInterviewData(kind);
        return nullptr;
    }
    CTaxData_Form* data = GetWizardData(type, false);
    if (!data)
        return nullptr;
    switch (type) {
    case TAXWIZARD_Dependant:
        if (auto* deps = qobject_cast<CWizData_Dependant*>(data))
            takeDependants(m_pDepInfo, *deps);
        break;
    case TAXWIZARD_MedExp:
        if (auto* medical = qobject_cast<CWizData_MedExp*>(data))
            if (TaxData_T1New* t1 = GetT1())
                takeMedical(*t1, *medical);
        break;
    case kProvinceWizardKind:
        m_TaxMgr.ReadDataFromWizards();
        break;
    default:
        takeLegs(*this, *data);
        break;
    }
    return data;
}

void IndividualTaxData::TakeInterviewDataInto(int type, CTaxData_Form* form)
{
    const CTaxData_Form* data = GetWizardData(type, false);
    if (!data || !form)
        return;
    for (const InterviewLeg& leg : kLegs)
        if (leg.kind == type && leg.formId == form->typeId())
            FormFieldsByName::setNumber(form, leg.target, FormFieldsByName::number(data, leg.field));
}

void IndividualTaxData::UpdateInterviewData(bool)
{
    if (auto* deps = qobject_cast<CWizData_Dependant*>(GetWizardData(TAXWIZARD_Dependant, false)))
        fillDependants(m_pDepInfo, *deps);
    if (auto* medical = qobject_cast<CWizData_MedExp*>(GetWizardData(TAXWIZARD_MedExp, false)))
        if (TaxData_T1New* t1 = GetT1())
            fillMedical(*t1, m_pDepInfo, *medical);
    m_TaxMgr.WriteDataToWizards();
    for (int kind : {TAXWIZARD_General, TAXWIZARD_LastYearAmounts, TAXWIZARD_RRSPContrib})
        if (CTaxData_Form* data = GetWizardData(kind, false))
            fillLegs(*this, *data);
}
