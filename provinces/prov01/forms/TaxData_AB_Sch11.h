#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// AB(S11): the unused Alberta tuition and education amounts carried from earlier years, the
// part the year's income allows (to AB428 line 58560) and the rest carried forward. The manager
// fills lines 2 and 3 before the calculation.
class TaxData_AB_Sch11 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_AB_Sch11();
    ~TaxData_AB_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    // Fields, in registration order
    CFloatField fld_1{0.0, 1};
    CFloatField fld_Line8ProvTax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_7{false, 0.0, 7, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_8{false, 0.0, 8, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_9{false, 0.0, 9, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_13{false, 0.0, 13, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_14{false, 0.0, 14, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_15{false, 0.0, 15, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_21{false, 0.0, 21, true, FIELD_ATTR_NONE, 0, 65536};
};
