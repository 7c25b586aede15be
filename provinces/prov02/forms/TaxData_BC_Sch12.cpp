#include "TaxData_BC_Sch12.h"
#include "AmountRules.h"

using amountrules::capAt;
using amountrules::floorAtZero;
#include "BCResidenceCheck.h"
#include "TaxForm_BC_Sch12_tab1.h"


TaxData_BC_Sch12::TaxData_BC_Sch12()
    : CTaxData_Form(FORM_BC_Sch12)
    , fld_date_1(0, FIELD_ATTR_NONE)
    , fld_SupplierName_1(0, "", 40, 65536)
    , fld_GSTNumber_1(0, "", 20, 65536)
    , fld_Desc_1(0, "", 80, 65536)
    , fld_Amount_1(0.0, 0)
    , fld_date_2(0, FIELD_ATTR_NONE)
    , fld_SupplierName_2(0, "", 40, 65536)
    , fld_GSTNumber_2(0, "", 20, 65536)
    , fld_Desc_2(0, "", 80, 65536)
    , fld_Amount_2(0.0, 0)
    , fld_date_3(0, FIELD_ATTR_NONE)
    , fld_SupplierName_3(0, "", 40, 65536)
    , fld_GSTNumber_3(0, "", 20, 65536)
    , fld_Desc_3(0, "", 80, 65536)
    , fld_Amount_3(0.0, 0)
    , fld_date_4(0, FIELD_ATTR_NONE)
    , fld_SupplierName_4(0, "", 40, 65536)
    , fld_GSTNumber_4(0, "", 20, 65536)
    , fld_Desc_4(0, "", 80, 65536)
    , fld_Amount_4(0.0, 0)
    , fld_date_5(0, FIELD_ATTR_NONE)
    , fld_SupplierName_5(0, "", 40, 65536)
    , fld_GSTNumber_5(0, "", 20, 65536)
    , fld_Desc_5(0, "", 80, 65536)
    , fld_Amount_5(0.0, 0)
    , fld_date_6(0, FIELD_ATTR_NONE)
    , fld_SupplierName_6(0, "", 40, 65536)
    , fld_GSTNumber_6(0, "", 20, 65536)
    , fld_Desc_6(0, "", 80, 65536)
    , fld_Amount_6(0.0, 0)
    , fld_date_7(0, FIELD_ATTR_NONE)
    , fld_SupplierName_7(0, "", 40, 65536)
    , fld_GSTNumber_7(0, "", 20, 65536)
    , fld_Desc_7(0, "", 80, 65536)
    , fld_Amount_7(0.0, 0)
    , fld_date_8(0, FIELD_ATTR_NONE)
    , fld_SupplierName_8(0, "", 40, 65536)
    , fld_GSTNumber_8(0, "", 20, 65536)
    , fld_Desc_8(0, "", 80, 65536)
    , fld_Amount_8(0.0, 0)
    , fld_date_9(0, FIELD_ATTR_NONE)
    , fld_SupplierName_9(0, "", 40, 65536)
    , fld_GSTNumber_9(0, "", 20, 65536)
    , fld_Desc_9(0, "", 80, 65536)
    , fld_Amount_9(0.0, 0)
    , fld_date_10(0, FIELD_ATTR_NONE)
    , fld_SupplierName_10(0, "", 40, 65536)
    , fld_GSTNumber_10(0, "", 20, 65536)
    , fld_Desc_10(0, "", 80, 65536)
    , fld_Amount_10(0.0, 0)
    , fld_date_11(0, FIELD_ATTR_NONE)
    , fld_SupplierName_11(0, "", 40, 65536)
    , fld_GSTNumber_11(0, "", 20, 65536)
    , fld_Desc_11(0, "", 80, 65536)
    , fld_Amount_11(0.0, 0)
    , fld_date_12(0, FIELD_ATTR_NONE)
    , fld_SupplierName_12(0, "", 40, 65536)
    , fld_GSTNumber_12(0, "", 20, 65536)
    , fld_Desc_12(0, "", 80, 65536)
    , fld_Amount_12(0.0, 0)
    , fld_date_13(0, FIELD_ATTR_NONE)
    , fld_SupplierName_13(0, "", 40, 65536)
    , fld_GSTNumber_13(0, "", 20, 65536)
    , fld_Desc_13(0, "", 80, 65536)
    , fld_Amount_13(0.0, 0)
    , fld_date_14(0, FIELD_ATTR_NONE)
    , fld_SupplierName_14(0, "", 40, 65536)
    , fld_GSTNumber_14(0, "", 20, 65536)
    , fld_Desc_14(0, "", 80, 65536)
    , fld_Amount_14(0.0, 0)
    , fld_date_15(0, FIELD_ATTR_NONE)
    , fld_SupplierName_15(0, "", 40, 65536)
    , fld_GSTNumber_15(0, "", 20, 65536)
    , fld_Desc_15(0, "", 80, 65536)
    , fld_Amount_15(0.0, 0)
    , fld_date_16(0, FIELD_ATTR_NONE)
    , fld_SupplierName_16(0, "", 40, 65536)
    , fld_GSTNumber_16(0, "", 20, 65536)
    , fld_Desc_16(0, "", 80, 65536)
    , fld_Amount_16(0.0, 0)
    , fld_date_17(0, FIELD_ATTR_NONE)
    , fld_SupplierName_17(0, "", 40, 65536)
    , fld_GSTNumber_17(0, "", 20, 65536)
    , fld_Desc_17(0, "", 80, 65536)
    , fld_Amount_17(0.0, 0)
    , fld_date_18(0, FIELD_ATTR_NONE)
    , fld_SupplierName_18(0, "", 40, 65536)
    , fld_GSTNumber_18(0, "", 20, 65536)
    , fld_Desc_18(0, "", 80, 65536)
    , fld_Amount_18(0.0, 0)
    , fld_date_19(0, FIELD_ATTR_NONE)
    , fld_SupplierName_19(0, "", 40, 65536)
    , fld_GSTNumber_19(0, "", 20, 65536)
    , fld_Desc_19(0, "", 80, 65536)
    , fld_Amount_19(0.0, 0)
    , fld_date_20(0, FIELD_ATTR_NONE)
    , fld_SupplierName_20(0, "", 40, 65536)
    , fld_GSTNumber_20(0, "", 20, 65536)
    , fld_Desc_20(0, "", 80, 65536)
    , fld_Amount_20(0.0, 0)
    , fld_date_21(0, FIELD_ATTR_NONE)
    , fld_SupplierName_21(0, "", 40, 65536)
    , fld_GSTNumber_21(0, "", 20, 65536)
    , fld_Desc_21(0, "", 80, 65536)
    , fld_Amount_21(0.0, 0)
    , fld_date_22(0, FIELD_ATTR_NONE)
    , fld_SupplierName_22(0, "", 40, 65536)
    , fld_GSTNumber_22(0, "", 20, 65536)
    , fld_Desc_22(0, "", 80, 65536)
    , fld_Amount_22(0.0, 0)
    , fld_date_23(0, FIELD_ATTR_NONE)
    , fld_SupplierName_23(0, "", 40, 65536)
    , fld_GSTNumber_23(0, "", 20, 65536)
    , fld_Desc_23(0, "", 80, 65536)
    , fld_Amount_23(0.0, 0)
    , fld_date_24(0, FIELD_ATTR_NONE)
    , fld_SupplierName_24(0, "", 40, 65536)
    , fld_GSTNumber_24(0, "", 20, 65536)
    , fld_Desc_24(0, "", 80, 65536)
    , fld_Amount_24(0.0, 0)
    , fld_TotalAmount(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AmtGovAssistant(0.0, 0)
    , fld_3(false, 0.0, 3, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_4(0.0, 4)
    , fld_RenoExpense(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AddrSameAsT1(0, 0)
    , fld_addr1(0, "", 128, 65536)
    , fld_addr2(0, "", 128, 65536)
    , fld_addr3(0, "", 128, 65536)
{
    addField(fld_date_1, "fld_date_1");
    addField(fld_SupplierName_1, "fld_SupplierName_1");
    addField(fld_GSTNumber_1, "fld_GSTNumber_1");
    addField(fld_Desc_1, "fld_Desc_1");
    addField(fld_Amount_1, "fld_Amount_1");
    addField(fld_date_2, "fld_date_2");
    addField(fld_SupplierName_2, "fld_SupplierName_2");
    addField(fld_GSTNumber_2, "fld_GSTNumber_2");
    addField(fld_Desc_2, "fld_Desc_2");
    addField(fld_Amount_2, "fld_Amount_2");
    addField(fld_date_3, "fld_date_3");
    addField(fld_SupplierName_3, "fld_SupplierName_3");
    addField(fld_GSTNumber_3, "fld_GSTNumber_3");
    addField(fld_Desc_3, "fld_Desc_3");
    addField(fld_Amount_3, "fld_Amount_3");
    addField(fld_date_4, "fld_date_4");
    addField(fld_SupplierName_4, "fld_SupplierName_4");
    addField(fld_GSTNumber_4, "fld_GSTNumber_4");
    addField(fld_Desc_4, "fld_Desc_4");
    addField(fld_Amount_4, "fld_Amount_4");
    addField(fld_date_5, "fld_date_5");
    addField(fld_SupplierName_5, "fld_SupplierName_5");
    addField(fld_GSTNumber_5, "fld_GSTNumber_5");
    addField(fld_Desc_5, "fld_Desc_5");
    addField(fld_Amount_5, "fld_Amount_5");
    addField(fld_date_6, "fld_date_6");
    addField(fld_SupplierName_6, "fld_SupplierName_6");
    addField(fld_GSTNumber_6, "fld_GSTNumber_6");
    addField(fld_Desc_6, "fld_Desc_6");
    addField(fld_Amount_6, "fld_Amount_6");
    addField(fld_date_7, "fld_date_7");
    addField(fld_SupplierName_7, "fld_SupplierName_7");
    addField(fld_GSTNumber_7, "fld_GSTNumber_7");
    addField(fld_Desc_7, "fld_Desc_7");
    addField(fld_Amount_7, "fld_Amount_7");
    addField(fld_date_8, "fld_date_8");
    addField(fld_SupplierName_8, "fld_SupplierName_8");
    addField(fld_GSTNumber_8, "fld_GSTNumber_8");
    addField(fld_Desc_8, "fld_Desc_8");
    addField(fld_Amount_8, "fld_Amount_8");
    addField(fld_date_9, "fld_date_9");
    addField(fld_SupplierName_9, "fld_SupplierName_9");
    addField(fld_GSTNumber_9, "fld_GSTNumber_9");
    addField(fld_Desc_9, "fld_Desc_9");
    addField(fld_Amount_9, "fld_Amount_9");
    addField(fld_date_10, "fld_date_10");
    addField(fld_SupplierName_10, "fld_SupplierName_10");
    addField(fld_GSTNumber_10, "fld_GSTNumber_10");
    addField(fld_Desc_10, "fld_Desc_10");
    addField(fld_Amount_10, "fld_Amount_10");
    addField(fld_date_11, "fld_date_11");
    addField(fld_SupplierName_11, "fld_SupplierName_11");
    addField(fld_GSTNumber_11, "fld_GSTNumber_11");
    addField(fld_Desc_11, "fld_Desc_11");
    addField(fld_Amount_11, "fld_Amount_11");
    addField(fld_date_12, "fld_date_12");
    addField(fld_SupplierName_12, "fld_SupplierName_12");
    addField(fld_GSTNumber_12, "fld_GSTNumber_12");
    addField(fld_Desc_12, "fld_Desc_12");
    addField(fld_Amount_12, "fld_Amount_12");
    addField(fld_date_13, "fld_date_13");
    addField(fld_SupplierName_13, "fld_SupplierName_13");
    addField(fld_GSTNumber_13, "fld_GSTNumber_13");
    addField(fld_Desc_13, "fld_Desc_13");
    addField(fld_Amount_13, "fld_Amount_13");
    addField(fld_date_14, "fld_date_14");
    addField(fld_SupplierName_14, "fld_SupplierName_14");
    addField(fld_GSTNumber_14, "fld_GSTNumber_14");
    addField(fld_Desc_14, "fld_Desc_14");
    addField(fld_Amount_14, "fld_Amount_14");
    addField(fld_date_15, "fld_date_15");
    addField(fld_SupplierName_15, "fld_SupplierName_15");
    addField(fld_GSTNumber_15, "fld_GSTNumber_15");
    addField(fld_Desc_15, "fld_Desc_15");
    addField(fld_Amount_15, "fld_Amount_15");
    addField(fld_date_16, "fld_date_16");
    addField(fld_SupplierName_16, "fld_SupplierName_16");
    addField(fld_GSTNumber_16, "fld_GSTNumber_16");
    addField(fld_Desc_16, "fld_Desc_16");
    addField(fld_Amount_16, "fld_Amount_16");
    addField(fld_date_17, "fld_date_17");
    addField(fld_SupplierName_17, "fld_SupplierName_17");
    addField(fld_GSTNumber_17, "fld_GSTNumber_17");
    addField(fld_Desc_17, "fld_Desc_17");
    addField(fld_Amount_17, "fld_Amount_17");
    addField(fld_date_18, "fld_date_18");
    addField(fld_SupplierName_18, "fld_SupplierName_18");
    addField(fld_GSTNumber_18, "fld_GSTNumber_18");
    addField(fld_Desc_18, "fld_Desc_18");
    addField(fld_Amount_18, "fld_Amount_18");
    addField(fld_date_19, "fld_date_19");
    addField(fld_SupplierName_19, "fld_SupplierName_19");
    addField(fld_GSTNumber_19, "fld_GSTNumber_19");
    addField(fld_Desc_19, "fld_Desc_19");
    addField(fld_Amount_19, "fld_Amount_19");
    addField(fld_date_20, "fld_date_20");
    addField(fld_SupplierName_20, "fld_SupplierName_20");
    addField(fld_GSTNumber_20, "fld_GSTNumber_20");
    addField(fld_Desc_20, "fld_Desc_20");
    addField(fld_Amount_20, "fld_Amount_20");
    addField(fld_date_21, "fld_date_21");
    addField(fld_SupplierName_21, "fld_SupplierName_21");
    addField(fld_GSTNumber_21, "fld_GSTNumber_21");
    addField(fld_Desc_21, "fld_Desc_21");
    addField(fld_Amount_21, "fld_Amount_21");
    addField(fld_date_22, "fld_date_22");
    addField(fld_SupplierName_22, "fld_SupplierName_22");
    addField(fld_GSTNumber_22, "fld_GSTNumber_22");
    addField(fld_Desc_22, "fld_Desc_22");
    addField(fld_Amount_22, "fld_Amount_22");
    addField(fld_date_23, "fld_date_23");
    addField(fld_SupplierName_23, "fld_SupplierName_23");
    addField(fld_GSTNumber_23, "fld_GSTNumber_23");
    addField(fld_Desc_23, "fld_Desc_23");
    addField(fld_Amount_23, "fld_Amount_23");
    addField(fld_date_24, "fld_date_24");
    addField(fld_SupplierName_24, "fld_SupplierName_24");
    addField(fld_GSTNumber_24, "fld_GSTNumber_24");
    addField(fld_Desc_24, "fld_Desc_24");
    addField(fld_Amount_24, "fld_Amount_24");
    addField(fld_TotalAmount, "fld_TotalAmount");
    addField(fld_AmtGovAssistant, "fld_AmtGovAssistant");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_RenoExpense, "fld_RenoExpense");
    addField(fld_AddrSameAsT1, "fld_AddrSameAsT1");
    addField(fld_addr1, "fld_addr1");
    addField(fld_addr2, "fld_addr2");
    addField(fld_addr3, "fld_addr3");
}

TaxData_BC_Sch12::~TaxData_BC_Sch12() = default;

int TaxData_BC_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_BC_Sch12_tab1(1, this, parent));
    return 1;
}

