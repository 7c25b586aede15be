#pragma once
#include <string>
#include <tinyxml.h>

// Reading answers with TinyXML. No namespace is resolved: a name is matched as written, prefix
// included ("soapenv:Body"). Where a reader asks for anyPrefix, a name asked without a prefix
// ("Summary") also matches the element under any prefix ("ns2:Summary"); a name asked with a
// prefix still matches only itself.

// Whether an element's name is the name asked, by the rule above.
bool xmlNameMatches(const char* elementName, const char* name, bool anyPrefix);
// The first child element of that name (any name when name is null); null when there is none.
const TiXmlElement* findChildElement(const TiXmlNode* node, const char* name, bool anyPrefix);
// The next sibling element, whatever its name; null after the last.
const TiXmlElement* nextElement(const TiXmlElement* element);
// The element's name without its prefix ("ns:T4Slip" -> "T4Slip").
std::string xmlLocalName(const TiXmlElement* element);

// A handle whose steps may fail: a missing step makes every later step missing.
class MyTiXmlHandle {
public:
    // anyPrefix: the handle and the handles made from it match names under any prefix.
    explicit MyTiXmlHandle(const TiXmlNode* node, bool anyPrefix = false) : m_node(node), m_anyPrefix(anyPrefix) {}
    // The first child element of that name; without a name, the first child element.
    MyTiXmlHandle FirstChildElement(const char* name = nullptr) const;
    const TiXmlElement* ToElement() const { return m_node ? m_node->ToElement() : nullptr; }

private:
    const TiXmlNode* m_node;
    bool m_anyPrefix;
};

// Parses text as an XML document with automatic encoding detection. False (the document
// holds nothing usable) for text that is not XML, has no root element, or nests elements
// deeper than maxDepth, which keeps a hostile answer from exhausting the stack.
bool parseXmlDocument(TiXmlDocument& doc, const std::string& text, int maxDepth = 256);

// The text of the element's first child element of that name; null when the element or
// that child is missing or the child holds no text.
const char* getElementSubEleStringText(const TiXmlElement* element, const char* name, bool anyPrefix = false);
// That text read as a whole number; def when missing or not a number.
int getElementSubEleStringAsInt(const TiXmlElement* element, const char* name, int def);
// The text of that child as a string; empty when missing.
std::string getElementSubEleString(const TiXmlElement* element, const char* name, bool anyPrefix = false);
// That text read as a flag: "1", "true", "y" or "yes" (any case, blanks around) is true, "0",
// "false", "n" or "no" false; def when missing or anything else.
bool getElementSubEleStringAsBool(const TiXmlElement* element, const char* name, bool def, bool anyPrefix = false);
// The attribute of the element's child of that name; empty when the child or the attribute
// is missing.
std::string getElementSubEleStringAttribute(const TiXmlElement* element, const char* childName,
                                            const char* attributeName, bool anyPrefix = false);
