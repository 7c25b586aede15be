#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// NU(S2): the spouse's unused territorial amounts less the spouse's adjusted taxable income;
// the result goes, prorated, to NU428 line 58640. The manager fills it at stage 4, the spouse
// exchange after it, and calls Calculate01 at stage 5.
class TaxData_NU_Sch2 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_NU_Sch2();
    ~TaxData_NU_Sch2() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    // Fields, in registration order
    CFloatField fld_5900{true, 0.0, 59000, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_bclaimageamount_notused{0, 0};
    CBoolField fld_overwrite_5902{0, 0};
    CFloatField fld_1{true, 0.0, 59020, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_2{true, 0.0, 59050, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_3{true, 0.0, 59070, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_4{true, 0.0, 59090, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5{false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_SpF26000{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_SpTaxInc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_SpF58040{0.0, 0};
    CFloatField fld_SpLine24{0.0, 0};
    CFloatField fld_SpF58560{0.0, 0};
    CFloatField fld_b4F59120{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_59120{false, 0.0, 59120, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_result{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Plain members the manager loads before each calculation; never stored.
    bool canClaim = false;
    double spouseNetIncForCredit = 0.0;
    bool isSpouseAgeNotUnder65 = false;
    bool isSpouseAgeNotUnder18 = false;
    double spouseAgeAmount = 0.0;
};
