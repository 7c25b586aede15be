#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Federal Schedule 12 of one person: home accessibility expenses of up to fourteen receipts,
// limited to 20,000 less what other individuals claim for the same dwelling; the result goes
// to line 31285 of the return.
//
// The registered fields below are the return-file record in registration order: five
// fields per receipt row, then the four lines.
class TaxData_Sch12_2016 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch12_2016();
    ~TaxData_Sch12_2016() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1, 2 and 4 from the receipts; returns 0.
    int Calculate01();

    static constexpr int kRows = 14;
    static constexpr double kAnnualLimit = 20000.0;

    CDateField fld_date_1;  // row 1: date of the sale, slip or contract
    CStringField fld_SupplierName_1;  // row 1: supplier or contractor name
    CStringField fld_GSTNumber_1;  // row 1: supplier's GST/HST number
    CStringField fld_Desc_1;  // row 1: description
    CFloatField fld_Amount_1;  // row 1: amount paid, tax included
    CDateField fld_date_2;  // row 2: date of the sale, slip or contract
    CStringField fld_SupplierName_2;  // row 2: supplier or contractor name
    CStringField fld_GSTNumber_2;  // row 2: supplier's GST/HST number
    CStringField fld_Desc_2;  // row 2: description
    CFloatField fld_Amount_2;  // row 2: amount paid, tax included
    CDateField fld_date_3;  // row 3: date of the sale, slip or contract
    CStringField fld_SupplierName_3;  // row 3: supplier or contractor name
    CStringField fld_GSTNumber_3;  // row 3: supplier's GST/HST number
    CStringField fld_Desc_3;  // row 3: description
    CFloatField fld_Amount_3;  // row 3: amount paid, tax included
    CDateField fld_date_4;  // row 4: date of the sale, slip or contract
    CStringField fld_SupplierName_4;  // row 4: supplier or contractor name
    CStringField fld_GSTNumber_4;  // row 4: supplier's GST/HST number
    CStringField fld_Desc_4;  // row 4: description
    CFloatField fld_Amount_4;  // row 4: amount paid, tax included
    CDateField fld_date_5;  // row 5: date of the sale, slip or contract
    CStringField fld_SupplierName_5;  // row 5: supplier or contractor name
    CStringField fld_GSTNumber_5;  // row 5: supplier's GST/HST number
    CStringField fld_Desc_5;  // row 5: description
    CFloatField fld_Amount_5;  // row 5: amount paid, tax included
    CDateField fld_date_6;  // row 6: date of the sale, slip or contract
    CStringField fld_SupplierName_6;  // row 6: supplier or contractor name
    CStringField fld_GSTNumber_6;  // row 6: supplier's GST/HST number
    CStringField fld_Desc_6;  // row 6: description
    CFloatField fld_Amount_6;  // row 6: amount paid, tax included
    CDateField fld_date_7;  // row 7: date of the sale, slip or contract
    CStringField fld_SupplierName_7;  // row 7: supplier or contractor name
    CStringField fld_GSTNumber_7;  // row 7: supplier's GST/HST number
    CStringField fld_Desc_7;  // row 7: description
    CFloatField fld_Amount_7;  // row 7: amount paid, tax included
    CDateField fld_date_8;  // row 8: date of the sale, slip or contract
    CStringField fld_SupplierName_8;  // row 8: supplier or contractor name
    CStringField fld_GSTNumber_8;  // row 8: supplier's GST/HST number
    CStringField fld_Desc_8;  // row 8: description
    CFloatField fld_Amount_8;  // row 8: amount paid, tax included
    CDateField fld_date_9;  // row 9: date of the sale, slip or contract
    CStringField fld_SupplierName_9;  // row 9: supplier or contractor name
    CStringField fld_GSTNumber_9;  // row 9: supplier's GST/HST number
    CStringField fld_Desc_9;  // row 9: description
    CFloatField fld_Amount_9;  // row 9: amount paid, tax included
    CDateField fld_date_10;  // row 10: date of the sale, slip or contract
    CStringField fld_SupplierName_10;  // row 10: supplier or contractor name
    CStringField fld_GSTNumber_10;  // row 10: supplier's GST/HST number
    CStringField fld_Desc_10;  // row 10: description
    CFloatField fld_Amount_10;  // row 10: amount paid, tax included
    CDateField fld_date_11;  // row 11: date of the sale, slip or contract
    CStringField fld_SupplierName_11;  // row 11: supplier or contractor name
    CStringField fld_GSTNumber_11;  // row 11: supplier's GST/HST number
    CStringField fld_Desc_11;  // row 11: description
    CFloatField fld_Amount_11;  // row 11: amount paid, tax included
    CDateField fld_date_12;  // row 12: date of the sale, slip or contract
    CStringField fld_SupplierName_12;  // row 12: supplier or contractor name
    CStringField fld_GSTNumber_12;  // row 12: supplier's GST/HST number
    CStringField fld_Desc_12;  // row 12: description
    CFloatField fld_Amount_12;  // row 12: amount paid, tax included
    CDateField fld_date_13;  // row 13: date of the sale, slip or contract
    CStringField fld_SupplierName_13;  // row 13: supplier or contractor name
    CStringField fld_GSTNumber_13;  // row 13: supplier's GST/HST number
    CStringField fld_Desc_13;  // row 13: description
    CFloatField fld_Amount_13;  // row 13: amount paid, tax included
    CDateField fld_date_14;  // row 14: date of the sale, slip or contract
    CStringField fld_SupplierName_14;  // row 14: supplier or contractor name
    CStringField fld_GSTNumber_14;  // row 14: supplier's GST/HST number
    CStringField fld_Desc_14;  // row 14: description
    CFloatField fld_Amount_14;  // row 14: amount paid, tax included
    CFloatField fld_TotalAmount;  // line 1: Total eligible expenses: the sum of the fourteen amounts
    CFloatField fld_2;  // line 2: Lesser of line 1 and 20000
    CFloatField fld_3;  // line 3: Amount claimed on line 31285 by other qualifying or eligible individuals
    CFloatField fld_HAEAmount;  // line 4: Home accessibility expenses: line 2 - line 3, not below 0
};
