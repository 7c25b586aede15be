#pragma once
#include "CFloatField.h"
#include <utility>
#include <vector>

class CTaxData_Form;

// The year roll of a statement of self-employment or rental income. The form
// base's roll puts every amount back to its default; what describes the
// business rather than the year survives it: the class numbers and ownership
// percentages (the fields of attribute 1) and whatever else the statement
// keeps, such as the chart's rates. Unless the old data is kept as it was, the
// closing balances then open the new year.
//
// Made before the base's roll, which it reads nothing after; finish() runs
// after it.
class StatementYearRoll {
public:
    explicit StatementYearRoll(CTaxData_Form& form);

    // An amount that describes the business (an entered rate) and keeps its
    // value.
    void keep(CFloatField& field);
    // Last year's closing amount that opens this year.
    void carry(const CFloatField& closing, CFloatField& opening);

    // The chart's rows: each row's entered rate kept, its closing balance opening it again.
    template <class Start, class Rest>
    void carryChart(Start* starts, Rest* rests, int rows)
    {
        for (int r = 0; r < rows; ++r) {
            keep(rests[r].rate);
            carry(rests[r].uccEnd, starts[r].uccStart);
        }
    }

    // After the base's roll: the kept values back, then, unless keepAll, the
    // carried ones.
    void finish(bool keepAll);

private:
    std::vector<std::pair<CFloatField*, double>> m_lasting;
    std::vector<std::pair<CFloatField*, double>> m_carried;
};
