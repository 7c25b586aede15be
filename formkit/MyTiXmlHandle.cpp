#include "MyTiXmlHandle.h"
#include <cstdlib>
#include <cerrno>
#include <climits>
#include <cstring>
#include <strings.h>

bool xmlNameMatches(const char* elementName, const char* name, bool anyPrefix)
{
    if (!elementName || !name)
        return false;
    if (std::strcmp(elementName, name) == 0)
        return true;
    if (!anyPrefix || std::strchr(name, ':'))
        return false;
    const char* colon = std::strchr(elementName, ':');
    return colon && std::strcmp(colon + 1, name) == 0;
}

const TiXmlElement* findChildElement(const TiXmlNode* node, const char* name, bool anyPrefix)
{
    if (!node)
        return nullptr;
    for (const TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement())
        if (!name || xmlNameMatches(e->Value(), name, anyPrefix))
            return e;
    return nullptr;
}

const TiXmlElement* nextElement(const TiXmlElement* element)
{
    return element ? element->NextSiblingElement() : nullptr;
}

std::string xmlLocalName(const TiXmlElement* element)
{
    if (!element)
        return std::string();
    const std::string name = element->Value() ? element->Value() : "";
    const size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char* name) const
{
    return MyTiXmlHandle(findChildElement(m_node, name, m_anyPrefix), m_anyPrefix);
}

namespace {

// The deepest nesting of start tags in the text, counted roughly (comments, declarations
// and closing or empty tags do not open a level); stops counting above limit.
int nestingDepth(const std::string& text, int limit)
{
    int depth = 0;
    int deepest = 0;
    const size_t n = text.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        if (text[i] != '<')
            continue;
        const char next = text[i + 1];
        if (next == '/') {
            --depth;
            continue;
        }
        if (next == '?' || next == '!')
            continue;
        const size_t close = text.find('>', i + 1);
        if (close == std::string::npos)
            break;
        if (text[close - 1] != '/') {
            ++depth;
            if (depth > deepest)
                deepest = depth;
            if (deepest > limit)
                return deepest;
        }
        i = close;
    }
    return deepest;
}

// Zero bytes behind the text: more than the three a cut UTF-8 character can step over.
constexpr size_t kUtf8StepPadding = 4;

} // namespace

bool parseXmlDocument(TiXmlDocument& doc, const std::string& text, int maxDepth)
{
    doc.Clear();
    if (text.empty() || nestingDepth(text, maxDepth) > maxDepth)
        return false;
    // TinyXML steps over a UTF-8 character by the length its first byte announces, also when
    // the text ends inside it, and so reads up to three bytes past the end. The parser reads a
    // copy that ends in zero bytes enough for the longest step: a step lands on one of them
    // and the text ends there.
    std::string padded;
    padded.reserve(text.size() + kUtf8StepPadding);
    padded.append(text).append(kUtf8StepPadding, '\0');
    doc.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    return !doc.Error() && doc.RootElement() != nullptr;
}

const char* getElementSubEleStringText(const TiXmlElement* element, const char* name, bool anyPrefix)
{
    if (!element)
        return nullptr;
    const TiXmlElement* child = findChildElement(element, name, anyPrefix);
    return child ? child->GetText() : nullptr;
}

std::string getElementSubEleString(const TiXmlElement* element, const char* name, bool anyPrefix)
{
    const char* text = getElementSubEleStringText(element, name, anyPrefix);
    return text ? std::string(text) : std::string();
}

bool getElementSubEleStringAsBool(const TiXmlElement* element, const char* name, bool def, bool anyPrefix)
{
    std::string text = getElementSubEleString(element, name, anyPrefix);
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return def;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    for (const char* yes : {"1", "true", "y", "yes"})
        if (strcasecmp(text.c_str(), yes) == 0)
            return true;
    for (const char* no : {"0", "false", "n", "no"})
        if (strcasecmp(text.c_str(), no) == 0)
            return false;
    return def;
}

std::string getElementSubEleStringAttribute(const TiXmlElement* element, const char* childName,
                                            const char* attributeName, bool anyPrefix)
{
    const TiXmlElement* child = findChildElement(element, childName, anyPrefix);
    const char* value = child ? child->Attribute(attributeName) : nullptr;
    return value ? std::string(value) : std::string();
}

int getElementSubEleStringAsInt(const TiXmlElement* element, const char* name, int def)
{
    const char* text = getElementSubEleStringText(element, name);
    if (!text)
        return def;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || errno != 0 || v < INT_MIN || v > INT_MAX)
        return def;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n')
        ++end;
    return *end ? def : int(v);
}
