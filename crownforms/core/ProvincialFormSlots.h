#pragma once
// The form slots of a province manager: one reference per form kind that the manager makes (the
// person's form list owns the forms). The table makes a form by id for NewFormData, keeping it
// in its slot when asked, and deletes a form of its kinds for FreeFormData.
#include "CTaxData_Form.h"
#include "FormkitTypes.h"
#include <functional>
#include <vector>

class ProvincialFormSlots {
public:
    // A slot for the form id: new forms are of class Form, and reference is the manager's own.
    template <class Form>
    void add(ENUMTYPE_FORM formId, Form*& reference)
    {
        Form** slot = &reference;
        m_slots.push_back({formId,
                           [slot](bool keepAsOwn) -> CTaxData_Form* {
                               auto* form = new Form;
                               if (keepAsOwn)
                                   *slot = form;
                               return form;
                           },
                           [slot](CTaxData_Form* form) {
                               // The reference is dropped only when it is this very form: another
                               // form of the same kind may be the live one.
                               if (*slot && static_cast<CTaxData_Form*>(*slot) == form)
                                   *slot = nullptr;
                               Form* typed = qobject_cast<Form*>(form);
                               if (!typed)
                                   return false;
                               delete typed;
                               return true;
                           }});
    }

    // A new form of the id (an earlier form of the kind is not freed: the person's list owns
    // it); null for an id without a slot.
    CTaxData_Form* make(ENUMTYPE_FORM formId, bool keepAsOwn) const
    {
        for (const Slot& s : m_slots)
            if (s.id == formId)
                return s.make(keepAsOwn);
        return nullptr;
    }

    // Deletes a form of the table's kinds and clears its slot when it held it. False: not one of
    // the table's forms after all, and the caller keeps and deletes it.
    bool free(CTaxData_Form* form) const
    {
        if (!form || form->kind() != FormKind::Form)
            return false;
        for (const Slot& s : m_slots)
            if (s.id == form->typeId())
                return s.free(form);
        return false;
    }

private:
    struct Slot {
        int id;
        std::function<CTaxData_Form*(bool)> make;
        std::function<bool(CTaxData_Form*)> free;
    };
    std::vector<Slot> m_slots;
};

namespace provforms {
// The manager's own interview data: a new object replaces (and frees) the one before.
template <class Wizard>
Wizard* renewOwned(Wizard*& owned)
{
    delete owned;
    owned = new Wizard;
    return owned;
}

template <class Wizard>
bool freeOwned(Wizard*& owned)
{
    delete owned;
    owned = nullptr;
    return true;
}
} // namespace provforms
