#include "TaxData_SK_Sch12.h"
#include "AmountRules.h"
#include <algorithm>
#include <iterator>
#include "TaxForm_SK_Sch12_tab1.h"

TaxData_SK_Sch12::TaxData_SK_Sch12() : CTaxData_Form(FORM_SK_Sch12)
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
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_RenoExpense, "fld_RenoExpense");
    addField(fld_AddrSameAsT1, "fld_AddrSameAsT1");
    addField(fld_addr1, "fld_addr1");
    addField(fld_addr2, "fld_addr2");
    addField(fld_addr3, "fld_addr3");
    CFloatField* amounts[kRows] = {&fld_Amount_1, &fld_Amount_2, &fld_Amount_3, &fld_Amount_4, &fld_Amount_5, &fld_Amount_6, &fld_Amount_7, &fld_Amount_8, &fld_Amount_9, &fld_Amount_10, &fld_Amount_11, &fld_Amount_12, &fld_Amount_13, &fld_Amount_14, &fld_Amount_15, &fld_Amount_16, &fld_Amount_17, &fld_Amount_18, &fld_Amount_19, &fld_Amount_20, &fld_Amount_21, &fld_Amount_22, &fld_Amount_23, &fld_Amount_24};
    std::copy(std::begin(amounts), std::end(amounts), std::begin(m_amounts));
}

TaxData_SK_Sch12::~TaxData_SK_Sch12() = default;

int TaxData_SK_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_Sch12_tab1(1, this, parent));
    return 1;
}

CFloatField& TaxData_SK_Sch12::amountOfRow(int row) { return *m_amounts[row < 1 ? 0 : row > kRows ? kRows - 1 : row - 1]; }

int TaxData_SK_Sch12::Calculate01()
{
    double total = 0.0;
    for (CFloatField* amount : m_amounts)
        total += *amount;
    fld_TotalAmount = total;
    const double cap = taxpayerAge > 64 ? kCapSenior : kCap;
    if (total > cap) {
        fld_TotalAmount = cap;
        fld_3 = cap - kBase;
    } else {
        fld_3 = total - kBase;
    }
    amountrules::floorAtZero(fld_3);
    fld_RenoExpense = fld_3 - fld_4;
    amountrules::floorAtZero(fld_RenoExpense);
    return 0;
}

int TaxData_SK_Sch12::Validate(unsigned char, std::list<CString>&) { return 0; }
void TaxData_SK_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
