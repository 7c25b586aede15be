#include "CWSMedicalExpAdjustmentData.h"

CWSMedicalExpAdjustmentData::CWSMedicalExpAdjustmentData(double cap, double rate, int option)
    : fld_DepIndex(0, 0, FIELD_ATTR_NONE), fld_MedExp(0.0, 0), fld_DepNetIncome(0.0, 0),
      fld_Allowable(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion), m_cap(cap), m_rate(rate),
      m_option(option)
{
    addField(fld_DepIndex, "fld_DepIndex");
    addField(fld_MedExp, "fld_MedExp");
    addField(fld_DepNetIncome, "fld_DepNetIncome");
    addField(fld_Allowable, "fld_Allowable");
}

int CWSMedicalExpAdjustmentData::Calculate()
{
    keepAtLeastZero(fld_MedExp);
    double floorAmount = fld_DepNetIncome * m_rate;
    if (floorAmount < 0.0)
        floorAmount = 0.0;
    if (floorAmount > m_cap)
        floorAmount = m_cap;
    double r = fld_MedExp - floorAmount;
    fld_Allowable = r > 0.0 ? r : 0.0;
    return 0;
}
