#include "TaxSlip.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FormkitFunctions.h"
#include "FormkitHtmlReport.h"
#include "GlobalTables.h"
#include "MyTiXmlHandle.h"
#include <strings.h>
#include <tinyxml.h>

namespace {

std::string trimmed(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

TaxSlip::~TaxSlip() = default;

const char* TaxSlip::GetSlipName() const
{
    // The two kinds without a slip form of the return have no row in the slip table.
    if (kind == kKindT5008)
        return "T5008";
    if (kind == kKindRRSPReceipt)
        return "RRSP Contribution Receipt";
    for (int i = 0; i < Global_Slips_Num; ++i)
        if (Global_Slips_Info[i].type == kind)
            return Global_Slips_Info[i].caption;
    return "";
}

void TaxSlip::SetNamedValue(const std::string& name, const std::string& text)
{
    if (nameEndsWith(name, "IssuerName"))
        issuerName = text;
}

int TaxSlip::ParseSlipElement(const TiXmlElement* slip)
{
    (void)slip;
    return 0;
}

void TaxSlip::ParseCommon(const TiXmlElement* slip)
{
    if (!slip)
        return;
    for (const TiXmlElement* child = slip->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* text = child->GetText();
        if (!text)
            continue;
        const std::string name = child->Value() ? child->Value() : "";
        if (nameEndsWith(name, "TaxYear"))
            taxYearText = text;
        if (const char* box = child->Attribute("boxNumber"))
            boxValues[box] = text;
        else
            SetNamedValue(name, text);
    }
    versionDescription = getElementSubEleString(slip, "SlipVersionDescription", true);
}

double TaxSlip::GetBoxAmount(const std::string& box) const
{
    auto it = boxValues.find(box);
    return it == boxValues.end() ? 0.0 : myStringToDouble(it->second);
}

std::string TaxSlip::GetBoxText(const std::string& box) const
{
    auto it = boxValues.find(box);
    return it == boxValues.end() ? std::string() : trimmed(it->second);
}

CString TaxSlip::GetBoxCString(const std::string& box) const { return CString(GetBoxText(box)); }

std::string TaxSlip::ownText(const std::string& box) const
{
    auto it = boxValues.find(box);
    return it == boxValues.end() ? std::string() : it->second;
}

void TaxSlip::readByEnding(const TiXmlElement* slip,
                           std::initializer_list<std::pair<const char*, std::string*>> endings, bool unboxedOnly)
{
    if (!slip)
        return;
    for (const TiXmlElement* child = slip->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* text = child->GetText();
        if (!text || (unboxedOnly && child->Attribute("boxNumber")))
            continue;
        for (const auto& e : endings)
            if (nameEndsWith(child->Value(), e.first)) {
                *e.second = text;
                break;
            }
    }
}

void TaxSlip::WriteHtmlHeader(CString& report, int index) const
{
    report += CString::asprintf("<b><font color=\"red\">%d - %s</font></b><br>\n", index, GetSlipName());
    line(report, "Tax Year", taxYearText);
    line(report, "Version", versionDescription);
}

bool TaxSlip::WriteBoxLine(CString& report, const std::string& box, const char* label, const char* omit) const
{
    const std::string value = GetBoxText(box);
    if (value.empty() || strcasecmp(value.c_str(), omit ? omit : "") == 0)
        return false;
    report += label;
    report += ": ";
    report += htmlEscaped(CString(value));
    report += "<br>\n";
    return true;
}

int TaxSlip::WriteLabelledBoxes(CString& report) const
{
    int walked = 0;
    for (const auto& box : boxValues) {
        ++walked;
        if (!boxLabels)
            continue;
        auto label = boxLabels->find(box.first);
        if (label != boxLabels->end())
            WriteBoxLine(report, box.first, label->second.c_str(), "");
    }
    return walked;
}

bool TaxSlip::nameEndsWith(const std::string& name, const char* ending)
{
    return stringEndwith(name, ending, false);
}

std::string TaxSlip::textOf(const TiXmlElement* element)
{
    const char* text = element ? element->GetText() : nullptr;
    return text ? std::string(text) : std::string();
}

void TaxSlip::setAmount(CTaxData_Form* form, const char* field, double value)
{
    if (auto* f = dynamic_cast<CFloatField*>(form->findField(field)))
        f->value = value;
}

void TaxSlip::setFlag(CTaxData_Form* form, const char* field, bool value)
{
    if (auto* f = dynamic_cast<CBoolField*>(form->findField(field)))
        *f = value;
}

void TaxSlip::setText(CTaxData_Form* form, const char* field, const CString& value)
{
    if (auto* f = dynamic_cast<CStringField*>(form->findField(field)))
        *f = value;
}

void TaxSlip::setInt(CTaxData_Form* form, const char* field, int value)
{
    if (auto* f = dynamic_cast<CIntField*>(form->findField(field)))
        *f = value;
}

void TaxSlip::setBoxAmounts(CTaxData_Form* form, std::initializer_list<const char*> boxes) const
{
    for (const char* box : boxes)
        setAmount(form, (std::string("box_") + box).c_str(), GetBoxAmount(box));
}

void TaxSlip::line(CString& report, const char* label, const std::string& value, const char* omit)
{
    toHtmlOneLineItem(report, CString(value), CString(label), CString(omit));
}
