// The documents and checks of the forms filed apart from the return: the T1135 statement,
// the T1013 authorisation and the T185 pre-authorised debit.
#include "IndividualTaxData.h"
#include "NetTemplates.h"
#include "PreparerSettings.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T185.h"
#include "ValidationGroup.h"

namespace {

enum : int { kT1135 = 101, kT1013 = 117, kT185 = 181 };

// The raw text of a template for the form classes, which fill it themselves.
void putRawTemplate(TemplateKeyMap& keys, const char* key, const char* file)
{
    QString text;
    loadFileToQString(QStringLiteral(":/net/net/") + QLatin1String(file), text, 64);
    keys[key] = CString(text);
}

// One group of the form's messages, kept when there is any.
template <class Check> int validateInto(std::list<ValidationGroup>& groups, int formId, Check check)
{
    ValidationGroup group(ValidationGroup::Form, formId);
    const int result = check(group.messages);
    if (!group.messages.empty())
        groups.push_back(std::move(group));
    return result;
}

} // namespace

int IndividualTaxData::BuildT1135Xml(QString& doc)
{
    auto* t1135 = qobject_cast<TaxData_T1135New*>(GetTaxForm(kT1135, 0, false));
    if (!t1135)
        return -100;
    EnsureNetTemplates();
    TemplateKeyMap keys;
    putRawTemplate(keys, "t1135part1", "t1135part1.xmt");
    putRawTemplate(keys, "t1135part2", "t1135part2.xmt");
    putRawTemplate(keys, "t1135part3", "t1135part3.xmt");
    putRawTemplate(keys, "t1135partend", "t1135partend.xmt");

    int code = BuildT1135HeadXml(doc, keys);
    if (code != 0)
        return code;
    CString body;
    code = t1135->getT1135XMLContent(body, keys);
    doc += QString(body);
    if (code != 0)
        return code;
    return AppendT1135EndXml(doc, keys);
}

int IndividualTaxData::BuildT1135HeadXml(QString& doc, TemplateKeyMap& keys)
{
    keys["swcode"] = PreparerSettings::text("SoftwareCode") + "K";
    keys["swrevdate"] = PreparerSettings::efileSoftwareDate();
    return processTemplatePart(doc, QStringLiteral(":/net/net/t1135part1.xmt"), keys, 64);
}

int IndividualTaxData::AppendT1135EndXml(QString& doc, TemplateKeyMap& keys)
{
    return processTemplatePart(doc, QStringLiteral(":/net/net/t1135partend.xmt"), keys, 64);
}

int IndividualTaxData::BuildT1013Xml(CString& doc)
{
    auto* t1013 = qobject_cast<TaxData_T1013New*>(GetTaxForm(kT1013, 0, false));
    if (!t1013)
        return -100;
    EnsureNetTemplates();
    TemplateKeyMap keys;
    keys["version"] = "2025";
    // The release date as "yyyymmdd" from the configured revision date.
    const CString revisionDate = PreparerSettings::efileSoftwareDate();
    std::string release;
    for (char c : revisionDate.toStdStringUTF8())
        if (c >= '0' && c <= '9')
            release += c;
    release.resize(8, '0');
    keys["releaseyear"] = CString(release.substr(0, 4));
    keys["releasemonth"] = CString(release.substr(4, 2));
    keys["releaseday"] = CString(release.substr(6, 2));
    keys["softwarecode"] = PreparerSettings::text("SoftwareCode") + "H";
    putRawTemplate(keys, "t1013part1", "t1013part1.xmt");
    putRawTemplate(keys, "t1013part2", "t1013part2.xmt");
    putRawTemplate(keys, "t1013partend", "t1013partend.xmt");
    return t1013->getT1013XMLContent(doc, keys);
}

int IndividualTaxData::GetT185PadXMLContent(CString& xml, CString& info)
{
    auto* t185 = qobject_cast<TaxData_T185*>(GetTaxForm(kT185, 0, false));
    if (!t185)
        return -100;
    EnsureNetTemplates();
    return t185->getT185PadXMLContent(xml, info);
}

int IndividualTaxData::ValidateT1013(unsigned char mode, std::list<ValidationGroup>& groups)
{
    auto* t1013 = qobject_cast<TaxData_T1013New*>(GetTaxForm(kT1013, 0, false));
    if (!t1013)
        return 0;
    return validateInto(groups, kT1013, [&](std::list<CString>& m) { return t1013->Validate(mode, m); });
}

int IndividualTaxData::ValidateT1135(unsigned char mode, std::list<ValidationGroup>& groups)
{
    auto* t1135 = qobject_cast<TaxData_T1135New*>(GetTaxForm(kT1135, 0, false));
    if (!t1135)
        return 0;
    return validateInto(groups, kT1135, [&](std::list<CString>& m) { return t1135->Validate(mode, m); });
}

int IndividualTaxData::ValidateT185PAD(unsigned char mode, std::list<ValidationGroup>& groups)
{
    auto* t185 = qobject_cast<TaxData_T185*>(GetTaxForm(kT185, 0, false));
    if (!t185)
        return 0;
    return validateInto(groups, kT185, [&](std::list<CString>& m) { return t185->ValidatePAD(mode, m); });
}
