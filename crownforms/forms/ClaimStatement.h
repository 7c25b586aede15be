#pragma once
#include "CString.h"
#include <list>

struct NetfileGenObjParamStru;

// What the employment expense statement and the meals and lodging claim share: the check on a
// claim of nothing and the element around their statement data.

// Appends the zero-claim message and returns 1 when the claim is below a cent either way;
// otherwise 0.
int CheckClaimNotZero(double claim, std::list<CString>& messages);

// The opening and the closing tag of a statement element, into the parameter record's text.
void OpenStatementElement(NetfileGenObjParamStru& param, const char* element);
void CloseStatementElement(NetfileGenObjParamStru& param, const char* element);
