#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// BC479, the British Columbia credits of one person: the sales tax, home renovation, venture
// capital, mining exploration, clean buildings, training and shipbuilding credits and the
// renter's credit. The manager fills the income lines and the amounts of the feeding forms.
class TaxData_BC_Credit : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_BC_Credit();
    ~TaxData_BC_Credit() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The credits, from the lines the manager filled; returns 0.
    int Calculate01();

    bool isResidentInBC() const { return getMainTaxProvince() == PROV_BC; }

    static constexpr double kRenterIncomeBase = 64764.0;

    // Fields, in registration order
    CFloatField fld_t1_236_after_F5230;
    CFloatField fld_t1_213;
    CFloatField fld_after_t1_213;
    CFloatField fld_UCCB;
    CFloatField fld_after_UCCB;
    CFloatField fld_spouse_t1_236_after_F5230;
    CFloatField fld_spouse_t1_213;
    CFloatField fld_spouse_after_t1_213;
    CFloatField fld_spouse_UCCB;
    CFloatField fld_spouse_after_UCCB;
    CFloatField fld_adjusted_family_inc;
    CFloatField fld_after_adjusted_family_inc;
    CFloatField fld_inc_forsalecredit;
    CBoolField fld_bClaimSaleTaxCredit;
    CFloatField fld_6033;
    CFloatField fld_6035;
    CBoolField fld_bCannotClaimSpouseCredit;
    CBoolField fld_bSpouseNonResident;
    CFloatField fld_after_6035;
    CFloatField fld_inc_forsalecredit_1;
    CFloatField fld_b4_salestc;
    CFloatField fld_saletc;
    CBoolField fld_6089;
    CFloatField fld_6048;
    CFloatField fld_6048_credit;
    CFloatField fld_Line15;
    CFloatField fld_Line15_1;
    CFloatField fld_UnusedVC;
    CFloatField fld_60489;
    CStringField fld_60488;
    CFloatField fld_after_F60488;
    CFloatField fld_60490;
    CStringField fld_60491;
    CFloatField fld_60495;
    CStringField fld_60496;
    CFloatField fld_vc_credit;
    CFloatField fld_6051;
    CFloatField fld_6053;
    CFloatField fld_60545;
    CFloatField fld_60546;
    CFloatField fld_after_F60546;
    CFloatField fld_6055;
    CFloatField fld_6056;
    CFloatField fld_60570;
    CFloatField fld_AfterF60570;
    CFloatField fld_Temp32;
    CFloatField fld_Temp32_1;
    CStringField fld_RentAddr_1;
    CFloatField fld_RentAmt_1;
    CFloatField fld_RentMonth_1;
    CStringField fld_Landlord_1;
    CStringField fld_RentAddr_2;
    CFloatField fld_RentAmt_2;
    CFloatField fld_RentMonth_2;
    CStringField fld_Landlord_2;
    CStringField fld_RentAddr_3;
    CFloatField fld_RentAmt_3;
    CFloatField fld_RentMonth_3;
    CStringField fld_Landlord_3;
    CFloatField fld_60575;
    CFloatField fld_AdjFamnetInc;
    CFloatField fld_AfterBase;
    CFloatField fld_BeforeF60576;
    CFloatField fld_60576;
    CFloatField fld_bc_credit;

    // Plain members the manager loads before each calculation; never stored.
    bool m_bHasSpouse = false;
    int m_age = -1;  // 2025 less the birth year; -1 without a birth date
    bool m_bDeceased = false;
    bool m_bBankrupt = false;
};
