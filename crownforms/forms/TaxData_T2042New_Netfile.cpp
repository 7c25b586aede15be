// The farming statement's selected-financial-data element: the farming element
// with the statement's identification, address, ownership and partners, then
// the amount records. The filing builder opens and closes the block around it.
#include "FormkitFunctions.h"
#include "GlobalTables.h"
#include "NetfileWriters.h"
#include "StatementFiling.h"
#include "TaxData_T2042New.h"

namespace {
const char kElement[] = "sfd:FarmingActivityData";

// The financial data codes of the income lines, in record order.
const int kIncomeCodes[TaxData_T2042New::kIncomeLines] = {
    9371, 9372, 9373, 9374, 9375, 9376, 9377, 9378, 9370, 9421, 9422, 9423, 9424, 9420, 9425, 9426,
    9471, 9472, 9473, 9474, 9470, 9476, 9477, 9520, 9541, 9542, 9540, 9570, 9601, 9604, 9605};
}  // namespace

CString TaxData_T2042New::getEfileFarmAddress() const
{
    CString street = fld_farmaddr.GetTrimedString();
    if (!fld_town.IsEmptyIfRemoveBlank())
        street += " " + fld_town.value;
    return street;
}

void TaxData_T2042New::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    WriteXmlFileHeader(mode, param);
    WriteFreeData(mode, param);
    statementfiling::XmlText xml(param);
    writeXMLCloseTagString(xml.text(), kElement);
}

void TaxData_T2042New::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& param)
{
    statementfiling::XmlText xml(param);
    CString& out = xml.text();
    writeXMLOpenTagString(out, kElement);
    // The tax shelter number goes as typed.
    writeIdentification(out, "sfd:FarmName", false);

    writeXMLOpenTagString(out, "sfd:FarmAddress");
    writeXMLString(out, "comm:BusinessAddressStreetText", getEfileFarmAddress(), 0);
    // A farm outside Canada files no postal code.
    writeXMLString(out, "comm:AddressPostalCode",
                   GetRawPostcode(isCanProvince(fld_iProv.value) ? fld_postcode.value : CString()));
    writeXMLCloseTagString(out, "sfd:FarmAddress");

    writeXMLString(out, "sfd:FiscalPeriodStartDate", GetDateStr(fld_beginperiod.value, 2), 0);
    writeXMLString(out, "sfd:FiscalPeriodEndDate", GetDateStr(fld_endperiod.value, 2), 0);
    writeOwnership(out);
}

void TaxData_T2042New::WriteFreeData(unsigned char, NetfileGenObjParamStru& param)
{
    for (int i = 0; i < kIncomeLines; ++i)
        NETFILE_DOLLAR_FIELD_Func(kIncomeCodes[i], incomeLines[i].amount, param);
    NETFILE_DOLLAR_FIELD_Func(9600, fld_inc_33, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(9659, fld_inc_34, param);
    // The expense lines are filed under their own numbers.
    for (const CFloatField* f :
         {&fld_9661, &fld_9662, &fld_9663, &fld_9664, &fld_9711, &fld_9712, &fld_9713, &fld_9760, &fld_9764, &fld_9795,
          &fld_9796, &fld_9797, &fld_9798, &fld_9799, &fld_9802, &fld_9803, &fld_9804, &fld_9805, &fld_9808, &fld_9809,
          &fld_9810, &fld_9811, &fld_9814, &fld_9819, &fld_9820, &fld_9937, &fld_9938, &fld_9790})
        NETFILE_DOLLAR_FIELD_Func(f->lineId(), *f, param);
    NETFILE_DOLLAR_FIELD_Func(9936, fld_cca, param);
    NETFILE_DOLLAR_FIELD_Func(9898, fld_expense_total, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(9899, fld_9899, param);
    for (const CFloatField* f : {&fld_9941, &fld_9942, &fld_9943, &fld_9951, &fld_9974, &fld_9945})
        NETFILE_DOLLAR_FIELD_Func(f->lineId(), *f, param);
    NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(9946, fld_9946, param);
    for (const CFloatField* f : {&fld_9925, &fld_9927, &fld_9926, &fld_9928, &fld_9923, &fld_9924, &fld_9929, &fld_9930,
                                 &fld_9931, &fld_9932, &fld_9933})
        NETFILE_DOLLAR_FIELD_Func(f->lineId(), *f, param);
}
