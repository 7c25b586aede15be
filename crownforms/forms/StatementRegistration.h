#pragma once
#include "CTaxData_Form.h"
#include <cstddef>
#include <initializer_list>

// Registration of a statement's record in order: single fields under their
// members' names and families of numbered rows, each row registering its own
// fields.
namespace statementfields {

// A single field and the name it registers under: its member's name.
struct NamedField {
    CField* field;
    const char* name;
};

inline void addFields(CTaxData_Form& form, std::initializer_list<NamedField> fields)
{
    for (const NamedField& f : fields)
        form.addField(*f.field, f.name);
}

// Registers the rows of a family in row order, numbered from 1; the arguments
// after the rows go to every row's registerWith before its number.
template <class Row, size_t N, class... Stems>
void addRows(CTaxData_Form& form, Row (&rows)[N], Stems... stems)
{
    for (size_t r = 0; r < N; ++r)
        rows[r].registerWith(form, stems..., int(r) + 1);
}

}  // namespace statementfields

// The member and its name, for addFields.
#define STATEMENT_FIELD(member)                                                                                        \
    statementfields::NamedField { &member, #member }
