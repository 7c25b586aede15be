#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Ontario Schedule 2, the amounts transferred from the spouse or common-law partner: the
// spouse's age, pension income and disability amounts less the spouse's adjusted taxable
// income. fld_result, prorated by the manager, becomes ON428 line 58640.
class TaxData_ON_Sch2 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_ON_Sch2();
    ~TaxData_ON_Sch2() override;

    // Appends the form's pages in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Warning(std::list<CString>& messages) override;

    int Calculate01();

    static constexpr double kPensionMaximum = 1762.0;
    static constexpr double kDisabilityMaximum = 10298.0;
    static constexpr double kDisabilityMaximumUnder18 = 16305.0;

    // Fields, in registration order
    CBoolField fld_overwrite_5902;
    CFloatField fld_1;
    CFloatField fld_2;
    CFloatField fld_3;
    CFloatField fld_5;
    CFloatField fld_SpF26000;
    CFloatField fld_6;
    CFloatField fld_SpF58040;
    CFloatField fld_SpLine24;
    CFloatField fld_SpF58560;
    CFloatField fld_b4F59120;
    CFloatField fld_59120;
    CFloatField fld_result;

    // Set by the manager before each calculation; not stored.
    bool m_bCanClaim = false;
    double m_dSpouseNetIncome = 0.0;
    bool m_bSpouse65OrOver = false;
    bool m_bSpouse18OrOver = false;
    double m_dSpouseAgeAmount = 0.0;
};
