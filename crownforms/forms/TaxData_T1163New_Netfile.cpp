#include "FormRowFields.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "GlobalTables.h"
#include "NetfileWriters.h"
#include "StatementFiling.h"
#include "TaxData_T1163New.h"
#include <cmath>

namespace {

CString provinceAbbreviation(int code)
{
    const GlobalProvInfoRow* row = GlobalTables::provRow(code);
    return CString(row ? row->abbreviation : "");
}

void writePhone(CString& out, const char* tag, const CStringField& phone, bool dropCountryCode)
{
    if (!ChkPhoneStrHasSomething(phone.value))
        return;
    const CString raw = GetRawPhoneStr(phone.value, dropCountryCode);
    writeXMLOpenTagString(out, tag);
    writeXMLString(out, "comm:TelephoneAreaCode", raw.Mid(0, 3));
    writeXMLString(out, "comm:TelephoneLocalNumber", raw.Mid(3, 7));
    writeXMLCloseTagString(out, tag);
}

const char* indicator(bool yes) { return yes ? "1" : "0"; }

// A commodity section's total and its lines: the total under its code, each line under the
// commodity code typed on it. Lines without an amount are left out.
void writeCommodityTotal(int code, const CFloatField& total, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(code, total, param);
}

void writeCommodityLine(const CString& commodityCode, const CFloatField& amount, NetfileGenObjParamStru& param)
{
    if (std::fabs(amount.value) < formkit::kMinAmount || commodityCode.IsEmpty())
        return;
    statementfiling::XmlText xml(param);
    writeXMLOpenTagString(xml.text(), "sfd:CommodityLine");
    writeXMLString(xml.text(), "sfd:CommodityCode", commodityCode);
    writeXMLString(xml.text(), "sfd:CommodityAmount", CString::asprintf("%.0f", std::round(amount.value)));
    writeXMLCloseTagString(xml.text(), "sfd:CommodityLine");
}

} // namespace

void TaxData_T1163New::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    WriteXmlFileHeader(mode, param);
    WriteFreeDataAndMore(mode, param);
    statementfiling::XmlText xml(param);
    writeXMLCloseTagString(xml.text(), "sfd:AgriStabilityAgriInvestProgramFarmingData");
}

void TaxData_T1163New::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& param)
{
    statementfiling::XmlText xml(param);
    writeXMLCloseTagString(xml.text(), "sfd:AgriStabilityAgriInvestProgramFarmingData");
}

void TaxData_T1163New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& param)
{
    statementfiling::XmlText xml(param);
    CString& out = xml.text();
    writeXMLOpenTagString(out, "sfd:AgriStabilityAgriInvestProgramFarmingData");
    writeXMLString(out, "sfd:MainFarmsteadProvinceCode", provinceAbbreviation(fld_farmsteadprov.value));
    writeXMLString(out, "sfd:AccountingMethodCode", fld_accountmethod.value == 0 ? "1" : "2");
    writeXMLString(out, "sfd:NAICSCode", fld_industry_code.GetTrimedString());
    writeXMLString(out, "sfd:FarmName", fld_farmname.GetTrimedString());
    writeXMLString(out, "sfd:PartnershipNumber", fld_partnernumber.GetTrimedString());
    writeXMLOpenTagString(out, "sfd:FarmAddress");
    writeXMLString(out, "comm:BusinessAddressStreetText", fld_addr.GetTrimedString());
    writeXMLString(out, "comm:AddressPostalCode", GetRawPostcode(fld_postcode.value));
    writeXMLCloseTagString(out, "sfd:FarmAddress");
    writePhone(out, "sfd:ClientCellPhoneNumber", fld_cellphone, true);
    writePhone(out, "sfd:ClientFaxNumber", fld_fax, true);
    writeXMLString(out, "sfd:FeederAssociationMemberIndicator", indicator(fld_feeder.isChecked()));
    writeXMLString(out, "sfd:LandlordCropShareIndicator", indicator(fld_landlord.isChecked()));
    writeXMLString(out, "sfd:TenantCropShareIndicator", indicator(fld_tenant.isChecked()));
    writeXMLString(out, "sfd:FiscalPeriodStartDate", GetDateStr(fld_beginperiod.value, 2));
    writeXMLString(out, "sfd:FiscalPeriodEndDate", GetDateStr(fld_endperiod.value, 2));
    writeXMLString(out, "sfd:AgriStabilityAgriInvestProgramBusinessTypeCode",
                   CString::asprintf("%d", fld_soleowner.value + 1));
    const double share = fld_yourshare.value;
    const bool partOwner = share < 100.0 && 100.0 - share >= formkit::kMinAmount;
    if (partOwner)
        writeXMLString(out, "sfd:BusinessOwnershipPercent", CString::asprintf("%04d", int(share * 100.0 + 0.001)));
    if (fld_lastyear.isChecked())
        writeXMLString(out, "sfd:FinalBusinessYearIndicator", "1");
    if (partOwner) {
        for (int n = 1; n <= 5; ++n) {
            const double partnerShare = rowField<CFloatField>(*this, "fld_partnershare_%d", n).value;
            if (std::fabs(partnerShare) < formkit::kMinAmount)
                continue;
            const CStringField& business = rowField<CStringField>(*this, "fld_partner_businame_%d", n);
            writeXMLOpenTagString(out, "sfd:PartnerCoOwnerData");
            writeXMLOpenTagString(out, "sfd:PartnerName");
            if (business.IsEmptyIfRemoveBlank()) {
                writeXMLString(out, "comm:GivenName", rowField<CStringField>(*this, "fld_partner_firstname_%d", n).value);
                writeXMLString(out, "comm:FamilyName", rowField<CStringField>(*this, "fld_partner_lastname_%d", n).value);
            } else {
                writeXMLString(out, "comm:FamilyName", business.value);
            }
            writeXMLCloseTagString(out, "sfd:PartnerName");
            writeXMLString(out, "sfd:PartnerPIN", rowField<CStringField>(*this, "fld_partner_PIN_%d", n).value);
            writeXMLString(out, "sfd:PartnerBusinessOwnershipPercent",
                           CString::asprintf("%06d", int(partnerShare * 10000.0 + 0.001)));
            writeXMLCloseTagString(out, "sfd:PartnerCoOwnerData");
        }
    }
    writeXMLOpenTagString(out, "sfd:ContactData");
    if (!fld_hasContact.isChecked()) {
        writeXMLString(out, "sfd:ContactPersonIndicator", "2");
    } else {
        writeXMLString(out, "sfd:ContactPersonIndicator", "1");
        if (fld_contact_businessname.IsEmptyIfRemoveBlank()) {
            writeXMLOpenTagString(out, "sfd:ContactName");
            writeXMLString(out, "comm:GivenName", fld_contact_fn.GetTrimedString());
            writeXMLString(out, "comm:FamilyName", fld_contact_ln.GetTrimedString());
            writeXMLCloseTagString(out, "sfd:ContactName");
        } else {
            writeXMLString(out, "sfd:ContactBusinessName", fld_contact_businessname.GetTrimedString());
        }
        writeXMLOpenTagString(out, "sfd:ContactAddress");
        writeXMLString(out, "comm:BusinessAddressStreetText", fld_contact_addr.GetTrimedString());
        writeXMLString(out, "comm:AddressMunicipalityName", fld_contact_city.GetTrimedString());
        writeXMLString(out, "comm:AddressProvinceCode", provinceAbbreviation(fld_iContactProv.value));
        writeXMLString(out, "comm:AddressPostalCode", GetRawPostcode(fld_contact_postcode.value));
        writeXMLCloseTagString(out, "sfd:ContactAddress");
        writePhone(out, "sfd:ContactTelephoneNumber", fld_contact_tel, true);
        writePhone(out, "sfd:ContactCellPhoneNumber", fld_contact_cell, true);
        writePhone(out, "sfd:ContactFaxNumber", fld_contact_fax, false);
    }
    writeXMLCloseTagString(out, "sfd:ContactData");
    writeXMLString(out, "sfd:FarmedYearCount", CString::asprintf("%d", int(fld_years.value)));
    writeXMLString(out, "sfd:AgriStabilityAgriInvestProgramParticipantIDNumber", fld_NISA_number.value);
    writeXMLString(out, "sfd:PublicOfficeAAFCEmployeeIndicator", fld_bPublicOfficer.value == 0 ? "1" : "2");
    const bool completed = fld_CompleteCycle.value == 0;
    writeXMLString(out, "sfd:ProductionCycleCompletionIndicator", completed ? "1" : "2");
    if (!completed)
        writeXMLString(out, "sfd:ProductionCycleDisasterIndicator", fld_UnableDisaster.value == 0 ? "1" : "2");
}

