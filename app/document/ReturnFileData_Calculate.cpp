#include "ReturnFileData.h"

// The whole-return calculation is not part of this version: a return keeps the amounts it holds.
int ReturnFileData::Calculate(int, CTaxData_Form*) { return 0; }
