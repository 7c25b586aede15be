#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// NT479, the Northwest Territories cost-of-living credits: the credit on adjusted net income
// (line 62460), the supplements of the person and the spouse (lines 62470 to 62490) and their
// total (line 62510, to line 47900). The manager fills lines 23600, 25000 and 62450 and the
// plain members and calls CalculateCostOfLivingCredits at stage 5.
class TaxData_NT_Credit : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_NT_Credit();
    ~TaxData_NT_Credit() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateCostOfLivingCredits();
    bool isResident() const { return getMainTaxProvince() == PROV_NT; }

    static constexpr double kCreditMaximum = 942.0;
    static constexpr double kSupplement = 350.0;

    // Fields, in registration order
    CFloatField fld_fromline236{0.0, 0};
    CFloatField fld_fromline250{0.0, 0};
    CFloatField fld_temp_3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6054{true, 0.0, 62450, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_adjust_netinc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AdjInc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_IncThld6250{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_MgnInc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Rate6250{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_MgnAmount{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Base6250{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Amt6250{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_62460{true, 0.0, 62460, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_bClaimCostLivingSupplement{0, 0};
    CFloatField fld_basic_supplement{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6247{true, 0.0, 62470, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_6247_after{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp_10{0.0, 0};
    CFloatField fld_6248{true, 0.0, 62480, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_temp_12{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_62490{false, 0.0, 62490, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_62510{false, 0.0, 62510, true, FIELD_ATTR_NONE, 1, 65536};

    // Plain members the manager loads before each calculation; never stored.
    double m_line25600Limit = 0.0;
    bool hasSpouse = false;
    bool isBankrupt = false;
};
