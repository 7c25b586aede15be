#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// YT432, the Yukon First Nations tax of a person who lived on the settlement land of a
// self-governing Yukon First Nation: the federal abatement (line 3, to line 44100), the Yukon
// First Nations income tax credit (line 6, to YT428 line 75) and their sum (line 7, to line
// 43200). The manager sets the settlement flag, the rate and lines 1 and 4.
class TaxData_YT_NewC1 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_YT_NewC1();
    ~TaxData_YT_NewC1() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateAbatement();
    int CalculateCredit();
    int CalculateTotal();
    double getFederalShareAbatement() const;
    bool isResident() const { return getMainTaxProvince() == PROV_YT; }

    static constexpr double kCreditRate = 0.95;

    // Fields, in registration order
    CFloatField fld_F429Sch1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_441{false, 0.0, 441, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_line74_YT428{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_toF63860{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_432{false, 0.0, 432, true, FIELD_ATTR_NONE, 0, 65536};

    // Plain members the manager sets before each calculation; never stored.
    bool m_onSettlementLand = false;
    double m_abatementRate = 0.0;
    double m_federalShare = 0.0;  // the Yukon share of the return's line 42900
};
