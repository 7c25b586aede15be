#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// NS479, the Nova Scotia credits: the volunteer firefighters and ground search and rescue credit
// (500 with its box) and the children's sports and arts credit (8.79 % of up to 500 of eligible
// expenses for each of six children). The total goes to line 47900.
class TaxData_NS_Credit : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_NS_Credit();
    ~TaxData_NS_Credit() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    static constexpr double kVolunteerCredit = 500.0;
    static constexpr double kChildMaximum = 500.0;
    static constexpr double kRate = 0.0879;

    // Fields, in registration order: the volunteer box and line, six rows of a child, the lines.
    CBoolField fld_ws_b62400{0, 0};
    CFloatField fld_62400{false, 0.0, 62400, true, FIELD_ATTR_NONE, 0, 65536};
    CStringField fld_ChildName_1{0, "", 80, 65536};
    CFloatField fld_ElgblExp_1{0.0, 0};
    CFloatField fld_Assistance_1{0.0, 0};
    CFloatField fld_NetExp_1{0.0, 0};
    CFloatField fld_ExpRptOthers_1{0.0, 0};
    CFloatField fld_AmtF_1{0.0, 0};
    CStringField fld_ChildName_2{0, "", 80, 65536};
    CFloatField fld_ElgblExp_2{0.0, 0};
    CFloatField fld_Assistance_2{0.0, 0};
    CFloatField fld_NetExp_2{0.0, 0};
    CFloatField fld_ExpRptOthers_2{0.0, 0};
    CFloatField fld_AmtF_2{0.0, 0};
    CStringField fld_ChildName_3{0, "", 80, 65536};
    CFloatField fld_ElgblExp_3{0.0, 0};
    CFloatField fld_Assistance_3{0.0, 0};
    CFloatField fld_NetExp_3{0.0, 0};
    CFloatField fld_ExpRptOthers_3{0.0, 0};
    CFloatField fld_AmtF_3{0.0, 0};
    CStringField fld_ChildName_4{0, "", 80, 65536};
    CFloatField fld_ElgblExp_4{0.0, 0};
    CFloatField fld_Assistance_4{0.0, 0};
    CFloatField fld_NetExp_4{0.0, 0};
    CFloatField fld_ExpRptOthers_4{0.0, 0};
    CFloatField fld_AmtF_4{0.0, 0};
    CStringField fld_ChildName_5{0, "", 80, 65536};
    CFloatField fld_ElgblExp_5{0.0, 0};
    CFloatField fld_Assistance_5{0.0, 0};
    CFloatField fld_NetExp_5{0.0, 0};
    CFloatField fld_ExpRptOthers_5{0.0, 0};
    CFloatField fld_AmtF_5{0.0, 0};
    CStringField fld_ChildName_6{0, "", 80, 65536};
    CFloatField fld_ElgblExp_6{0.0, 0};
    CFloatField fld_Assistance_6{0.0, 0};
    CFloatField fld_NetExp_6{0.0, 0};
    CFloatField fld_ExpRptOthers_6{0.0, 0};
    CFloatField fld_AmtF_6{0.0, 0};
    CFloatField fld_62410{false, 0.0, 62410, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_SportCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_TotalCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Plain members the manager sets before each calculation; never stored.
    bool isBankrupt = false;
    bool claimAllowed = true;  // line 62410 may be claimed (not for a person who left Canada in the year)
};
