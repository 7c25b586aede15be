#include "TaxData_Sch12_2016.h"
#include "TaxForm_Sch12_2016_tab1.h"
#include <algorithm>

TaxData_Sch12_2016::TaxData_Sch12_2016()
    : CTaxData_Form(FORM_Sch12_2016)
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
    , fld_TotalAmount(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_2(0.0, 2)
    , fld_3(0.0, 3)
    , fld_HAEAmount(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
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
    addField(fld_TotalAmount, "fld_TotalAmount");
    addField(fld_2, "fld_2");
    addField(fld_3, "fld_3");
    addField(fld_HAEAmount, "fld_HAEAmount");
}

TaxData_Sch12_2016::~TaxData_Sch12_2016() = default;

int TaxData_Sch12_2016::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Sch12_2016_tab1(1, this, parent));
    return 1;
}

int TaxData_Sch12_2016::Validate(unsigned char, std::list<CString>&) { return 0; }

// The amount reaches the filing through the return's line 31285.
void TaxData_Sch12_2016::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

int TaxData_Sch12_2016::Calculate01()
{
    // A refund entered as a negative receipt lowers the total.
    double total = 0.0;
    for (const CFloatField* amount : {&fld_Amount_1, &fld_Amount_2, &fld_Amount_3, &fld_Amount_4, &fld_Amount_5,
                                      &fld_Amount_6, &fld_Amount_7, &fld_Amount_8, &fld_Amount_9, &fld_Amount_10,
                                      &fld_Amount_11, &fld_Amount_12, &fld_Amount_13, &fld_Amount_14})
        total += amount->value;
    fld_TotalAmount = total;
    fld_2 = total > kAnnualLimit ? kAnnualLimit : total;
    fld_HAEAmount = std::max(0.0, fld_2.value - fld_3.value);
    return 0;
}
