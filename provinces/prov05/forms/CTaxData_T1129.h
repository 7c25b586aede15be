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
    CStringField fld_expdetail_1{"", 40};
    CFloatField fld_expamt_1{0.0, 0};
    CStringField fld_expdetail_2{"", 40};
    CFloatField fld_expamt_2{0.0, 0};
    CStringField fld_expdetail_3{"", 40};
    CFloatField fld_expamt_3{0.0, 0};
    CStringField fld_expdetail_4{"", 40};
    CFloatField fld_expamt_4{0.0, 0};
    CStringField fld_expdetail_5{"", 40};
    CFloatField fld_expamt_5{0.0, 0};
    CStringField fld_expdetail_6{"", 40};
    CFloatField fld_expamt_6{0.0, 0};
    CStringField fld_expdetail_7{"", 40};
    CFloatField fld_expamt_7{0.0, 0};
    CStringField fld_expdetail_8{"", 40};
    CFloatField fld_expamt_8{0.0, 0};
    CStringField fld_expdetail_9{"", 40};
    CFloatField fld_expamt_9{0.0, 0};
    CStringField fld_expdetail_10{"", 40};
    CFloatField fld_expamt_10{0.0, 0};
    CStringField fld_expdetail_11{"", 40};
    CFloatField fld_expamt_11{0.0, 0};
    CStringField fld_expdetail_12{"", 40};
    CFloatField fld_expamt_12{0.0, 0};
    CStringField fld_expdetail_13{"", 40};
    CFloatField fld_expamt_13{0.0, 0};
    CStringField fld_expdetail_14{"", 40};
    CFloatField fld_expamt_14{0.0, 0};
    CStringField fld_expdetail_15{"", 40};
    CFloatField fld_expamt_15{0.0, 0};
    CStringField fld_expdetail_16{"", 40};
    CFloatField fld_expamt_16{0.0, 0};
    CFloatField fld_totalexp{0.0, 0};
    CFloatField fld_totalexpafterrate{0.0, 0};
    CFloatField fld_credit_from_partnership{0.0, 0};
    CFloatField fld_credit_from_trust{0.0, 0};
    CFloatField fld_line5{0.0, 0};
    CFloatField fld_totalcredit{0.0, 0};
};
