// The statement's selected-financial-data element: the rental element with the statement's
// identification, ownership and co-owners, then the amount records. The filing builder opens
// and closes the block around it.
#include "FormkitFunctions.h"
#include "NetfileWriters.h"
#include "StatementFiling.h"
#include "TaxData_T776New.h"
#include <cmath>

namespace {

const char kElement[] = "sfd:RealEstateRentalData";

// Percentages are filed rounded to the next hundredth of a percent.
constexpr double kFilingRounding = 0.05;

CString percentText(double percent, double scale, const char* format)
{
    return statementfiling::percentText(percent, scale, format, kFilingRounding);
}

} // namespace

void TaxData_T776New::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    WriteXmlFileHeader(mode, param);
    WriteFreeData(mode, param);
    statementfiling::XmlText xml(param);
    writeXMLCloseTagString(xml.text(), kElement);
}

void TaxData_T776New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& param)
{
    statementfiling::XmlText xml(param);
    CString& out = xml.text();
    writeXMLOpenTagString(out, kElement);
    writeXMLString(out, "sfd:BusinessNumber", fld_GSTNumber.value);
    writeXMLString(out, "sfd:NAICSCode", fld_industrycode.value);
    writeXMLString(out, "sfd:FiscalPeriodStartDate", GetDateStr(fld_begindate.value, 2));
    writeXMLString(out, "sfd:FiscalPeriodEndDate", GetDateStr(fld_enddate.value, 2));
    writeXMLString(out, "sfd:PartnershipNumber", fld_partnership_ID.value);
    writeXMLString(out, "sfd:TaxShelterNumber", fld_taxshelter_ID.value);

    CString street = fld_addr.value;
    if (!fld_cityprov.IsEmptyIfRemoveBlank())
        street += " " + fld_cityprov.value;
    statementfiling::writeBusinessAddress(out, street, fld_postcode.value);

    // Partnerships, co-owners and statements without a choice show their shares.
    const bool shared = fld_ownership.value != kSoleProprietor;
    if (shared && IsShared())
        writeXMLString(out, "sfd:BusinessOwnershipPercent", percentText(fld_ownership_percent.value, 100.0, "%04d"));
    if (fld_lastyear.isChecked())
        writeXMLString(out, "sfd:FinalBusinessYearIndicator", "1");
    if (!shared)
        return;
    for (const CoOwnerRow& c : coOwners) {
        if (std::fabs(c.percent.value) < formkit::kMinAmount)
            continue;
        statementfiling::writePartnerCoOwner(out, c.firstname.value, c.lastname.value,
                                             percentText(c.percent.value, 10000.0, "%06d"));
    }
}

void TaxData_T776New::WriteFreeData(unsigned char, NetfileGenObjParamStru& param)
{
    // In the order the filing lists them; the three totals are never filed as zero.
    struct Record {
        int code;
        const CFloatField* field;
        bool total;
    };
    const Record records[] = {
        {8140, &fld_8140, false},         {8141, &fld_8141, false},         {8230, &fld_property_other_income, false},
        {8299, &fld_property_total_income, true},
        {8521, &expenses[0].expense, false}, {8690, &expenses[1].expense, false}, {8710, &expenses[2].expense, false},
        {8810, &expenses[3].expense, false}, {8860, &expenses[4].expense, false}, {8871, &expenses[5].expense, false},
        {8960, &expenses[6].expense, false}, {9060, &expenses[7].expense, false}, {9180, &expenses[8].expense, false},
        {9200, &expenses[9].expense, false}, {9220, &expenses[10].expense, false},
        {9281, &expenses[11].expense, false}, {9270, &expenses[12].expense, false},
        {9365, &fld_9365, false},         {9366, &fld_9366, false},         {9949, &fld_total_personalexp, false},
        {9369, &fld_9369, true},          {9945, &fld_9945, false},         {9947, &fld_9947, false},
        {9948, &fld_9948, false},         {9367, &fld_9367, false},         {9936, &fld_9936, false},
        {9974, &fld_9974, false},         {9943, &fld_9943, false},         {9946, &fld_9946, true},
        {9925, &fld_9925, false},         {9927, &fld_9927, false},         {9926, &fld_9926, false},
        {9928, &fld_9928, false},         {9923, &fld_9923, false},         {9924, &fld_9924, false},
    };
    for (const Record& r : records) {
        if (r.total)
            NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(r.code, *r.field, param);
        else
            NETFILE_DOLLAR_FIELD_Func(r.code, *r.field, param);
    }
}