int TaxData_BC_Sch12::Calculate01()
{
    const CFloatField* rows[] = {&fld_Amount_1,  &fld_Amount_2,  &fld_Amount_3,  &fld_Amount_4,  &fld_Amount_5,
                                 &fld_Amount_6,  &fld_Amount_7,  &fld_Amount_8,  &fld_Amount_9,  &fld_Amount_10,
                                 &fld_Amount_11, &fld_Amount_12, &fld_Amount_13, &fld_Amount_14, &fld_Amount_15,
                                 &fld_Amount_16, &fld_Amount_17, &fld_Amount_18, &fld_Amount_19, &fld_Amount_20,
                                 &fld_Amount_21, &fld_Amount_22, &fld_Amount_23, &fld_Amount_24};
    double total = 0.0;
    for (const CFloatField* row : rows)
        total += row->value;
    fld_TotalAmount = total;
    fld_3 = fld_TotalAmount - fld_AmtGovAssistant;
    floorAtZero(fld_3);
    capAt(fld_3, 10000.0);
    fld_RenoExpense = fld_3 - fld_4;
    floorAtZero(fld_RenoExpense);
    return 0;
}

int TaxData_BC_Sch12::Validate(unsigned char, std::list<CString>& messages)
{
    return bcforms::checkResidence(*this, messages);
}

void TaxData_BC_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
