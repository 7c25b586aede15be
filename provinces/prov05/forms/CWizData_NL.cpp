#include "CWizData_NL.h"
#include "AmountRules.h"
#include "FormkitTypes.h"

CWizData_NL::CWizData_NL() : CTaxData_Form(TAXWIZARD_Province) {}

CWizData_NL::~CWizData_NL() = default;

int CWizData_NL::Calculate02()
{
    amountrules::floorAtZero(wiz_6175);
    return 0;
}
