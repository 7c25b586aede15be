// Electronic filing of the current person (see IndividualTaxData_Netfile.cpp).
#include "IndividualTaxData.h"
#include "ReturnFileData.h"

int ReturnFileData::CheckNetfileEligibility(unsigned char mode, std::list<CString>& messages)
{
    return GetCurrentTaxData()->CheckNetfileEligibility(mode, messages);
}

int ReturnFileData::CheckReFileEligibility(unsigned char mode, std::list<CString>& messages)
{
    return GetCurrentTaxData()->CheckReFileEligibility(mode, messages);
}

void ReturnFileData::BuildNetfileXml(QString& doc, unsigned char mode) { GetCurrentTaxData()->BuildNetfileXml(doc, mode); }

void ReturnFileData::FillEfileKeyMap(TemplateKeyMap& keys, int mode) { GetCurrentTaxData()->FillEfileKeyMap(keys, mode); }
