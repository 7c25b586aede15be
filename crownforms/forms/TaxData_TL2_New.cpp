// The claim's record, its three pages and its name.
#include "TaxData_TL2_New.h"
#include "TaxForm_TL2_New_tab1.h"
#include "TaxForm_TL2_New_tab2.h"
#include "TaxForm_TL2_New_tab3.h"
#include <QByteArray>
#include <utility>

namespace {

// The first file versions that hold a field.
constexpr unsigned int kFirstLayout = 65536;
constexpr unsigned int kWithPart2B = 65859;
constexpr unsigned int kWithRow20 = 66036;
constexpr int kFirstLateRow = 20;

// The first layout's Part 2A rows hold short-form amounts; every later cell is a long-form
// entered amount with the version that added it.
unsigned int rowVersion(bool part2B, int row)
{
    if (row >= kFirstLateRow)
        return kWithRow20;
    return part2B ? kWithPart2B : kFirstLayout;
}

CFloatField tripAmount(bool part2B, int row)
{
    if (!part2B && row < kFirstLateRow)
        return CFloatField(0.0, 0);
    return CFloatField(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, rowVersion(part2B, row));
}

CStringField tripText(bool part2B, int row) { return CStringField(0, "", 80, rowVersion(part2B, row)); }

template <std::size_t... Row>
TaxData_TL2_New::TripTable tripTable(bool part2B, std::index_sequence<Row...>)
{
    return {{TaxData_TL2_New::TripRow(part2B, int(Row) + 1)...}};
}

TaxData_TL2_New::TripTable tripTable(bool part2B)
{
    return tripTable(part2B, std::make_index_sequence<TaxData_TL2_New::kTripRows>());
}

// A line the calculation writes, shown read-only.
CFloatField computed(int line, unsigned int version)
{
    return CFloatField(false, 0.0, line, true, FIELD_ATTR_NONE, 0, version);
}

CFloatField enteredLong(unsigned int version) { return CFloatField(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, version); }

} // namespace

TaxData_TL2_New::TripRow::TripRow(bool part2B, int row)
    : day(tripAmount(part2B, row)),
      trip(tripAmount(part2B, row)),
      avghrs(tripAmount(part2B, row)),
      hometerminal(tripText(part2B, row)),
      awayhometerminal(tripText(part2B, row)),
      servclass(tripText(part2B, row)),
      mealNo(tripAmount(part2B, row)),
      meal(tripAmount(part2B, row)),
      lodgeNo(tripAmount(part2B, row)),
      lodge(tripAmount(part2B, row))
{
}

TaxData_TL2_New::TaxData_TL2_New()
    : CTaxData_Form(kFormId),
      fld_lastname(0, "", 40, kFirstLayout),
      fld_firstname(0, "", 40, kFirstLayout),
      fld_SIN(0, "000000000", 10, kFirstLayout),
      fld_year(0, "2025", 5, kFirstLayout),
      fld_from(0, FIELD_ATTR_NONE),
      fld_to(0, FIELD_ATTR_NONE),
      fld_method(-1, FIELD_ATTR_NONE),
      part2A(tripTable(false)),
      fld_meal_exp(computed(0, kFirstLayout)),
      fld_lodge_exp(computed(0, kFirstLayout)),
      part2B(tripTable(true)),
      fld_part2B_meal_exp(computed(0, kFirstLayout)),
      fld_part2B_lodge_exp(computed(0, kFirstLayout)),
      fld_8523(computed(8523, kFirstLayout)),
      fld_after_8523(0.0, 0),
      fld_3(computed(3, kFirstLayout)),
      fld_meal1(computed(0, kFirstLayout)),
      fld_8528(computed(8528, kWithPart2B)),
      fld_after_8528(enteredLong(kWithPart2B)),
      fld_6(computed(6, kWithPart2B)),
      fld_meal2(computed(0, kWithPart2B)),
      fld_7(computed(7, kFirstLayout)),
      fld_8(computed(8, kFirstLayout)),
      fld_9(computed(9, kWithPart2B)),
      fld_before_9200(enteredLong(kWithPart2B)),
      fld_9200(computed(9200, kFirstLayout)),
      fld_total(computed(0, kFirstLayout)),
      fld_SigDate(0, FIELD_ATTR_NONE),
      fld_bGoods(-1, FIELD_ATTR_NONE),
      fld_bPassengers(-1, FIELD_ATTR_NONE),
      fld_EmploymentName(0, "", 120, kFirstLayout),
      fld_bQuestion3(-1, FIELD_ATTR_NONE),
      fld_bQuestion4a(-1, FIELD_ATTR_NONE),
      fld_bQuestion4b(-1, FIELD_ATTR_NONE),
      fld_bQuestion5(-1, FIELD_ATTR_NONE),
      fld_EmployeeCost(0.0, 0),
      fld_bQ6Meals(-1, FIELD_ATTR_NONE),
      fld_Q6aMealAmount(0.0, 0),
      fld_bQ6Lodge(-1, FIELD_ATTR_NONE),
      fld_Q6aLodgeAmount(0.0, 0),
      fld_Q6bAmount(0.0, 0),
      fld_EmployerName(0, "", 120, kFirstLayout),
      fld_AuthPersonName(0, "", 120, kFirstLayout),
      fld_EmployerDate(0, FIELD_ATTR_NONE),
      fld_EmployerPhone(0, "", 20, kFirstLayout),
      fld_EmployerPhoneExt(0, "", 10, kFirstLayout)
{
    registerFields();
}

