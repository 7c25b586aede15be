#pragma once
// The form slots of a province manager: the manager keeps one reference per form kind that it
// makes (the person's form list owns the forms) and frees a form of its kinds when the program
// offers it back.
#include "CTaxData_Form.h"

namespace provforms {

// A new form of the kind; with keepAsOwn the manager's reference points to it from then on
// (an earlier form of the kind is not freed: the person's list owns it).
template <class Form>
Form* makeForm(bool keepAsOwn, Form*& reference)
{
    auto* form = new Form;
    if (keepAsOwn)
        reference = form;
    return form;
}

// Deletes a form offered back by the program when it is of the slot's class. The reference is
// dropped only when it is this very form: another form of the same kind may be the live one.
// False: not the manager's form after all, and the caller keeps and deletes it.
template <class Form>
bool freeForm(CTaxData_Form* form, Form*& reference)
{
    if (reference && static_cast<CTaxData_Form*>(reference) == form)
        reference = nullptr;
    Form* typed = qobject_cast<Form*>(form);
    if (!typed)
        return false;
    delete typed;
    return true;
}

} // namespace provforms
