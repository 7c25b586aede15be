#include "CWizData_MB.h"
#include "AmountRules.h"
#include "FormkitTypes.h"

CWizData_MB::CWizData_MB()
    : CTaxData_Form(TAXWIZARD_Province), wiz_bClaimPersonCredit(0, 0), wiz_6095(0.0, 0), wiz_6097(0.0, 0),
      wiz_6099(0.0, 0), wiz_bClaimEduCredit(0, 0), wiz_61120(0.0, 0), wiz_61140(0.0, 0), wiz_60720(0.0, 0),
      wiz_60740(0.0, 0), wiz_60760(0.0, 0), wiz_61794(0.0, 0), wiz_60800(0.0, 0)
{
}

CWizData_MB::~CWizData_MB() = default;

int CWizData_MB::Calculate02()
{
    for (CFloatField* f : {&wiz_6095, &wiz_6097, &wiz_6099, &wiz_61120, &wiz_61140, &wiz_60720, &wiz_60740,
                           &wiz_60760, &wiz_61794, &wiz_60800})
        amountrules::floorAtZero(*f);
    return 0;
}