TaxData_TL2_New::~TaxData_TL2_New() = default;

void TaxData_TL2_New::registerFields()
{
    addField(fld_lastname, "fld_lastname");
    addField(fld_firstname, "fld_firstname");
    addField(fld_SIN, "fld_SIN");
    addField(fld_year, "fld_year");
    addField(fld_from, "fld_from");
    addField(fld_to, "fld_to");
    addField(fld_method, "fld_method");

    // A row's cells take the table's prefix, the column and the row number.
    auto addTable = [this](TripTable& table, const char* prefix) {
        for (int r = 0; r < kTripRows; ++r) {
            TripRow& row = table[size_t(r)];
            const std::pair<CField*, const char*> cells[] = {
                {&row.day, "day_"},
                {&row.trip, "trip_"},
                {&row.avghrs, "avghrs_"},
                {&row.hometerminal, "hometerminal_"},
                {&row.awayhometerminal, "awayhometerminal_"},
                {&row.servclass, "servclass_"},
                {&row.mealNo, "mealNo_"},
                {&row.meal, "meal_"},
                {&row.lodgeNo, "lodgeNo_"},
                {&row.lodge, "lodge_"}};
            for (const auto& [field, column] : cells)
                addField(*field, (QByteArray(prefix) + column + QByteArray::number(r + 1)).constData());
        }
    };
    addTable(part2A, "fld_");
    addField(fld_meal_exp, "fld_meal_exp");
    addField(fld_lodge_exp, "fld_lodge_exp");
    addTable(part2B, "fld_part2B_");
    addField(fld_part2B_meal_exp, "fld_part2B_meal_exp");
    addField(fld_part2B_lodge_exp, "fld_part2B_lodge_exp");

    addField(fld_8523, "fld_8523");
    addField(fld_after_8523, "fld_after_8523");
    addField(fld_3, "fld_3");
    addField(fld_meal1, "fld_meal1");
    addField(fld_8528, "fld_8528");
    addField(fld_after_8528, "fld_after_8528");
    addField(fld_6, "fld_6");
    addField(fld_meal2, "fld_meal2");
    addField(fld_7, "fld_7");
    addField(fld_8, "fld_8");
    addField(fld_9, "fld_9");
    addField(fld_before_9200, "fld_before_9200");
    addField(fld_9200, "fld_9200");
    addField(fld_total, "fld_total");
    addField(fld_SigDate, "fld_SigDate");

    addField(fld_bGoods, "fld_bGoods");
    addField(fld_bPassengers, "fld_bPassengers");
    addField(fld_EmploymentName, "fld_EmploymentName");
    addField(fld_bQuestion3, "fld_bQuestion3");
    addField(fld_bQuestion4a, "fld_bQuestion4a");
    addField(fld_bQuestion4b, "fld_bQuestion4b");
    addField(fld_bQuestion5, "fld_bQuestion5");
    addField(fld_EmployeeCost, "fld_EmployeeCost");
    addField(fld_bQ6Meals, "fld_bQ6Meals");
    addField(fld_Q6aMealAmount, "fld_Q6aMealAmount");
    addField(fld_bQ6Lodge, "fld_bQ6Lodge");
    addField(fld_Q6aLodgeAmount, "fld_Q6aLodgeAmount");
    addField(fld_Q6bAmount, "fld_Q6bAmount");
    addField(fld_EmployerName, "fld_EmployerName");
    addField(fld_AuthPersonName, "fld_AuthPersonName");
    addField(fld_EmployerDate, "fld_EmployerDate");
    addField(fld_EmployerPhone, "fld_EmployerPhone");
    addField(fld_EmployerPhoneExt, "fld_EmployerPhoneExt");
}

int TaxData_TL2_New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_TL2_New_tab1(1, this, parent));
    pages.push_back(new TaxForm_TL2_New_tab2(2, this, parent));
    pages.push_back(new TaxForm_TL2_New_tab3(3, this, parent));
    return 1;
}

// The claim has no name of its own: the form tree shows its title.
void TaxData_TL2_New::GetDisplayName(CString& name) { name.Empty(); }
