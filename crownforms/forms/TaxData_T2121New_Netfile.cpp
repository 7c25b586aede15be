// The fishing statement's selected-financial-data element: the fishing element
// with the statement's identification, ownership and partners, then the amount
// records. The filing builder opens and closes the block around it.
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "StatementFiling.h"
#include "TaxData_T2121New.h"

namespace {
const char kElement[] = "sfd:FishingActivityData";
}  // namespace

void TaxData_T2121New::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    WriteXmlFileHeader(mode, param);
    WriteFreeData(mode, param);
    statementfiling::XmlText xml(param);
    writeXMLCloseTagString(xml.text(), kElement);
}

void TaxData_T2121New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& param)
{
    statementfiling::XmlText xml(param);
    CString& out = xml.text();
    writeXMLOpenTagString(out, kElement);
    writeIdentification(out, "sfd:BoatName", true);
    writeXMLString(out, "sfd:FiscalPeriodStartDate", GetDateStr(fld_beginperiod.value, 2), 0);
    writeXMLString(out, "sfd:FiscalPeriodEndDate", GetDateStr(fld_endperiod.value, 2), 0);
    writeOwnership(out);
}

void TaxData_T2121New::WriteFreeData(unsigned char, NetfileGenObjParamStru& param)
{
    // In the order the filing lists them; the three totals are never filed as
    // zero.
    struct Record {
        int code;
        const CFloatField* field;
        bool total;
    };
    const Record records[] = {
        {9600, &fld_9600, false},   {8299, &fld_inc_a, true},   {9138, &fld_exp_1, false},  {9062, &fld_exp_2, false},
        {9224, &fld_exp_3, false},  {9136, &fld_exp_4, false},  {8690, &fld_exp_5, false},  {8710, &fld_exp_6, false},
        {8523, &fld_exp_7, false},  {8760, &fld_exp_8, false},  {9281, &fld_exp_9, false},  {8810, &fld_exp_10, false},
        {9137, &fld_exp_11, false}, {8860, &fld_exp_12, false}, {9060, &fld_exp_13, false}, {8963, &fld_exp_14, false},
        {9270, &fld_exp_15, false}, {9936, &fld_exp_17, false}, {9368, &fld_b, false},      {9369, &fld_9369, true},
        {9943, &fld_9943, false},   {9974, &fld_9974, false},   {9945, &fld_9945, false},   {9946, &fld_9946, true},
        {9931, &fld_9931, false},   {9932, &fld_9932, false},   {9933, &fld_9933, false},   {9923, &fld_9923, false},
        {9924, &fld_9924, false},   {9925, &fld_9925, false},   {9927, &fld_9927, false},   {9926, &fld_9926, false},
        {9928, &fld_9928, false},
    };
    for (const Record& r : records) {
        if (r.total)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(r.code, *r.field, param);
        else
            NETFILE_DOLLAR_FIELD_Func(r.code, *r.field, param);
    }
}
