#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"

// Ontario Schedule 11, the Ontario tuition amount: the unused amount of earlier years claimed
// up to the income left after the other credit amounts, the rest carried forward. The manager
// writes lines 7 and 8 and copies line 10 into ON428 line 58560.
class TaxData_ON_Sch11 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_ON_Sch11();
    ~TaxData_ON_Sch11() override;

    // Appends the form's pages in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // A prior-year schedule comes into the new year only with an amount to carry forward.
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    // Last year's carry-forward becomes this year's unused amount.
    void ChangeToNewYearData(bool keep) override;

    int Calculate01();

    // Fields, in registration order
    CFloatField fld_1;
    CFloatField fld_Line8ProvTax;
    CFloatField fld_7;
    CFloatField fld_8;
    CFloatField fld_9;
    CFloatField fld_10;
    CFloatField fld_14;
    CFloatField fld_15;
    CFloatField fld_16;
};
