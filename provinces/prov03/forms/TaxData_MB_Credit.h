#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// MB479, the Manitoba credits of one person: family income, the personal tax credit, the
// education property tax credit, the renters tax credit, the seniors school tax rebate, the
// factor for assistance received and the other credits, down to line 81. The manager fills the
// income lines and the plain members, runs Calculate01, the four credit forms and then
// CalculateAfterCreditForms.
class TaxData_MB_Credit : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_MB_Credit();
    ~TaxData_MB_Credit() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 64; returns 0.
    int Calculate01();
    // Lines 65 to 81, once the credit forms have given their lines; returns 0.
    int CalculateAfterCreditForms();

    bool isResidentInMB() const { return getMainTaxProvince() == PROV_MB; }
    bool spouseCreditsApply() const;
    bool assistanceQuestionApplies() const;
    // The code filed for line 61255 when the fraction is the answer (option 2).
    int assistanceFractionCode() const;

    // Fields, in registration order
    CFloatField fld_t1_236;
    CFloatField fld_spouse_t1_236;
    CFloatField fld_t1_213;
    CFloatField fld_spouse_t1_213;
    CFloatField fld_after_t1_213;
    CFloatField fld_spouse_after_t1_213;
    CFloatField fld_UCCB;
    CFloatField fld_spouse_UCCB;
    CFloatField fld_after_UCCB;
    CFloatField fld_spouse_after_UCCB;
    CFloatField fld_adjusted_family_income;
    CStringField fld_6089;
    CBoolField fld_t1con_bF6089;
    CBoolField fld_bClaimPersonCredit;
    CFloatField fld_basic_credit;
    CFloatField fld_age_credit;
    CBoolField fld_ws_bSpouseNonResident;
    CFloatField fld_spouse_basic_credit;
    CBoolField fld_ws_bCantClaimSpouseCredit;
    CBoolField fld_bClaimSpouseAgeCredit;
    CFloatField fld_spouseage_basic_credit;
    CBoolField fld_bClaimSpouseDisabilityCredit;
    CFloatField fld_disability_spouse_credit;
    CFloatField fld_60900;
    CFloatField fld_dependant_credit;
    CFloatField fld_6095;
    CFloatField fld_60950_credit;
    CFloatField fld_6097;
    CFloatField fld_60970_credit;
    CFloatField fld_6099;
    CFloatField fld_60999_credit;
    CFloatField fld_61050;
    CFloatField fld_before_personal_credit_rate;
    CFloatField fld_before_personal_credit;
    CFloatField fld_personal_credit;
    CBoolField fld_bClaimEduCredit;
    CStringField fld_addr_1;
    CFloatField fld_days_1;
    CFloatField fld_SchoolTax_1;
    CStringField fld_matename_1;
    CStringField fld_city_1;
    CStringField fld_rollnumber_1;
    CStringField fld_addr_2;
    CFloatField fld_days_2;
    CFloatField fld_SchoolTax_2;
    CStringField fld_matename_2;
    CStringField fld_city_2;
    CStringField fld_rollnumber_2;
    CStringField fld_addr_3;
    CFloatField fld_days_3;
    CFloatField fld_SchoolTax_3;
    CStringField fld_matename_3;
    CStringField fld_city_3;
    CStringField fld_rollnumber_3;
    CStringField fld_addr_4;
    CFloatField fld_days_4;
    CFloatField fld_SchoolTax_4;
    CStringField fld_matename_4;
    CStringField fld_city_4;
    CStringField fld_rollnumber_4;
    CFloatField fld_61120;
    CFloatField fld_61140;
    CFloatField fld_61160;
    CFloatField fld_61163;
    CFloatField fld_61163_rate;
    CFloatField fld_after_61163;
    CFloatField fld_min_25_29;
    CFloatField fld_61140_1;
    CFloatField fld_edu_credit;
    CStringField fld_RentAddr_1;
    CFloatField fld_RentPaid_1;
    CFloatField fld_RentMonth_1;
    CStringField fld_RentMatename_1;
    CStringField fld_Landlord_1;
    CStringField fld_RentAddr_2;
    CFloatField fld_RentPaid_2;
    CFloatField fld_RentMonth_2;
    CStringField fld_RentMatename_2;
    CStringField fld_Landlord_2;
    CStringField fld_RentAddr_3;
    CFloatField fld_RentPaid_3;
    CFloatField fld_RentMonth_3;
    CStringField fld_RentMatename_3;
    CStringField fld_Landlord_3;
    CStringField fld_RentAddr_4;
    CFloatField fld_RentPaid_4;
    CFloatField fld_RentMonth_4;
    CStringField fld_RentMatename_4;
    CStringField fld_Landlord_4;
    CFloatField fld_b4_61165;
    CFloatField fld_61165;
    CFloatField fld_FromLine6;
    CFloatField fld_Amt37;
    CFloatField fld_Amt38;
    CFloatField fld_Amt40;
    CFloatField fld_Amt41;
    CFloatField fld_61167;
    CFloatField fld_Amt43;
    CFloatField fld_RenterTC;
    CFloatField fld_after_RenterTC;
    CFloatField fld_after_RenterTC_1;
    CFloatField fld_61170;
    CFloatField fld_Amt49;
    CFloatField fld_Amt50;
    CFloatField fld_FamIncome;
    CFloatField fld_AfterBaseAmt;
    CFloatField fld_B4SeniorSchTaxRebate;
    CFloatField fld_B4Line24Rate;
    CFloatField fld_Line24Rate;
    CFloatField fld_SeniorSchTaxRebate;
    CFloatField fld_After_SeniorSchTaxRebate;
    CFloatField fld_personal_credit_1;
    CFloatField fld_before_61255;
    CFloatField fld_61255;
    CFloatField fld_61255_forprint;
    CIntField fld_61255_option;
    CFloatField fld_61255_condensed;
    CFloatField fld_after_61255;
    CFloatField fld_b4_61260;
    CBoolField fld_b61260;
    CFloatField fld_61260;
    CFloatField fld_after_61260;
    CFloatField fld_61268;
    CFloatField fld_61268a;
    CFloatField fld_after_61268;
    CFloatField fld_6131;
    CFloatField fld_after_coop_credit;
    CFloatField fld_61340;
    CFloatField fld_b4_61380;
    CFloatField fld_61380;
    CFloatField fld_61390;
    CFloatField fld_after_6139;
    CFloatField fld_b4_6143;
    CFloatField fld_6143;
    CFloatField fld_after_6143;
    CFloatField fld_PrintIncome;
    CFloatField fld_6148;
    CFloatField fld_b4_6135;
    CFloatField fld_61484;
    CFloatField fld_b4_6137;
    CFloatField fld_61490;
    CFloatField fld_b4_61495;
    CFloatField fld_61495;
    CFloatField fld_61495_credit;
    CStringField fld_rhcitc_cert;
    CFloatField fld_61496;
    CFloatField fld_mb_credit;

    // Plain members the manager loads before each calculation; never stored.
    bool m_bHasSpouse = false;
    bool m_bWidowed = false;
    int m_age = 0;
    bool m_bAge65 = false;
    bool m_bSpouseAge65 = false;
    bool m_bClaimsEligibleDep = false;
    double m_daysBankrupt = 365.0;
    double m_daysInYear = 365.0;
    bool m_bSocialAssistance = false;
    bool m_bSpouseNoSocialAssistance = false;
};
