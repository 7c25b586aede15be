#pragma once
#include "CString.h"
#include <list>

// One group of validation messages: those of one slip, of one form, of the return as a whole
// or of the checks against the spouse's return, in the order they were found. The group's
// count is the number of its messages.
struct ValidationGroup {
    enum Kind { Slip = 1, Form = 2, Return = 4, Spouse = 5 };

    ValidationGroup() = default;
    ValidationGroup(int kind, int typeId) : nKind(kind), nTypeId(typeId) {}

    // The format takes one text argument.
    void AppendFormattedMessage(const char* format, const char* argument);
    void AppendMessage(const char* text);

    int nKind = Return;
    int nTypeId = 0;  // the slip's or form's type id; 0 for the return group
    std::list<CString> messages;
};
