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

    static constexpr int kRows = 24;
    static constexpr double kCap = 5000.0;
    static constexpr double kCapSenior = 6000.0;
    static constexpr double kBase = 1000.0;

    // One receipt, stored as fld_date_N, fld_SupplierName_N, fld_GSTNumber_N, fld_Desc_N and
    // fld_Amount_N for row N from 1.
    struct Receipt {
        CDateField date{0, FIELD_ATTR_NONE};
        CStringField supplierName{"", 40};
        CStringField gstNumber{"", 20};
        CStringField description{"", 80};
        CFloatField amount{0.0, 0};
    };
    Receipt& receipt(int row) { return m_receipts[row - 1]; }  // row from 1 to kRows

    CFloatField fld_TotalAmount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_3{false, 0.0, 3, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_4{0.0, 4};
    CFloatField fld_RenoExpense{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_AddrSameAsT1{0, 0};
    CStringField fld_addr1{"", 128}, fld_addr2{"", 128}, fld_addr3{"", 128};

    // The person's age in the year (-1 without a birth date), set by the manager.
    int taxpayerAge = 0;

private:
    Receipt m_receipts[kRows];
};
