#pragma once
#include <cstddef>
#include <vector>

class CTaxData_Form;

namespace formkit {

// One id of a library's form table. The creator gets the id asked for, so that one class
// can serve several ids.
struct FormFactoryRow {
    int id;
    CTaxData_Form* (*creator)(int formId);
};

// A creator for a class that serves its id alone.
template <class Form>
CTaxData_Form* newForm(int)
{
    return new Form;
}

// The create-by-id lookup over a library's fixed table of forms, in table order.
class FormFactoryTable {
public:
    template <std::size_t N>
    constexpr explicit FormFactoryTable(const FormFactoryRow (&rows)[N]) : m_rows(rows), m_count(N)
    {
    }

    // A new form of that id, owned by the caller; null for an id not in the table.
    CTaxData_Form* create(int formId) const
    {
        const FormFactoryRow* row = find(formId);
        return row ? row->creator(formId) : nullptr;
    }

    bool contains(int formId) const { return find(formId) != nullptr; }

    std::vector<int> ids() const
    {
        std::vector<int> out;
        out.reserve(m_count);
        for (std::size_t i = 0; i < m_count; ++i)
            out.push_back(m_rows[i].id);
        return out;
    }

private:
    const FormFactoryRow* find(int formId) const
    {
        for (std::size_t i = 0; i < m_count; ++i)
            if (m_rows[i].id == formId)
                return &m_rows[i];
        return nullptr;
    }

    const FormFactoryRow* m_rows;
    std::size_t m_count;
};

} // namespace formkit
