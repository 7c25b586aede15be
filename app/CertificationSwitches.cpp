#include "CertificationSwitches.h"

bool CertificationSwitches::Netfile = true;
bool CertificationSwitches::ReFile = false;
bool CertificationSwitches::Pad = true;
bool CertificationSwitches::T1135 = true;
bool CertificationSwitches::AutoFill = true;

void CertificationSwitches::EnableAll()
{
    Netfile = ReFile = Pad = T1135 = AutoFill = true;
}

void CertificationSwitches::Reset()
{
    Netfile = true;
    ReFile = false;
    Pad = true;
    T1135 = true;
    AutoFill = true;
}
