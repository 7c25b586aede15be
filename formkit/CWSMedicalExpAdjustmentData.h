#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CWSBaseData.h"

// Medical expenses of one other dependant: the expenses less the smaller of the cap and the
// rate times the dependant's net income.
class CWSMedicalExpAdjustmentData : public CWSBaseData {
public:
    CWSMedicalExpAdjustmentData(double cap, double rate, int option);
    int Calculate() override;
    double getResult() const { return fld_Allowable; }
    double cap() const { return m_cap; }
    double rate() const { return m_rate; }
    // The calling form's option number, as it was given.
    int option() const { return m_option; }

    CIntField fld_DepIndex;  // 1-based row, 0 none
    CFloatField fld_MedExp;
    CFloatField fld_DepNetIncome;
    CFloatField fld_Allowable;

private:
    double m_cap;
    double m_rate;
    int m_option;
};
