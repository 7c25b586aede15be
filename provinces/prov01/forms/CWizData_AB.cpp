#include "CWizData_AB.h"
#include "AmountRules.h"
#include "FormkitTypes.h"

CWizData_AB::CWizData_AB() : CTaxData_Form(TAXWIZARD_Province) {}

CWizData_AB::~CWizData_AB() = default;

int CWizData_AB::Calculate02()
{
    amountrules::floorAtZero(wiz_6003);
    return 0;
}
