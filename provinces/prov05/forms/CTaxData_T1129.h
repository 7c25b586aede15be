#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// T1129, the Newfoundland and Labrador research and development tax credit: 15 % of up to
// sixteen eligible expenditures plus the credits allocated from a partnership and a trust. Line
// 6 reaches NL479 line 8 through the manager; nothing of it is filed.
class CTaxData_T1129 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1129();
    ~CTaxData_T1129() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    double expenditureTotal() const;

    static constexpr double kRate = 0.15;

    // Fields, in registration order
    CStringField fld_year{"2025", 10};
    // Part 1, stored as fld_expdetail_1, fld_expamt_1, then row 2 ...
    struct Expenditure {
        CStringField detail{"", 40};
        CFloatField amount{0.0, 0};
    };
    static constexpr int kExpenditures = 16;
    Expenditure expenditures[kExpenditures];
    CFloatField fld_totalexp{0.0, 0};
    CFloatField fld_totalexpafterrate{0.0, 0};
    CFloatField fld_credit_from_partnership{0.0, 0};
    CFloatField fld_credit_from_trust{0.0, 0};
    CFloatField fld_line5{0.0, 0};
    CFloatField fld_totalcredit{0.0, 0};
};
