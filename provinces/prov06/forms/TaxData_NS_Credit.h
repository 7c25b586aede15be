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
    // Columns A to F of a child, stored as fld_ChildName_1, fld_ElgblExp_1, fld_Assistance_1, fld_NetExp_1,
    // fld_ExpRptOthers_1, fld_AmtF_1, then child 2 ...
    struct Child {
        CStringField name{0, "", 80, 65536};
        CFloatField expenses{0.0, 0};
        CFloatField assistance{0.0, 0};
        CFloatField net{0.0, 0};
        CFloatField claimedByOthers{0.0, 0};
        CFloatField claim{0.0, 0};
    };
    static constexpr int kChildren = 6;
    Child children[kChildren];
    CFloatField fld_62410{false, 0.0, 62410, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_SportCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_TotalCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Plain members the manager sets before each calculation; never stored.
    bool isBankrupt = false;
    bool claimAllowed = true;  // line 62410 may be claimed (not for a person who left Canada in the year)
};
