#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// MB428-A, the Manitoba family tax benefit: fixed amounts for the person, the spouse and the
// dependants, prorated by the part of the year the return covers, less 9 % of net income. Line
// 12 goes to MB428 line 61470. The manager fills the net income and the plain members.
class TaxData_MB_428A : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_MB_428A();
    ~TaxData_MB_428A() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Lines 1 to 12; returns 0.
    int Calculate01();

    static constexpr double kBasicAmount = 2065.0;
    static constexpr double kDisabilityAmount = 2752.0;
    static constexpr double kIncomeRate = 0.09;

    // Fields, in registration order
    CFloatField fld_basic_reduction;
    CFloatField fld_spouse_reduction;
    CFloatField fld_dep_reduction;
    CFloatField fld_age_reduction;
    CFloatField fld_60700;
    CFloatField fld_60710;
    CFloatField fld_60720;
    CFloatField fld_60720_credit;
    CBoolField fld_60740_overwrite;
    CFloatField fld_60740;
    CFloatField fld_60740_credit;
    CBoolField fld_60760_overwrite;
    CFloatField fld_60760;
    CFloatField fld_60760_credit;
    CFloatField fld_beforeline236;
    CFloatField fld_t1_236;
    CFloatField fld_b4_familyreduction;
    CFloatField fld_familyreduction;
    CStringField fld_childname_1;
    CStringField fld_relation_1;
    CDateField fld_date_1;
    CStringField fld_sin_1;
    CStringField fld_childname_2;
    CStringField fld_relation_2;
    CDateField fld_date_2;
    CStringField fld_sin_2;
    CStringField fld_childname_3;
    CStringField fld_relation_3;
    CDateField fld_date_3;
    CStringField fld_sin_3;
    CStringField fld_childname_4;
    CStringField fld_relation_4;
    CDateField fld_date_4;
    CStringField fld_sin_4;
    CStringField fld_childname_5;
    CStringField fld_relation_5;
    CDateField fld_date_5;
    CStringField fld_sin_5;

    // Plain members the manager loads before each calculation; never stored.
    bool m_bHigherIncome = false;
    bool m_bDisabilityClaimed = false;
    bool m_bHasSpouse = false;
    bool m_bAge65 = false;
    bool m_bSpouseAgeAmt = false;
    bool m_bSpouseDisabilityAmt = false;
    int m_nInfirmDeps = 0;
    int m_nChildren = 0;
    double m_spouseAmount = 0.0;
    double m_depAmount = 0.0;
    double m_daysBankrupt = 365.0;
    double m_daysInYear = 365.0;
};
