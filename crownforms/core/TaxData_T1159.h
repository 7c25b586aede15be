#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "STRUCT_TAX_STAIRS_JURISDICTION.h"

// The section 216 return (form id 161) of a non-resident taxed on net Canadian rental
// income and timber royalties; for such a person it takes the place of the T1 return form.
// The calculation driver totals the rental statements into it and calls Calculate01.
//
// The registered fields are public members declared in registration order; their names,
// kinds, order and versions are part of the return-file format.
class TaxData_T1159 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(161);
    static constexpr double kNonResidentSurtaxRate = 0.48;
    static constexpr int kTaxColumns = 5;

    TaxData_T1159();
    ~TaxData_T1159() override;

    // The federal brackets of this return, shared by every T1159 and filled once.
    static STRUCT_TAX_STAIRS_JURISDICTION m_taxStairs;
    static void initTaxStairs();

    // The two pages of the return.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Calculate01();
    // Tax on taxable income, with the Part 1 column of the bracket that holds it.
    int CalcFedTaxRaw();
    int CalculateLine437ByWorkSheet();

    // Identity texts and amounts by the codes the person-level queries use; false (and the
    // argument untouched) for a code this return does not answer.
    bool getFedStringClaimed(int code, CString& text) const;
    bool getFedAmountClaimed(int line, double& amount) const;

    // Identification
    CStringField fld_FirstName;
    CStringField fld_LastName;
    CStringField fld_Addr;
    CStringField fld_AddrCareOf;
    CStringField fld_LargerPOBox;
    CStringField fld_Addr_RR;
    CStringField fld_LargerCity;
    CStringField fld_Province;
    CStringField fld_Phone;
    CStringField fld_ProvinceResidence;
    CStringField fld_PostCode;
    CStringField fld_Country;
    CStringField fld_SinNum;
    CDateField fld_DOB;
    CIntField fld_nLanguage;
    CDateField fld_DOD;

    // Income
    CBoolField fld_ws_overwrite_rental;
    CFloatField fld_ws_TotalInc_Rental;
    CFloatField fld_ws_NetInc_Rental;
    CFloatField fld_ws_TotalInc_Timber;
    CFloatField fld_ws_NetInc_Timber;
    CFloatField fld_TotalInc;
    CFloatField fld_NetInc;
    CFloatField fld_150;

    // Deductions and taxable income
    CFloatField fld_208;
    CFloatField fld_230;
    CFloatField fld_220;
    CStringField fld_232_specify;
    CFloatField fld_232;
    CFloatField fld_233;
    CFloatField fld_T1F260;

    // Tax on taxable income: the bracket that holds it
    CFloatField fld_fedtax_baseamt;
    CFloatField fld_after_baseamt;
    CFloatField fld_fedtax_rate;
    CFloatField fld_after_rate;
    CFloatField fld_fedtax_basetax;
    CFloatField fld_after_basetax;

    // Part 1, lines 8, 10, 12 and 14 in columns 1 to 5
    CFloatField fld_33_1;
    CFloatField fld_33_2;
    CFloatField fld_33_3;
    CFloatField fld_33_4;
    CFloatField fld_33_5;
    CFloatField fld_35_1;
    CFloatField fld_35_2;
    CFloatField fld_35_3;
    CFloatField fld_35_4;
    CFloatField fld_35_5;
    CFloatField fld_37_1;
    CFloatField fld_37_2;
    CFloatField fld_37_3;
    CFloatField fld_37_4;
    CFloatField fld_37_5;
    CFloatField fld_39_1;
    CFloatField fld_39_2;
    CFloatField fld_39_3;
    CFloatField fld_39_4;
    CFloatField fld_39_5;

    // Part 2: federal tax and surtax
    CFloatField fld_FedTax2;
    CFloatField fld_427;
    CFloatField fld_after_427;
    CFloatField fld_b4_FedTax;
    CFloatField fld_FedTax;
    CFloatField fld_435;

    // Credits, line 43700 worksheet, refund or balance owing
    CFloatField fld_437;
    CFloatField fld_ws_5349;
    CFloatField fld_ws_437_otherthan_quebec;
    CFloatField fld_ws_5350;
    CFloatField fld_ws437_T1032;
    CFloatField fld_ws437_other;
    CFloatField fld_476;
    CFloatField fld_482;
    CFloatField fld_483;
    CFloatField fld_484;
    CFloatField fld_485;
    CFloatField fld_486;

    // Preparer
    CIntField fld_49000;
    CStringField fld_profname;
    CStringField fld_profphone;

private:
    // Part 1 lines 8, 10, 12 and 14 of one column.
    struct TaxColumn {
        CFloatField* taxableIncome;
        CFloatField* overThreshold;
        CFloatField* atRate;
        CFloatField* tax;
    };
    TaxColumn m_columns[kTaxColumns];
};
