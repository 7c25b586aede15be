#pragma once
#include <string>
#include <tinyxml.h>

// Reading answers with TinyXML. Elements are found by their names exactly as written,
// prefix included ("soapenv:Body"); no namespace is resolved.

// A handle whose steps may fail: a missing step makes every later step missing.
class MyTiXmlHandle {
public:
    explicit MyTiXmlHandle(const TiXmlNode* node) : m_node(node) {}
    // The first child element of that name.
    MyTiXmlHandle FirstChildElement(const char* name) const;
    const TiXmlElement* ToElement() const { return m_node ? m_node->ToElement() : nullptr; }

private:
    const TiXmlNode* m_node;
};

// Parses text as an XML document with automatic encoding detection. False (the document
// holds nothing usable) for text that is not XML, has no root element, or nests elements
// deeper than maxDepth, which keeps a hostile answer from exhausting the stack.
bool parseXmlDocument(TiXmlDocument& doc, const std::string& text, int maxDepth = 256);

// The text of the element's first child element of that name; null when the element or
// that child is missing or the child holds no text.
const char* getElementSubEleStringText(const TiXmlElement* element, const char* name);
// That text read as a whole number; def when missing or not a number.
int getElementSubEleStringAsInt(const TiXmlElement* element, const char* name, int def);
