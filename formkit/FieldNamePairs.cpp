#include "FieldNamePairs.h"
#include "CTaxData_Form.h"
#include "FieldNameIndex.h"

FieldNamePairs::FieldNamePairs(std::vector<std::pair<std::string, std::string>> names) : m_names(std::move(names)) {}

void FieldNamePairs::copy(CTaxData_Form& to, const CTaxData_Form& from)
{
    const FieldNameIndex& toIndex = to.fieldIndex();
    const FieldNameIndex& fromIndex = from.fieldIndex();
    if (&toIndex != m_to || &fromIndex != m_from) {
        m_positions.clear();
        for (const auto& pair : m_names)
            m_positions.emplace_back(toIndex.firstPosition(pair.first.data(), pair.first.size()),
                                     fromIndex.firstPosition(pair.second.data(), pair.second.size()));
        m_to = &toIndex;
        m_from = &fromIndex;
    }
    const std::vector<CField*>& targets = to.fields();
    const std::vector<CField*>& sources = from.fields();
    for (const auto& at : m_positions)
        if (at.first >= 0 && at.second >= 0)
            targets[size_t(at.first)]->copyValueFrom(*sources[size_t(at.second)]);
}
