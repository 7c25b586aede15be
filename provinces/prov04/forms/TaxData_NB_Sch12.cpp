#include "TaxData_NB_Sch12.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_NB_Sch12_tab1.h"

TaxData_NB_Sch12::TaxData_NB_Sch12() : CTaxData_Form(FORM_NB_Sch12)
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
    addField(fld_TotalAmount, "fld_TotalAmount");
    addField(fld_AmtGovAssistant, "fld_AmtGovAssistant");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_RenoExpense, "fld_RenoExpense");
    addField(fld_FinalCredit, "fld_FinalCredit");
    addField(fld_6089, "fld_6089");
    addField(fld_AddrF6089_1, "fld_AddrF6089_1");
    addField(fld_AddrF6089_2, "fld_AddrF6089_2");
    addField(fld_AddrF6089_3, "fld_AddrF6089_3");
    addField(fld_AddrSameAsT1, "fld_AddrSameAsT1");
    addField(fld_addr1, "fld_addr1");
    addField(fld_addr2, "fld_addr2");
    addField(fld_addr3, "fld_addr3");
}

TaxData_NB_Sch12::~TaxData_NB_Sch12() = default;

int TaxData_NB_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NB_Sch12_tab1(1, this, parent));
    return 1;
}

double TaxData_NB_Sch12::receiptTotal() const
{
    const CFloatField* amounts[] = {&fld_Amount_1, &fld_Amount_2, &fld_Amount_3, &fld_Amount_4, &fld_Amount_5, &fld_Amount_6, &fld_Amount_7, &fld_Amount_8, &fld_Amount_9, &fld_Amount_10, &fld_Amount_11, &fld_Amount_12, &fld_Amount_13, &fld_Amount_14, &fld_Amount_15, &fld_Amount_16, &fld_Amount_17};
    double total = 0.0;
    for (const CFloatField* amount : amounts)
        total += *amount;
    return total;
}

int TaxData_NB_Sch12::Calculate01()
{
    fld_TotalAmount = receiptTotal();
    fld_3 = fld_TotalAmount - fld_AmtGovAssistant;
    amountrules::floorAtZero(fld_3);
    amountrules::capAt(fld_3, kExpenseMaximum);
    fld_RenoExpense = fld_3 - fld_4;
    amountrules::floorAtZero(fld_RenoExpense);
    fld_FinalCredit = fld_RenoExpense * kRate;
    if (getMainTaxProvince() != PROV_NB)
        fld_FinalCredit.value = 0.0;
    return 0;
}

int TaxData_NB_Sch12::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_NB_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    if (getMainTaxProvince() != PROV_NB || !amountrules::exceeds(fld_RenoExpense, 1.0))
        return;
    NETFILE_DOLLAR_FIELD_Func(60360, fld_RenoExpense, param);
    if (fld_6089.isChecked())
        NETFILE_NUMERIC_VALUE_Func(60890, 1, param);
}
