#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// NB(S11): the New Brunswick tuition amount of the year (from the federal Schedule 11, no
// amount by months), the unused amounts carried forward, the part claimed (line 10, to NB428
// line 58560), the part transferred (line 17) and the part carried forward (line 18). The manager
// fills lines 2, 4 and 5 before Calculate01.
class TaxData_NB_Sch11 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_NB_Sch11();
    ~TaxData_NB_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    static constexpr double kTransferMaximum = 5000.0;

    // Fields, in registration order
    CFloatField fld_1{0.0, 1};
    CFloatField fld_59140{true, 0.0, 59140, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_TotalTuition{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Line8ProvTax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AdjTaxInc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_MiscCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AfterMiscCredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_UnusedAmtForYear{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_CreditUnapplied{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AmtForYear{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_58560{false, 0.0, 58560, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_TotalTuition_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_58560_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_TuitionUnused{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_59140UnderMax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_AmtForYear_1{0.0, 0};
    CFloatField fld_MaxTransfer{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_59200{true, 0.0, 59200, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_CarryOver{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
