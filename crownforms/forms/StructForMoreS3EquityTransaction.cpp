#include "StructForMoreS3EquityTransaction.h"
#include "AmountRules.h"
#include "FieldRecordCodec.h"
#include "MyDataStream.h"

namespace {
constexpr unsigned int kFirstLayout = 65536;
}

StructForMoreS3EquityTransaction::StructForMoreS3EquityTransaction()
    : fld_num(0.0, 0),
      fld_num_percent(0.0, 0, true, kClaimedColumnsVersion, FIELD_ATTR_NONE),
      fld_name(0, "", 40, kFirstLayout),
      fld_year(0, "", 12, kFirstLayout),
      fld_disposition(0.0, 0),
      fld_costbase(0.0, 0),
      fld_expenses(0.0, 0),
      fld_gain(0.0, 0),
      fld_disposition_percent(0.0, 0, true, kClaimedColumnsVersion, FIELD_ATTR_NONE),
      fld_costbase_percent(0.0, 0, true, kClaimedColumnsVersion, FIELD_ATTR_NONE),
      fld_expenses_percent(0.0, 0, true, kClaimedColumnsVersion, FIELD_ATTR_NONE),
      fld_gain_percent(0.0, 0, true, kClaimedColumnsVersion, FIELD_ATTR_NONE)
{
    const std::pair<CField*, const char*> columns[] = {
        {&fld_num, "fld_num"},
        {&fld_num_percent, "fld_num_percent"},
        {&fld_name, "fld_name"},
        {&fld_year, "fld_year"},
        {&fld_disposition, "fld_disposition"},
        {&fld_costbase, "fld_costbase"},
        {&fld_expenses, "fld_expenses"},
        {&fld_gain, "fld_gain"},
        {&fld_disposition_percent, "fld_disposition_percent"},
        {&fld_costbase_percent, "fld_costbase_percent"},
        {&fld_expenses_percent, "fld_expenses_percent"},
        {&fld_gain_percent, "fld_gain_percent"},
    };
    m_fields.reserve(12);
    for (const auto& [field, name] : columns) {
        field->setName(name);
        m_fields.push_back(field);
    }
}

void StructForMoreS3EquityTransaction::CopyValues(const StructForMoreS3EquityTransaction& other)
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->copyValueFrom(*other.m_fields[i]);
}

bool StructForMoreS3EquityTransaction::DiffersFrom(const StructForMoreS3EquityTransaction& other) const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (const auto* a = dynamic_cast<const CFloatField*>(m_fields[i])) {
            const auto* b = static_cast<const CFloatField*>(other.m_fields[i]);
            if (!amountrules::isZero(a->value - b->value))
                return true;
        } else if (!m_fields[i]->sameValue(*other.m_fields[i])) {
            return true;
        }
    }
    return false;
}

void StructForMoreS3EquityTransaction::Serialize(unsigned int version, MyDataStream& ar)
{
    if (ar.IsStoring())
        FieldRecordCodec::write(m_fields, version, ar);
    else
        FieldRecordCodec::read(m_fields, {}, version, ar);
}

void StructForMoreS3EquityTransaction::Calculate(double percent)
{
    const double share = percent / 100.0;
    fld_num_percent = fld_num.value * share;
    fld_disposition_percent = fld_disposition.value * share;
    fld_costbase_percent = fld_costbase.value * share;
    fld_expenses_percent = fld_expenses.value * share;
    fld_gain = fld_disposition.value - (fld_costbase.value + fld_expenses.value);
    fld_gain_percent = fld_disposition_percent.value - (fld_costbase_percent.value + fld_expenses_percent.value);
}
