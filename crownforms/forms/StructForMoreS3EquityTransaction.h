#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include <vector>

class MyDataStream;

// One extra share row of Schedule 3's publicly traded shares section, beyond its eight fixed
// rows: the twelve columns of a share row. The rows are not registered with the form; the
// form stores each one after its own record as a field record of its own, so that a file of
// a version before the claimed columns carries seven fields a row.
struct StructForMoreS3EquityTransaction {
    // The version from which the claimed columns are stored.
    static constexpr unsigned int kClaimedColumnsVersion = 65858;

    StructForMoreS3EquityTransaction();
    StructForMoreS3EquityTransaction(const StructForMoreS3EquityTransaction&) = delete;
    StructForMoreS3EquityTransaction& operator=(const StructForMoreS3EquityTransaction&) = delete;

    void CopyValues(const StructForMoreS3EquityTransaction& other);
    // Amounts differ by the amount tolerance or more, or a text differs.
    bool DiffersFrom(const StructForMoreS3EquityTransaction& other) const;
    // Writes or reads the row's field record. Reading leaves the stream bad on damage.
    void Serialize(unsigned int version, MyDataStream& ar);
    // The gain and the claimed columns at the section's claim percentage.
    void Calculate(double percent);

    // The twelve columns in their stored order.
    const std::vector<CField*>& fields() const { return m_fields; }

    CFloatField fld_num;
    CFloatField fld_num_percent;
    CStringField fld_name;
    CStringField fld_year;
    CFloatField fld_disposition;
    CFloatField fld_costbase;
    CFloatField fld_expenses;
    CFloatField fld_gain;
    CFloatField fld_disposition_percent;
    CFloatField fld_costbase_percent;
    CFloatField fld_expenses_percent;
    CFloatField fld_gain_percent;

private:
    std::vector<CField*> m_fields;
};
