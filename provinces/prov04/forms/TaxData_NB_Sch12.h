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
    // The receipts, stored as fld_date_1, fld_SupplierName_1, fld_GSTNumber_1, fld_Desc_1, fld_Amount_1, then row 2 ...
    struct Receipt {
        CDateField date{0, FIELD_ATTR_NONE};
        CStringField supplier{0, "", 40, 65536};
        CStringField gstNumber{0, "", 20, 65536};
        CStringField description{0, "", 80, 65536};
        CFloatField amount{0.0, 0};
    };
    static constexpr int kReceipts = 17;
    Receipt receipts[kReceipts];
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
