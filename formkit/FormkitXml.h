#pragma once
#include "CString.h"

// Writers of XML text. Every text written between tags is escaped here, once: callers pass
// plain text, never text that is already escaped.

// The text with & < > " ' written as entities.
CString convertToXMLString(const CString& text);
// Appends <tag>text</tag>. With length above 0 the text is first cut to that many
// characters (never inside a character).
void writeXMLString(CString& out, const char* tag, const CString& text, int length = 0);
// Appends <tag> or </tag>.
void writeXMLOpenTagString(CString& out, const char* tag);
void writeXMLCloseTagString(CString& out, const char* tag);
