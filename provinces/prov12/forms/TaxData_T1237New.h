#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

class STRUCT_TAX_STAIRS_JURISDICTION;

// T1237: the Saskatchewan farm and small business capital gains tax credit. Step 1 finds the
// eligible taxable capital gains (half of the Schedule 3 and T2017 gains, limited by the taxable
// capital gains less other years' net capital losses, less the capital gains deduction) and the
// taxable income without them; Step 2 taxes that income through the Saskatchewan brackets, adds
// the eligible gains at the lowest rate, and the credit is what the SK428 tax on taxable income
// exceeds that adjusted tax by. The manager fills lines 1, 2, 7, 8, 11 and 26 and takes line 28
// to SK428 line 61499; only line 3 is typed.
class TaxData_T1237New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1237New();
    ~TaxData_T1237New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The brackets of line 14; the Saskatchewan manager's own table.
    static const STRUCT_TAX_STAIRS_JURISDICTION& brackets();

    static constexpr double kGainsRate = 0.5;    // line 5
    static constexpr double kLowestRate = 0.105; // line 23

    // Fields, in registration order (the names follow the form's older numbering)
    CFloatField fld_t1_260{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_FromSch3{0.0, 0};
    CFloatField fld_L15T2017{0.0, 0};
    CFloatField fld_B4Rate50{0.0, 0};
    CFloatField fld_6{false, 0.0, 6, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_t1_127{0.0, 0};
    CFloatField fld_t1_253{0.0, 0};
    CFloatField fld_13{false, 0.0, 13, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_14{false, 0.0, 14, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_t1_254{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_eligible{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_taxinc_ex_capgain{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_18{false, 0.0, 18, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_baseamt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_20{false, 0.0, 20, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_rate{0.0, 0};
    CFloatField fld_22{false, 0.0, 22, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_threshold{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_tax_ex_capgain{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_25{false, 0.0, 25, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_26{false, 0.0, 26, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_28{false, 0.0, 28, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_adjustedtax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_30{false, 0.0, 30, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_31{false, 0.0, 31, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_taxcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
