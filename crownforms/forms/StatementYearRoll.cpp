#include "StatementYearRoll.h"
#include "CTaxData_Form.h"

StatementYearRoll::StatementYearRoll(CTaxData_Form& form)
{
    for (CField* f : form.fields()) {
        auto* amount = dynamic_cast<CFloatField*>(f);
        if (amount && f->attribute() == FIELD_ATTR_1)
            m_lasting.emplace_back(amount, amount->value);
    }
}

void StatementYearRoll::keep(CFloatField& field) { m_lasting.emplace_back(&field, field.value); }

void StatementYearRoll::carry(const CFloatField& closing, CFloatField& opening)
{
    m_carried.emplace_back(&opening, closing.value);
}

void StatementYearRoll::finish(bool keepAll)
{
    if (keepAll)
        return;
    for (const auto& [field, value] : m_lasting)
        *field = value;
    for (const auto& [field, value] : m_carried)
        *field = value;
}
