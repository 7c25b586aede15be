#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// NB(S12), the New Brunswick seniors' home renovation tax credit: up to seventeen receipts less
// government assistance, at most 10000, less what others claim, give the expenses of line 60360;
// 10 % of them is the credit that the manager adds to line 47900.
class TaxData_NB_Sch12 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_NB_Sch12();
    ~TaxData_NB_Sch12() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    double receiptTotal() const;

    static constexpr double kExpenseMaximum = 10000.0;
    static constexpr double kRate = 0.1;

    // Fields, in registration order: one row of five per receipt, then the lines and addresses.
    CDateField fld_date_1{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_1{0, "", 40, 65536};
    CStringField fld_GSTNumber_1{0, "", 20, 65536};
    CStringField fld_Desc_1{0, "", 80, 65536};
    CFloatField fld_Amount_1{0.0, 0};
    CDateField fld_date_2{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_2{0, "", 40, 65536};
    CStringField fld_GSTNumber_2{0, "", 20, 65536};
    CStringField fld_Desc_2{0, "", 80, 65536};
    CFloatField fld_Amount_2{0.0, 0};
    CDateField fld_date_3{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_3{0, "", 40, 65536};
    CStringField fld_GSTNumber_3{0, "", 20, 65536};
    CStringField fld_Desc_3{0, "", 80, 65536};
    CFloatField fld_Amount_3{0.0, 0};
    CDateField fld_date_4{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_4{0, "", 40, 65536};
    CStringField fld_GSTNumber_4{0, "", 20, 65536};
    CStringField fld_Desc_4{0, "", 80, 65536};
    CFloatField fld_Amount_4{0.0, 0};
    CDateField fld_date_5{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_5{0, "", 40, 65536};
    CStringField fld_GSTNumber_5{0, "", 20, 65536};
    CStringField fld_Desc_5{0, "", 80, 65536};
    CFloatField fld_Amount_5{0.0, 0};
    CDateField fld_date_6{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_6{0, "", 40, 65536};
    CStringField fld_GSTNumber_6{0, "", 20, 65536};
    CStringField fld_Desc_6{0, "", 80, 65536};
    CFloatField fld_Amount_6{0.0, 0};
    CDateField fld_date_7{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_7{0, "", 40, 65536};
    CStringField fld_GSTNumber_7{0, "", 20, 65536};
    CStringField fld_Desc_7{0, "", 80, 65536};
    CFloatField fld_Amount_7{0.0, 0};
    CDateField fld_date_8{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_8{0, "", 40, 65536};
    CStringField fld_GSTNumber_8{0, "", 20, 65536};
    CStringField fld_Desc_8{0, "", 80, 65536};
    CFloatField fld_Amount_8{0.0, 0};
    CDateField fld_date_9{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_9{0, "", 40, 65536};
    CStringField fld_GSTNumber_9{0, "", 20, 65536};
    CStringField fld_Desc_9{0, "", 80, 65536};
    CFloatField fld_Amount_9{0.0, 0};
    CDateField fld_date_10{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_10{0, "", 40, 65536};
    CStringField fld_GSTNumber_10{0, "", 20, 65536};
    CStringField fld_Desc_10{0, "", 80, 65536};
    CFloatField fld_Amount_10{0.0, 0};
    CDateField fld_date_11{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_11{0, "", 40, 65536};
    CStringField fld_GSTNumber_11{0, "", 20, 65536};
    CStringField fld_Desc_11{0, "", 80, 65536};
    CFloatField fld_Amount_11{0.0, 0};
    CDateField fld_date_12{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_12{0, "", 40, 65536};
    CStringField fld_GSTNumber_12{0, "", 20, 65536};
    CStringField fld_Desc_12{0, "", 80, 65536};
    CFloatField fld_Amount_12{0.0, 0};
    CDateField fld_date_13{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_13{0, "", 40, 65536};
    CStringField fld_GSTNumber_13{0, "", 20, 65536};
    CStringField fld_Desc_13{0, "", 80, 65536};
    CFloatField fld_Amount_13{0.0, 0};
    CDateField fld_date_14{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_14{0, "", 40, 65536};
    CStringField fld_GSTNumber_14{0, "", 20, 65536};
    CStringField fld_Desc_14{0, "", 80, 65536};
    CFloatField fld_Amount_14{0.0, 0};
    CDateField fld_date_15{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_15{0, "", 40, 65536};
    CStringField fld_GSTNumber_15{0, "", 20, 65536};
    CStringField fld_Desc_15{0, "", 80, 65536};
    CFloatField fld_Amount_15{0.0, 0};
    CDateField fld_date_16{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_16{0, "", 40, 65536};
    CStringField fld_GSTNumber_16{0, "", 20, 65536};
    CStringField fld_Desc_16{0, "", 80, 65536};
    CFloatField fld_Amount_16{0.0, 0};
    CDateField fld_date_17{0, FIELD_ATTR_NONE};
    CStringField fld_SupplierName_17{0, "", 40, 65536};
    CStringField fld_GSTNumber_17{0, "", 20, 65536};
    CStringField fld_Desc_17{0, "", 80, 65536};
    CFloatField fld_Amount_17{0.0, 0};
    CFloatField fld_TotalAmount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AmtGovAssistant{0.0, 0};
    CFloatField fld_3{false, 0.0, 3, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_4{0.0, 4};
    CFloatField fld_RenoExpense{false, 0.0, 60360, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_FinalCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_6089{6089, 0, FIELD_ATTR_NONE, 1, 65537};
    CStringField fld_AddrF6089_1{0, "", 80, 65536};
    CStringField fld_AddrF6089_2{0, "", 80, 65536};
    CStringField fld_AddrF6089_3{0, "", 80, 65536};
    CBoolField fld_AddrSameAsT1{0, 0};
    CStringField fld_addr1{0, "", 128, 65536};
    CStringField fld_addr2{0, "", 128, 65536};
    CStringField fld_addr3{0, "", 128, 65536};
};
