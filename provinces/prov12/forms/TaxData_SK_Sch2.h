#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// SK(S2): the unused part of the spouse's Saskatchewan amounts for dependent children, age,
// senior supplement, pension income and disability, less the spouse's adjusted taxable income.
// Line 13 goes to SK428 line 58640 through the manager, which fills the inputs first.
class TaxData_SK_Sch2 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_SK_Sch2();
    ~TaxData_SK_Sch2() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    static constexpr double kDisabilityCapAdult = 13986.0;
    static constexpr double kDisabilityCapMinor = 27972.0;

    // Fields, in registration order
    CFloatField fld_5901{true, 0.0, 59010, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_bclaimageamount_notused{0, 0};
    CBoolField fld_overwrite_5902{0, 0};
    CFloatField fld_5902{true, 0.0, 59020, false, FIELD_ATTR_NONE, 1, 65536};
    CBoolField fld_overwrite_5903{0, 0};
    CFloatField fld_5903{true, 0.0, 59030, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5905{true, 0.0, 59050, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5907{true, 0.0, 59070, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_7{false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_SpF26000{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_SpTaxInc{0.0, 0};
    CFloatField fld_SpF58040{0.0, 0};
    CFloatField fld_SpLine24{0.0, 0};
    CFloatField fld_SpF58560{0.0, 0};
    CFloatField fld_b4F59120{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_59120{false, 0.0, 59120, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_result{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Plain members the manager fills before each calculation.
    bool canClaim = false;
    double spouseNetIncForCredit = 0.0;
    bool isSpouseAgeNotUnder65 = false;
    bool isSpouseAgeNotUnder18 = false;
    double spouseAgeAmount = 0.0;
};
