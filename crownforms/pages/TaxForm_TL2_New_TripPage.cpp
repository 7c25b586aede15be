#include "TaxForm_TL2_New_TripPage.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"

void TaxForm_TL2_New_TripPage::bindTrips(TaxData_TL2_New::TripTable& table, const char* prefix)
{
    using Row = TaxData_TL2_New::TripRow;
    const std::pair<const char*, CFloatField Row::*> amounts[] = {
        {"day_", &Row::day},       {"trip_", &Row::trip},   {"avghrs_", &Row::avghrs},
        {"mealNo_", &Row::mealNo}, {"meal_", &Row::meal},   {"lodgeNo_", &Row::lodgeNo},
        {"lodge_", &Row::lodge}};
    const std::pair<const char*, CStringField Row::*> texts[] = {
        {"hometerminal_", &Row::hometerminal}, {"awayhometerminal_", &Row::awayhometerminal},
        {"servclass_", &Row::servclass}};
    for (int r = 0; r < TaxData_TL2_New::kTripRows; ++r) {
        Row& row = table[size_t(r)];
        const QString number = QString::number(r + 1);
        for (const auto& [column, field] : amounts)
            if (auto* w = findChild<DoubleLineEdit*>(QLatin1String(prefix) + QLatin1String(column) + number))
                bindAmount(w, row.*field);
        for (const auto& [column, field] : texts)
            if (auto* w = findChild<StringLineEdit*>(QLatin1String(prefix) + QLatin1String(column) + number))
                bindText(w, row.*field);
    }
}
