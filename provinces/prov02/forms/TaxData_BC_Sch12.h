#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// BC(S12): home renovation expenses of a senior or a person with a disability, up to 24 rows.
// Line 5 goes to BC479 line 60480.
class TaxData_BC_Sch12 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_BC_Sch12();
    ~TaxData_BC_Sch12() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 5; returns 0.
    int Calculate01();

    // Fields, in registration order
    CDateField fld_date_1;
    CStringField fld_SupplierName_1;
    CStringField fld_GSTNumber_1;
    CStringField fld_Desc_1;
    CFloatField fld_Amount_1;
    CDateField fld_date_2;
    CStringField fld_SupplierName_2;
    CStringField fld_GSTNumber_2;
    CStringField fld_Desc_2;
    CFloatField fld_Amount_2;
    CDateField fld_date_3;
    CStringField fld_SupplierName_3;
    CStringField fld_GSTNumber_3;
    CStringField fld_Desc_3;
    CFloatField fld_Amount_3;
    CDateField fld_date_4;
    CStringField fld_SupplierName_4;
    CStringField fld_GSTNumber_4;
    CStringField fld_Desc_4;
    CFloatField fld_Amount_4;
    CDateField fld_date_5;
    CStringField fld_SupplierName_5;
    CStringField fld_GSTNumber_5;
    CStringField fld_Desc_5;
    CFloatField fld_Amount_5;
    CDateField fld_date_6;
    CStringField fld_SupplierName_6;
    CStringField fld_GSTNumber_6;
    CStringField fld_Desc_6;
    CFloatField fld_Amount_6;
    CDateField fld_date_7;
    CStringField fld_SupplierName_7;
    CStringField fld_GSTNumber_7;
    CStringField fld_Desc_7;
    CFloatField fld_Amount_7;
    CDateField fld_date_8;
    CStringField fld_SupplierName_8;
    CStringField fld_GSTNumber_8;
    CStringField fld_Desc_8;
    CFloatField fld_Amount_8;
    CDateField fld_date_9;
    CStringField fld_SupplierName_9;
    CStringField fld_GSTNumber_9;
    CStringField fld_Desc_9;
    CFloatField fld_Amount_9;
    CDateField fld_date_10;
    CStringField fld_SupplierName_10;
    CStringField fld_GSTNumber_10;
    CStringField fld_Desc_10;
    CFloatField fld_Amount_10;
    CDateField fld_date_11;
    CStringField fld_SupplierName_11;
    CStringField fld_GSTNumber_11;
    CStringField fld_Desc_11;
    CFloatField fld_Amount_11;
    CDateField fld_date_12;
    CStringField fld_SupplierName_12;
    CStringField fld_GSTNumber_12;
    CStringField fld_Desc_12;
    CFloatField fld_Amount_12;
    CDateField fld_date_13;
    CStringField fld_SupplierName_13;
    CStringField fld_GSTNumber_13;
    CStringField fld_Desc_13;
    CFloatField fld_Amount_13;
    CDateField fld_date_14;
    CStringField fld_SupplierName_14;
    CStringField fld_GSTNumber_14;
    CStringField fld_Desc_14;
    CFloatField fld_Amount_14;
    CDateField fld_date_15;
    CStringField fld_SupplierName_15;
    CStringField fld_GSTNumber_15;
    CStringField fld_Desc_15;
    CFloatField fld_Amount_15;
    CDateField fld_date_16;
    CStringField fld_SupplierName_16;
    CStringField fld_GSTNumber_16;
    CStringField fld_Desc_16;
    CFloatField fld_Amount_16;
    CDateField fld_date_17;
    CStringField fld_SupplierName_17;
    CStringField fld_GSTNumber_17;
    CStringField fld_Desc_17;
    CFloatField fld_Amount_17;
    CDateField fld_date_18;
    CStringField fld_SupplierName_18;
    CStringField fld_GSTNumber_18;
    CStringField fld_Desc_18;
    CFloatField fld_Amount_18;
    CDateField fld_date_19;
    CStringField fld_SupplierName_19;
    CStringField fld_GSTNumber_19;
    CStringField fld_Desc_19;
    CFloatField fld_Amount_19;
    CDateField fld_date_20;
    CStringField fld_SupplierName_20;
    CStringField fld_GSTNumber_20;
    CStringField fld_Desc_20;
    CFloatField fld_Amount_20;
    CDateField fld_date_21;
    CStringField fld_SupplierName_21;
    CStringField fld_GSTNumber_21;
    CStringField fld_Desc_21;
    CFloatField fld_Amount_21;
    CDateField fld_date_22;
    CStringField fld_SupplierName_22;
    CStringField fld_GSTNumber_22;
    CStringField fld_Desc_22;
    CFloatField fld_Amount_22;
    CDateField fld_date_23;
    CStringField fld_SupplierName_23;
    CStringField fld_GSTNumber_23;
    CStringField fld_Desc_23;
    CFloatField fld_Amount_23;
    CDateField fld_date_24;
    CStringField fld_SupplierName_24;
    CStringField fld_GSTNumber_24;
    CStringField fld_Desc_24;
    CFloatField fld_Amount_24;
    CFloatField fld_TotalAmount;
    CFloatField fld_AmtGovAssistant;
    CFloatField fld_3;
    CFloatField fld_4;
    CFloatField fld_RenoExpense;
    CBoolField fld_AddrSameAsT1;
    CStringField fld_addr1;
    CStringField fld_addr2;
    CStringField fld_addr3;

};
