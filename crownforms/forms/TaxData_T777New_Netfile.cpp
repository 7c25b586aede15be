// The statement's check and its statement block of the filing: lines 1 to 17 (line 15
// aside) as amount records inside "sfd:EmploymentExpenseData". Nothing here recalculates.
#include "ClaimStatement.h"
#include "NetfileWriters.h"
#include "TaxData_T777New.h"
#include <utility>

namespace {

constexpr const char* kElement = "sfd:EmploymentExpenseData";

} // namespace

int TaxData_T777New::Validate(unsigned char, std::list<CString>& messages)
{
    return CheckClaimNotZero(fld_9368.value, messages);
}

void TaxData_T777New::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    WriteXmlFileHeader(mode, param);
    WriteFreeData(mode, param);
    WriteXmlFileTrailer(mode, param);
}

void TaxData_T777New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& param)
{
    OpenStatementElement(param, kElement);
}

void TaxData_T777New::WriteFreeData(unsigned char, NetfileGenObjParamStru& param)
{
    const std::pair<int, const CFloatField*> records[] = {
        {8862, &fld_1},    {8520, &fld_2},    {9281, &fld_3},    {8523, &fld_4},
        {9200, &fld_5},    {8910, &fld_6},    {8810, &fld_7},    {9270, &fld_8},
        {1770, &fld_1770}, {9131, &fld_9},    {1771, &fld_1771}, {1776, &fld_1776},
        {1777, &fld_1777}, {9973, &fld_9973}, {9945, &fld_9945}, {9368, &fld_9368}};
    for (const auto& [code, field] : records)
        NETFILE_DOLLAR_FIELD_Func(code, *field, param);
}

void TaxData_T777New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& param)
{
    CloseStatementElement(param, kElement);
}
