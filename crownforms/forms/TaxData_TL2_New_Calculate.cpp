// The claim's calculation, its check and its statement block of the filing. Meals are
// claimed at 50 % (Part 2A) and 80 % (Part 2B), lodging in full, each less the non-taxable
// amount the user enters; nothing is rounded to cents.
#include "ClaimStatement.h"
#include "NetfileWriters.h"
#include "TaxData_TL2_New.h"

namespace {

constexpr const char* kElement = "sfd:MealLodgingExpenseData";
constexpr double kPart2AMealShare = 0.5;
constexpr double kPart2BMealShare = 0.8;

double sum(const TaxData_TL2_New::TripTable& table, CFloatField TaxData_TL2_New::TripRow::*column)
{
    double total = 0.0;
    for (const TaxData_TL2_New::TripRow& row : table)
        total += (row.*column).value;
    return total;
}

} // namespace

int TaxData_TL2_New::Calculate01()
{
    using Row = TripRow;
    fld_meal_exp = sum(part2A, &Row::meal);
    fld_lodge_exp = sum(part2A, &Row::lodge);
    fld_part2B_meal_exp = sum(part2B, &Row::meal);
    fld_part2B_lodge_exp = sum(part2B, &Row::lodge);

    // A non-taxable amount above its line leaves 0 for that part, never a negative claim.
    fld_8523 = fld_meal_exp.value;
    fld_3 = fld_8523.value - fld_after_8523.value;
    if (fld_3.value < 0.0)
        fld_3 = 0.0;
    fld_meal1 = fld_3.value * kPart2AMealShare;

    fld_8528 = fld_part2B_meal_exp.value;
    fld_6 = fld_8528.value - fld_after_8528.value;
    if (fld_6.value < 0.0)
        fld_6 = 0.0;
    fld_meal2 = fld_6.value * kPart2BMealShare;

    fld_7 = fld_lodge_exp.value;
    fld_8 = fld_part2B_lodge_exp.value;
    fld_9 = fld_7.value + fld_8.value;
    fld_9200 = fld_9.value - fld_before_9200.value;
    if (fld_9200.value < 0.0)
        fld_9200 = 0.0;

    fld_total = fld_9200.value + (fld_meal1.value + fld_meal2.value);
    return 0;
}

int TaxData_TL2_New::Validate(unsigned char, std::list<CString>& messages)
{
    return CheckClaimNotZero(fld_total.value, messages);
}

void TaxData_TL2_New::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    WriteXmlFileHeader(mode, param);
    WriteFreeData(mode, param);
    WriteXmlFileTrailer(mode, param);
}

void TaxData_TL2_New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& param)
{
    OpenStatementElement(param, kElement);
}

// The gross meals of both tables and the net lodging; the shares and line 12 are not filed.
void TaxData_TL2_New::WriteFreeData(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(8523, fld_8523, param);
    NETFILE_DOLLAR_FIELD_Func(8528, fld_8528, param);
    NETFILE_DOLLAR_FIELD_Func(9200, fld_9200, param);
}

void TaxData_TL2_New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& param)
{
    CloseStatementElement(param, kElement);
}
