#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T1A, the request for loss carryback: the year's income and losses by kind (copied from
// the return by the driver), the non-capital loss available, and the losses of each kind
// applied to the three previous years. Nothing of it flows back into the return.
//
// The 82 registered fields are the return-file record in registration order.
class TaxData_T1ANew : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(39);

    TaxData_T1ANew();
    ~TaxData_T1ANew() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Sections 2 to 6; always 0.
    int Calculate01();
    // An income and loss pair from one amount of the return: income when positive, else loss.
    static void setIncomeOrLoss(CFloatField& income, CFloatField& loss, double amount);

    // Section 1: identification.
    CStringField fld_fullname;
    CStringField fld_SIN;
    CStringField fld_address;
    CStringField fld_City;
    CIntField fld_Prov;
    CStringField fld_PostalCode;
    // Section 2: income and loss pairs.
    CFloatField fld_income_1, fld_loss_1;  // employment
    CFloatField fld_income_2, fld_loss_2;  // investment
    CFloatField fld_income_3, fld_loss_3;  // partnership (limited or non-active)
    CFloatField fld_income_4, fld_loss_4;  // rental
    CFloatField fld_income_5, fld_loss_5;  // business
    CFloatField fld_income_6, fld_loss_6;  // professional
    CFloatField fld_income_7, fld_loss_7;  // commission
    CFloatField fld_income_8, fld_loss_8;  // farming
    CFloatField fld_income_14300, fld_loss_14300;  // fishing
    CFloatField fld_income_12700;   // taxable capital gains
    CFloatField fld_loss_12701;     // capital gains reduction, entered
    CFloatField fld_income_14700;   // non-taxable income
    CFloatField fld_loss_25300;
    CFloatField fld_loss_25395;
    CFloatField fld_loss_25400;
    CFloatField fld_loss_14;        // business investment loss
    CFloatField fld_loss_fromF244;  // Canadian Forces and police deduction
    CFloatField fld_loss_16;        // security options deductions
    CFloatField fld_loss_17;        // other payments deduction
    CFloatField fld_loss_18;        // treaty-exempt income and line 25600 deductions
    CFloatField fld_income_other;
    CFloatField fld_TotalInc;       // A
    CFloatField fld_NonCapLoss;     // B
    CFloatField fld_NonCapLoss_1;   // C
    CFloatField fld_TotalInc_1;     // D
    CBoolField fld_a1_overwrite;    // E is the user's own
    CFloatField fld_a1;             // E
    CFloatField fld_c;              // F
    CFloatField fld_d;              // G
    CFloatField fld_h1;             // H: farming or fishing loss
    CFloatField fld_h2;             // I: farming or fishing income
    CFloatField fld_h;              // J
    CFloatField fld_e;              // K
    CFloatField fld_f;              // L: non-capital loss available
    CFloatField fld_6625, fld_6626, fld_6627;  // applied to 2022, 2023, 2024
    CFloatField fld_g;              // M
    CFloatField fld_NonCapLossEnd;
    // Section 3: farming or fishing loss.
    CFloatField fld_i;              // N
    CFloatField fld_6630, fld_6631, fld_6632;
    CFloatField fld_j;              // O
    CFloatField fld_j1;
    // Section 4: restricted farm loss.
    CFloatField fld_area5_1;        // P
    CFloatField fld_6648, fld_6649, fld_6650;
    CFloatField fld_area5_2;        // Q
    CFloatField fld_area5_3;
    // Section 5: net capital loss.
    CFloatField fld_CapLossAvail;   // R: from Schedule 3 line 19900
    CFloatField fld_66360, fld_66370, fld_66380;
    CFloatField fld_o;              // S
    CFloatField fld_CapLossFrwd;
    // Section 6: listed personal property loss.
    CFloatField fld_area4_1;        // T
    CFloatField fld_6642, fld_6643, fld_6644;
    CFloatField fld_area4_2;        // U
    CFloatField fld_area4_3;
    // Certification.
    CStringField fld_FirstName;
    CStringField fld_LastName;
    CStringField fld_phone;
    CDateField fld_6655;
};
