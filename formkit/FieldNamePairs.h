#pragma once
#include <string>
#include <utility>
#include <vector>

class CTaxData_Form;
class FieldNameIndex;

// A list of (target name, source name) pairs copied from one form into another, looked up
// by name once for each pair of field lists and then by position for every form of them.
class FieldNamePairs {
public:
    explicit FieldNamePairs(std::vector<std::pair<std::string, std::string>> names);

    // Copies each source field's value into its target field, in list order; a pair of which
    // either form has no field of the name is passed over.
    void copy(CTaxData_Form& to, const CTaxData_Form& from);

private:
    std::vector<std::pair<std::string, std::string>> m_names;
    const FieldNameIndex* m_to = nullptr;
    const FieldNameIndex* m_from = nullptr;
    std::vector<std::pair<int, int>> m_positions;  // -1: no field of that name
};
