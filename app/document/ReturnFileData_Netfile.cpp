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

int ReturnFileData::BuildT1135Xml(QString& doc) { return GetCurrentTaxData()->BuildT1135Xml(doc); }

int ReturnFileData::BuildT1013Xml(CString& doc) { return GetCurrentTaxData()->BuildT1013Xml(doc); }

int ReturnFileData::GetT185PadXMLContent(CString& xml, CString& info)
{
    return GetCurrentTaxData()->GetT185PadXMLContent(xml, info);
}

int ReturnFileData::ValidateT1013(unsigned char mode, std::list<ValidationGroup>& groups)
{
    return GetCurrentTaxData()->ValidateT1013(mode, groups);
}

int ReturnFileData::ValidateT1135(unsigned char mode, std::list<ValidationGroup>& groups)
{
    return GetCurrentTaxData()->ValidateT1135(mode, groups);
}

int ReturnFileData::ValidateT185PAD(unsigned char mode, std::list<ValidationGroup>& groups)
{
    return GetCurrentTaxData()->ValidateT185PAD(mode, groups);
}
