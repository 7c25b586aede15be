#include "DependantTexts.h"
#include "DependantInfoStruct.h"

const char* const globalRelationships[] = {"Child",  "Grandchild", "Father", "Mother", "Grandfather",   "Grandmother",
                                           "Brother", "Sister",     "Nephew", "Niece",  "Father-in-law", "Mother-in-law"};
const int globalRelationshipsCount = int(sizeof(globalRelationships) / sizeof(globalRelationships[0]));

const char* const globalInfirmTypes[] = {"Not infirm", "Infirm", "Disabled"};
const int globalInfirmTypesCount = int(sizeof(globalInfirmTypes) / sizeof(globalInfirmTypes[0]));

CString relationshipText(int code)
{
    return code >= 0 && code < globalRelationshipsCount ? CString(globalRelationships[code]) : CString();
}

CString _OneDependantInfoStru::getInfirmStatusStr() const
{
    int code = fld_InfirmCode.value;
    return code >= 0 && code < globalInfirmTypesCount ? CString(globalInfirmTypes[code]) : CString();
}
