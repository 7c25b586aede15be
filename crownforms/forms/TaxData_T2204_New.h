#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T2204, an employee's overpayment of EI premiums: line 45000 and the premiums of line 31200.
class TaxData_T2204_New : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 23;

    TaxData_T2204_New();
    ~TaxData_T2204_New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    bool useCalcForQC() const { return m_bQuebecRate; }

    static constexpr double kMaxInsurableEarnings = 65700.0;
    static constexpr double kRate = 0.0164;
    static constexpr double kQuebecRate = 0.0131;

    // Inputs the driver writes before each calculation (not stored).
    double m_dInsurableEarnings = 0.0;
    double m_dPpipPremiums = 0.0;
    bool m_bQuebecEmployment = false;
    bool m_bAllEIExempt = false;
    bool m_bQuebecRate = false;

    // The record, in registration order.
    CFloatField fld_part2_1{0.0, 0};  // line 1: box 24 of the T4 slips (driver)
    CBoolField fld_SelfEarning_overwrite{0, 0};  // keep the entered line 2
    CFloatField fld_part2_OtherEarning{0.0, 0};  // line 2
    CFloatField fld_part2_TotalEarning{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 3
    CFloatField fld_part2_PremiumDeducted1{0.0, 0};  // line 4
    CFloatField fld_part2_Line10Sch13{0.0, 0};  // line 5: Schedule 13 premiums
    CFloatField fld_part2_TotalPremium{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 6
    CFloatField fld_Line3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_part2_7{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 7
    CFloatField fld_part2_8{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 8
    CFloatField fld_part2_PremiumDeducted{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 9
    CFloatField fld_Line1NonQC{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Line10{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 10
    CFloatField fld_Line1QC{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Line11{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 11
    CFloatField fld_part2_RequiredPremium{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 12
    CFloatField fld_part2_11{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 13
    CFloatField fld_Line14{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 14
    CFloatField fld_part2_12{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 15: overpayment, for line 45000
    CFloatField fld_F31200{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 16
};
