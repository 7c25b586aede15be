#pragma once
// The checks of a province's claims against the federal ones that every province manager
// makes alike; each appends its fixed message and returns the number of messages appended.
#include "CString.h"
#include <list>

class CProvincialTaxManager;
class TaxData_Sch11;
class TaxData_Sch2;

namespace provtax {

// Two amounts go in step when both or neither are claimed.
bool claimedApart(double federal, double provincial);

// The disability amount (federal line 31600 and the provincial line 58440) and the medical
// expenses (federal line 33099 and the provincial line 58689) claimed together.
int checkDisabilityInStep(std::list<CString>& messages, double federalDisability, double provincialDisability);
int checkMedicalInStep(std::list<CString>& messages, double federalMedical, double provincialMedical);

// Federal and provincial Schedule 2 held together, and their pension and disability lines
// claimed together.
int checkSchedule2Pair(std::list<CString>& messages, const TaxData_Sch2* federal, bool provincialHeld,
                       double provincialPension, double provincialDisability, int province);

// Federal and provincial Schedule 11 held together.
int checkSchedule11Pair(std::list<CString>& messages, bool federalHeld, bool provincialHeld);

// Before filing: the transfers of the federal line 32700 and the provincial line 59200 made
// together.
int checkTuitionTransfersInStep(std::list<CString>& messages, const TaxData_Sch11* federal, bool provincialHeld,
                                double provincialTransfer);

// A provincial Schedule 2 line 59090 needs at least as much on the spouse's Schedule 11 line
// 59200.
int checkTuitionDesignatedBySpouse(std::list<CString>& messages, double designated, CProvincialTaxManager& spouse);

} // namespace provtax
