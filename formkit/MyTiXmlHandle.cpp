#include "MyTiXmlHandle.h"
#include <cstdlib>
#include <cerrno>
#include <climits>

MyTiXmlHandle MyTiXmlHandle::FirstChildElement(const char* name) const
{
    return MyTiXmlHandle(m_node ? m_node->FirstChildElement(name) : nullptr);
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

} // namespace

bool parseXmlDocument(TiXmlDocument& doc, const std::string& text, int maxDepth)
{
    doc.Clear();
    if (text.empty() || nestingDepth(text, maxDepth) > maxDepth)
        return false;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    return !doc.Error() && doc.RootElement() != nullptr;
}

const char* getElementSubEleStringText(const TiXmlElement* element, const char* name)
{
    if (!element)
        return nullptr;
    const TiXmlElement* child = element->FirstChildElement(name);
    return child ? child->GetText() : nullptr;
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
