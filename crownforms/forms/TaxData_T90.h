#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T90, income exempt under the Indian Act: exempt working income (10000), other exempt
// income and net exempt income (10026). It raises the Canada workers benefit figures only.
class TaxData_T90 : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kFormId = 171;

    TaxData_T90();
    ~TaxData_T90() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    int Calculate01();

    // Held while the slips show exempt income: the form may not be removed then. Set by the
    // driver at every calculation (not stored).
    bool isMandatory() const { return m_bMandatory; }
    void setMandatory(bool mandatory) { m_bMandatory = mandatory; }

    // Exempt EI and similar benefits of the slips, written by the driver (not stored).
    double m_dExemptEIBenefits = 0.0;

private:
    bool m_bMandatory = false;

public:

    // The record, in registration order.
    CFloatField fld_Box71T4{0.0, 0};  // line 1: box 71 of the T4 slips (driver)
    CFloatField fld_OtherEmpInc{0.0, 0};  // line 2
    CFloatField fld_NetSelfInc{0.0, 0};  // line 3
    CFloatField fld_10000{false, 0.0, 10000, true, FIELD_ATTR_NONE, 1, 65536};  // line 4 (10000)
    CFloatField fld_PensionBenefits{0.0, 0};  // line 5 (driver)
    CFloatField fld_RRSP_RRIF{0.0, 0};  // line 6
    CFloatField fld_CVD19{0.0, 0};  // line 7
    CFloatField fld_OtherPension{0.0, 0};  // line 8
    CBoolField fld_7_overwrite{0, 0};  // overwrite line 9
    CFloatField fld_EIBenefit{0.0, 0};  // line 9
    CFloatField fld_10019{true, 0.0, 10019, false, FIELD_ATTR_NONE, 1, 65536};  // (10019)
    CFloatField fld_Interest{0.0, 0};  // line 10
    CFloatField fld_Rental{0.0, 0};  // line 11
    CFloatField fld_SocialAssist{0.0, 0};  // line 12
    CFloatField fld_OtherExemptInc{0.0, 0};  // line 13
    CFloatField fld_SubTotal{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 14
    CFloatField fld_Rental_losses{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 15
    CFloatField fld_line15{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 16
    CFloatField fld_NetSelfLoss{0.0, 0};  // line 17
    CFloatField fld_TotalExemptIncome{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};  // line 18
    CFloatField fld_Deduction{0.0, 0};  // line 19
    CFloatField fld_10026{false, 0.0, 10026, true, FIELD_ATTR_NONE, 1, 65536};  // line 20 (10026)
};
