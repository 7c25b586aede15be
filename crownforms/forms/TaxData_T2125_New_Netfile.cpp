// The statement's selected-financial-data block: the activity element with the statement
// data, then the amount records. The filing builder opens and closes the block around it.
#include "FormkitFunctions.h"
#include "GlobalTables.h"
#include "NetfileWriters.h"
#include "StatementFiling.h"
#include "TaxData_T2125_New.h"
#include <cmath>

namespace {

using XmlOut = statementfiling::XmlText;

} // namespace

void TaxData_T2125_New::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    WriteXmlFileHeader(mode, param);
    WriteFreeData(mode, param);
    XmlOut out(param);
    writeXMLCloseTagString(out.text(), fld_IsBusiOrProf.value == 0 ? "sfd:BusinessActivityData"
                                                                   : "sfd:ProfessionalActivityData");
}

void TaxData_T2125_New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& param)
{
    XmlOut xml(param);
    CString& out = xml.text();
    writeXMLOpenTagString(out, fld_IsBusiOrProf.value == 0 ? "sfd:BusinessActivityData"
                                                           : "sfd:ProfessionalActivityData");
    // A business statement is always filed as accrual.
    const bool cash = isCommission() && fld_accountmethod.value != 0;
    writeXMLString(out, "sfd:AccountingMethodCode", cash ? "2" : "1");
    writeXMLString(out, "sfd:BusinessNumber", fld_GSTNumber.value);
    writeXMLString(out, "sfd:NAICSCode", fld_industrycode.value);
    writeXMLString(out, "sfd:BusinessName", fld_businessname.value);
    writeXMLString(out, "sfd:PartnershipNumber", fld_partnerID.value);
    writeXMLString(out, "sfd:TaxShelterNumber", fld_taxshelter_num.value);

    CString street = fld_businessaddr.GetTrimedString();
    if (!fld_town.IsEmptyIfRemoveBlank())
        street += " " + fld_town.value;
    // A business outside Canada files the taxpayer's own postal code.
    statementfiling::writeBusinessAddress(out, street,
                                          isCanProvince(fld_iProv.value) ? fld_postcode.value : m_taxpayerPostCode);

    writeXMLString(out, "sfd:FiscalPeriodStartDate", GetDateStr(fld_beginperiod.value, 2));
    writeXMLString(out, "sfd:FiscalPeriodEndDate", GetDateStr(fld_endperiod.value, 2));

    const bool partOwned = statementfiling::ownedInPart(fld_percentowner.value);
    if (partOwned)
        writeXMLString(out, "sfd:BusinessOwnershipPercent",
                       statementfiling::percentText(fld_percentowner.value, 100.0, "%04d"));
    if (fld_bLastYear.isChecked())
        writeXMLString(out, "sfd:FinalBusinessYearIndicator", "1");
    if (partOwned) {
        for (const CoOwnerRow& c : kCoOwners) {
            const double percent = (this->*c.percent).value;
            if (std::fabs(percent) < formkit::kMinAmount)
                continue;
            statementfiling::writePartnerCoOwner(out, (this->*c.firstName).value, (this->*c.lastName).value,
                                                 statementfiling::percentText(percent, 10000.0, "%06d"));
        }
    }
    if (fld_websites.value >= formkit::kMinAmount) {
        writeXMLString(out, "sfd:IncomeEarnedWebPageCount", CString::asprintf("%d", int(fld_websites.value)));
        for (const CStringField* f : {&fld_http_1, &fld_http_2, &fld_http_3, &fld_http_4, &fld_http_5})
            if (!f->IsEmptyIfRemoveBlank())
                writeXMLString(out, "sfd:WebPageAddressText", f->GetTrimedString());
        writeXMLString(out, "sfd:InternetGrossIncomePercentage",
                       CString::asprintf("%03d", int(fld_webincome_percent.value)));
    }
}

void TaxData_T2125_New::WriteFreeData(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(8000, fld_8000, param);
    NETFILE_DOLLAR_FIELD_Func(8290, fld_8290, param);
    NETFILE_DOLLAR_FIELD_Func(8230, fld_8230, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(8299, fld_8299, param);
    if (fld_IsBusiOrProf.value == 0) {
        NETFILE_DOLLAR_FIELD_Func(8300, fld_8300, param);
        NETFILE_DOLLAR_FIELD_Func(8320, fld_8320, param);
        NETFILE_DOLLAR_FIELD_Func(8360, fld_8360, param);
        NETFILE_DOLLAR_FIELD_Func(8340, fld_8340, param);
        NETFILE_DOLLAR_FIELD_Func(8450, fld_8450, param);
        NETFILE_DOLLAR_FIELD_Func(8500, fld_8500, param);
        NETFILE_DOLLAR_FIELD_Func(8518, fld_8518, param);
        NETFILE_DOLLAR_FIELD_Func(8519, fld_8519, param);
    }
    const std::pair<int, const CFloatField*> amounts[] = {
        {8521, &fld_exp_8521}, {8590, &fld_exp_8590}, {8760, &fld_exp_8760}, {9275, &fld_exp_9275},
        {9224, &fld_exp_9224}, {8690, &fld_exp_8690}, {8710, &fld_exp_8710}, {8960, &fld_exp_8960},
        {8871, &fld_exp_8871}, {8523, &fld_exp_8523}, {9281, &fld_exp_9281}, {8810, &fld_exp_8810},
        {8811, &fld_exp_8811}, {8860, &fld_exp_8860}, {9180, &fld_exp_9180}, {8910, &fld_exp_8910},
        {9060, &fld_exp_9060}, {9200, &fld_exp_9200}, {9220, &fld_exp_9220}, {9270, &fld_exp_9270},
        {9936, &fld_cca},      {9368, &fld_exp_total},
    };
    for (const auto& [code, field] : amounts)
        NETFILE_DOLLAR_FIELD_Func(code, *field, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(9369, fld_9369, param);
    NETFILE_DOLLAR_FIELD_Func(9974, fld_9974, param);
    NETFILE_DOLLAR_FIELD_Func(9943, fld_9943, param);
    NETFILE_DOLLAR_FIELD_Func(9945, fld_9945, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(9946, fld_9946, param);
    const std::pair<int, const CFloatField*> totals[] = {
        {9931, &fld_9931}, {9932, &fld_9932}, {9933, &fld_9933}, {9925, &fld_9925},
        {9927, &fld_9927}, {9926, &fld_9926}, {9928, &fld_9928}, {9923, &fld_9923}, {9924, &fld_9924},
    };
    for (const auto& [code, field] : totals)
        NETFILE_DOLLAR_FIELD_Func(code, *field, param);
}
