#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// ON-BEN, the Ontario trillium benefit application: the OEPTC, NOEC and OSHPTG applications,
// the delayed payment choice, involuntary separation, up to four residences with the amounts
// paid, and the adjusted family net income that the benefit estimates use. The manager loads
// the income lines and the three plain members, then calls Calculate01.
class TaxData_ON_BEN : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_ON_BEN();
    ~TaxData_ON_BEN() override;

    // Appends the form's pages in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    static constexpr int kResidences = 4;

    // Fields, in registration order
    CBoolField fld_OEPTC_apply;
    CBoolField fld_NOEC_apply;
    CBoolField fld_bNorthernON;
    CBoolField fld_6109;
    CBoolField fld_6113;
    CFloatField fld_ExpectedOSHPTG;
    CFloatField fld_t1_236;
    CFloatField fld_t1_213;
    CFloatField fld_after_t1_213;
    CFloatField fld_UCCB;
    CFloatField fld_after_UCCB;
    CFloatField fld_spouse_t1_236;
    CFloatField fld_spouse_t1_213;
    CFloatField fld_spouse_after_t1_213;
    CFloatField fld_spouse_UCCB;
    CFloatField fld_spouse_after_UCCB;
    CFloatField fld_adjusted_family_income;
    CBoolField fld_6108;
    CStringField fld_AddrF6108;
    CStringField fld_addr_1;
    CStringField fld_postcode_1;
    CFloatField fld_month_1;
    CFloatField fld_proptax_1;
    CBoolField fld_isPropTax_1;
    CBoolField fld_isLongTermCareHome_1;
    CStringField fld_landlord_1;
    CStringField fld_addr_2;
    CStringField fld_postcode_2;
    CFloatField fld_month_2;
    CFloatField fld_proptax_2;
    CBoolField fld_isPropTax_2;
    CBoolField fld_isLongTermCareHome_2;
    CStringField fld_landlord_2;
    CStringField fld_addr_3;
    CStringField fld_postcode_3;
    CFloatField fld_month_3;
    CFloatField fld_proptax_3;
    CBoolField fld_isPropTax_3;
    CBoolField fld_isLongTermCareHome_3;
    CStringField fld_landlord_3;
    CStringField fld_addr_4;
    CStringField fld_postcode_4;
    CFloatField fld_month_4;
    CFloatField fld_proptax_4;
    CBoolField fld_isPropTax_4;
    CBoolField fld_isLongTermCareHome_4;
    CStringField fld_landlord_4;
    CFloatField fld_6110;
    CFloatField fld_6112;
    CBoolField fld_bStudent;
    CFloatField fld_6121;
    CFloatField fld_6123;

    // Set by the manager before each calculation; not stored.
    bool m_bHasSpouse = false;
    bool m_bMaritalChange = false;
    bool m_bSpouseNonResident = false;

private:
    struct Residence {
        CFloatField& months;
        CFloatField& amountPaid;
        CBoolField& isPropertyTax;
        CBoolField& isLongTermCare;
    };
    Residence residence(int row);
};