void TaxData_T1163New::WriteFreeDataAndMore(unsigned char, NetfileGenObjParamStru& param)
{
    statementfiling::XmlText xml(param);
    if (fld_9950.value > 0.0) {
        writeXMLOpenTagString(xml.text(), "sfd:CommodityTotalReturnLine");
        writeCommodityTotal(9950, fld_9950, param);
        for (int n = 1; n <= 29; ++n)
            writeCommodityLine(rowField<CStringField>(*this, "fld_qualifypayment_code_%d", n).value,
                               rowField<CFloatField>(*this, "fld_qualifypayment_sales_%d", n), param);
        writeXMLCloseTagString(xml.text(), "sfd:CommodityTotalReturnLine");
    }
    if (fld_9960.value > 0.0) {
        writeXMLOpenTagString(xml.text(), "sfd:CommodityTotalReturnLine");
        writeCommodityTotal(9960, fld_9960, param);
        writeCommodityLine(CString("575"), fld_qualifypur_1, param);
        for (int n = 2; n <= 15; ++n)
            writeCommodityLine(rowField<CStringField>(*this, "fld_qualifypur_code_%d", n).value,
                               rowField<CFloatField>(*this, "fld_qualifypur_%d", n), param);
        writeXMLCloseTagString(xml.text(), "sfd:CommodityTotalReturnLine");
    }
    auto dollars = [&](std::initializer_list<int> codes) {
        for (int code : codes)
            NETFILE_DOLLAR_FIELD_Func(code, *amountField(CString::asprintf("fld_%d", code).c_str()), param);
    };
    dollars({9540, 9544, 9574, 9575, 9601, 9605, 9607, 9610, 9611, 9612, 9613, 9614});
    NETFILE_DOLLAR_VALUE_Func(9600, m_dTotal9600, param);
    dollars({9661, 9662, 9663, 9665, 9713, 9714, 9760, 9764, 9792, 9795, 9798, 9799, 9801, 9802,
             9804, 9807, 9808, 9809, 9815, 9816, 9819, 9820, 9821, 9822, 9823, 9824, 9836, 9953,
             9765, 9796, 9805, 9810, 9811, 9825, 9826, 9827, 9829, 9936, 9937, 9938});
    NETFILE_DOLLAR_VALUE_Func(9896, m_dTotal9896, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(9959, fld_9959, param);
    dollars({9968});
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(9969, fld_9969, param);
    dollars({9940, 9941, 9942, 9951});
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(9944, fld_9944, param);
    dollars({9934, 9974});
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(9946, fld_9946, param);
    dollars({9925, 9927, 9926, 9928, 9923, 9924, 9929, 9930, 9931, 9932, 9933});
}
