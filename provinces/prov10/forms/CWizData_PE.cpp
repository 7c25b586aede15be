#include "CWizData_PE.h"
#include "AmountRules.h"
#include "FormkitTypes.h"

CWizData_PE::CWizData_PE() : CTaxData_Form(TAXWIZARD_Province) {}

CWizData_PE::~CWizData_PE() = default;

int CWizData_PE::Calculate02()
{
    for (CFloatField* f : {&m_line63360, &m_line60999, &m_line63420})
        amountrules::floorAtZero(*f);
    return 0;
}
