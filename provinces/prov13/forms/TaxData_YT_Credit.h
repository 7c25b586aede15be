#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CTaxData_Form.h"
#include <list>

// YT479, the Yukon credits: the children's fitness credit, the research and development credit
// of T1232, the two business carbon price rebates of Schedule 14 and the fertility and
// surrogacy credit; line 6 goes to line 47900. The manager calls CalculateFitnessCredit, sets
// lines 2 to 4 and calls CalculateTotals at stage 5.
class TaxData_YT_Credit : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_YT_Credit();
    ~TaxData_YT_Credit() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateFitnessCredit();
    int CalculateTotals();
    bool isResident() const { return getMainTaxProvince() == PROV_YT; }

    // Fields, in registration order
    CFloatField fld_63800{true, 0.0, 63800, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_63800_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_63840{true, 0.0, 63840, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_63855{true, 0.0, 63855, false, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_63856{true, 0.0, 63856, false, FIELD_ATTR_NONE, 3, 65536};
    CIntField fld_63857{63857, -1, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_61268{true, 0.0, 61268, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_61268_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_YT_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
};
