#include "FilingResult.h"
#include "FormkitFunctions.h"

FilingResult::FilingResult(int kind_) : kind(kind_), time(GetCurTime(0)) {}

FilingResult::~FilingResult() = default;

bool FilingResult::IsCode184() const { return resultCode.Left(3) == "184"; }
