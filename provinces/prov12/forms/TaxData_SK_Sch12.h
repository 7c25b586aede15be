#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// SK(S12): the Saskatchewan home renovation expenses, up to 24 receipts, capped at 5000 (6000 at
// 65 or over) less the base of 1000 and less what other eligible individuals claim; line 5 goes
// beside SK428 line 58340 through the manager.
class TaxData_SK_Sch12 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_SK_Sch12();
    ~TaxData_SK_Sch12() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    CFloatField& amountOfRow(int row);  // row from 1 to 24

    static constexpr int kRows = 24;
    static constexpr double kCap = 5000.0;
    static constexpr double kCapSenior = 6000.0;
    static constexpr double kBase = 1000.0;

    // Fields, in registration order
    CDateField fld_date_1{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_1{"", 40}, fld_GSTNumber_1{"", 20}, fld_Desc_1{"", 80};
    CFloatField fld_Amount_1{0.0, 0};
    CDateField fld_date_2{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_2{"", 40}, fld_GSTNumber_2{"", 20}, fld_Desc_2{"", 80};
    CFloatField fld_Amount_2{0.0, 0};
    CDateField fld_date_3{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_3{"", 40}, fld_GSTNumber_3{"", 20}, fld_Desc_3{"", 80};
    CFloatField fld_Amount_3{0.0, 0};
    CDateField fld_date_4{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_4{"", 40}, fld_GSTNumber_4{"", 20}, fld_Desc_4{"", 80};
    CFloatField fld_Amount_4{0.0, 0};
    CDateField fld_date_5{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_5{"", 40}, fld_GSTNumber_5{"", 20}, fld_Desc_5{"", 80};
    CFloatField fld_Amount_5{0.0, 0};
    CDateField fld_date_6{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_6{"", 40}, fld_GSTNumber_6{"", 20}, fld_Desc_6{"", 80};
    CFloatField fld_Amount_6{0.0, 0};
    CDateField fld_date_7{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_7{"", 40}, fld_GSTNumber_7{"", 20}, fld_Desc_7{"", 80};
    CFloatField fld_Amount_7{0.0, 0};
    CDateField fld_date_8{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_8{"", 40}, fld_GSTNumber_8{"", 20}, fld_Desc_8{"", 80};
    CFloatField fld_Amount_8{0.0, 0};
    CDateField fld_date_9{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_9{"", 40}, fld_GSTNumber_9{"", 20}, fld_Desc_9{"", 80};
    CFloatField fld_Amount_9{0.0, 0};
    CDateField fld_date_10{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_10{"", 40}, fld_GSTNumber_10{"", 20}, fld_Desc_10{"", 80};
    CFloatField fld_Amount_10{0.0, 0};
    CDateField fld_date_11{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_11{"", 40}, fld_GSTNumber_11{"", 20}, fld_Desc_11{"", 80};
    CFloatField fld_Amount_11{0.0, 0};
    CDateField fld_date_12{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_12{"", 40}, fld_GSTNumber_12{"", 20}, fld_Desc_12{"", 80};
    CFloatField fld_Amount_12{0.0, 0};
    CDateField fld_date_13{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_13{"", 40}, fld_GSTNumber_13{"", 20}, fld_Desc_13{"", 80};
    CFloatField fld_Amount_13{0.0, 0};
    CDateField fld_date_14{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_14{"", 40}, fld_GSTNumber_14{"", 20}, fld_Desc_14{"", 80};
    CFloatField fld_Amount_14{0.0, 0};
    CDateField fld_date_15{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_15{"", 40}, fld_GSTNumber_15{"", 20}, fld_Desc_15{"", 80};
    CFloatField fld_Amount_15{0.0, 0};
    CDateField fld_date_16{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_16{"", 40}, fld_GSTNumber_16{"", 20}, fld_Desc_16{"", 80};
    CFloatField fld_Amount_16{0.0, 0};
    CDateField fld_date_17{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_17{"", 40}, fld_GSTNumber_17{"", 20}, fld_Desc_17{"", 80};
    CFloatField fld_Amount_17{0.0, 0};
    CDateField fld_date_18{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_18{"", 40}, fld_GSTNumber_18{"", 20}, fld_Desc_18{"", 80};
    CFloatField fld_Amount_18{0.0, 0};
    CDateField fld_date_19{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_19{"", 40}, fld_GSTNumber_19{"", 20}, fld_Desc_19{"", 80};
    CFloatField fld_Amount_19{0.0, 0};
    CDateField fld_date_20{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_20{"", 40}, fld_GSTNumber_20{"", 20}, fld_Desc_20{"", 80};
    CFloatField fld_Amount_20{0.0, 0};
    CDateField fld_date_21{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_21{"", 40}, fld_GSTNumber_21{"", 20}, fld_Desc_21{"", 80};
    CFloatField fld_Amount_21{0.0, 0};
    CDateField fld_date_22{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_22{"", 40}, fld_GSTNumber_22{"", 20}, fld_Desc_22{"", 80};
    CFloatField fld_Amount_22{0.0, 0};
    CDateField fld_date_23{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_23{"", 40}, fld_GSTNumber_23{"", 20}, fld_Desc_23{"", 80};
    CFloatField fld_Amount_23{0.0, 0};
    CDateField fld_date_24{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_24{"", 40}, fld_GSTNumber_24{"", 20}, fld_Desc_24{"", 80};
    CFloatField fld_Amount_24{0.0, 0};
    CFloatField fld_TotalAmount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_3{false, 0.0, 3, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_4{0.0, 4};
    CFloatField fld_RenoExpense{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_AddrSameAsT1{0, 0};
    CStringField fld_addr1{"", 128}, fld_addr2{"", 128}, fld_addr3{"", 128};

    // The person's age in the year (-1 without a birth date), set by the manager.
    int taxpayerAge = 0;

private:
    CFloatField* m_amounts[kRows] = {};
};
