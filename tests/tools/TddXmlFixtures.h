#pragma once
// Small synthetic deliveries of the tax authority's auto-fill service, written here so that
// each test shows what it reads.
#include "MyTiXmlHandle.h"
#include "TDDTaxDataOnePerson.h"
#include <QRegularExpression>
#include <QString>
#include <string>

namespace tddxml {

// One delivered item around the given groups.
inline std::string item(const std::string& groups, const std::string& identifier = "5e884898da")
{
    return "<EFileIndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>" + identifier
           + "</IndividualTaxpayerIdentifier>" + groups + "</EFileIndividualIncomeTaxDataItem>";
}

// The same text with every element name carrying the prefix ("ns2:Summary").
inline std::string prefixed(const std::string& xml, const std::string& prefix)
{
    QString s = QString::fromStdString(xml);
    s.replace(QRegularExpression(QStringLiteral("<(/?)([A-Za-z])")), QStringLiteral("<\\1") + QString::fromStdString(prefix) + QStringLiteral(":\\2"));
    return s.toStdString();
}

inline std::string box(const char* element, const char* number, const std::string& text)
{
    return std::string("<") + element + " boxNumber=\"" + number + "\">" + text + "</" + element + ">";
}

// Parses the item text into the record; the parser's result, or -99 when the text is no XML.
inline int parse(TDDTaxDataOnePerson& record, const std::string& xml)
{
    TiXmlDocument doc;
    if (!parseXmlDocument(doc, xml))
        return -99;
    return record.ParseTaxDataItem(doc.RootElement());
}

} // namespace tddxml
