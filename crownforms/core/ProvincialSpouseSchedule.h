#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// A provincial Schedule 2 (amounts transferred from the spouse) laid out as Newfoundland and
// Labrador's and New Brunswick's: the spouse's age, pension, disability and designated tuition
// amounts (lines 1 to 4) less the spouse's adjusted taxable income (line 11) give the amount
// transferred (line 12) that the manager puts on the tax form's line 58640. The manager fills
// the spouse's lines and the plain members before Calculate01.
//
// The fields' names, kinds and order are part of the return-file format.
class ProvincialSpouseSchedule : public CTaxData_Form {
    Q_OBJECT
public:
    ~ProvincialSpouseSchedule() override;

    int Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();

    // Fields, in registration order (the first only where the province keeps it)
    CBoolField fld_bclaimageamount_notused{0, 0};
    CBoolField fld_overwrite_5902{0, 0};
    CFloatField fld_1{true, 0.0, 59020, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_2{true, 0.0, 59050, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_3{true, 0.0, 59070, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_4{true, 0.0, 59090, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_5{false, 0.0, 5, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_SpF26000{0.0, 0};
    CFloatField fld_SpTaxInc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_SpF58040{0.0, 0};
    CFloatField fld_SpLine24{0.0, 0};
    CFloatField fld_SpF58560{0.0, 0};
    CFloatField fld_b4F59120{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_59120{false, 0.0, 59120, true, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_result{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Plain members the manager fills before each calculation; never stored.
    bool canClaim = false;
    double spouseNetIncForCredit = 0.0;
    bool isSpouseAgeNotUnder65 = false;
    bool isSpouseAgeNotUnder18 = false;
    double spouseAgeAmount = 0.0;

protected:
    // The province's own limits of lines 2 and 3 (the disability amount of a spouse under 18
    // includes the supplement). keepsAgeClaimBox: the record starts with a box no calculation reads.
    ProvincialSpouseSchedule(ENUMTYPE_FORM formId, int province, double pensionCap, double disabilityCap,
                             double disabilityCapMinor, bool keepsAgeClaimBox);

private:
    int m_province;
    double m_pensionCap, m_disabilityCap, m_disabilityCapMinor;
};
