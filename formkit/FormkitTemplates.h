#pragma once
#include "CString.h"
#include <QString>
#include <map>
#include <string>

// Templates of XML documents. A template is UTF-8 text with placeholders "$$(" key ")", each
// replaced by the value of its key in a key map:
//
// - A value is written escaped for XML (& < > " '), exactly once; the caller puts plain text
//   into the map. A key whose name ends in "_block" holds XML made elsewhere and is written
//   as it is.
// - A key that the map does not hold gives the empty text.
// - A placeholder whose name ends in "0" ("$$(multiyear0)") is optional and takes the value
//   of the key without that "0" ("multiyear"). When the map does not hold that key:
//     * a placeholder that occurs once takes its element with it: the start tag right before
//       it and the end tag of that element right after it (only the placeholder itself when
//       it does not stand alone between the tags of one element);
//     * a placeholder that occurs twice is a marker: everything from the element whose start
//       tag stands right before the first copy through the second copy goes, so that
//       "<a>$$(m0)<b>..</b></a>$$(m0)" disappears whole;
//   and a line left blank by that goes as well.
// - Key names never hold ")". A "$$(" without its ")" makes the template unusable.
//
// The option values that callers pass (1 for a whole document or its head, 64 for a part)
// are kept for the callers' sake and change nothing: every template is filled the same way.
using TemplateKeyMap = std::map<std::string, CString>;

constexpr int kTemplateFilled = 0;
constexpr int kTemplateUnreadable = -1;  // the resource or file cannot be read
constexpr int kTemplateMalformed = -2;   // a placeholder without its ")"

// Fills the template text and appends the result to out; on failure out is unchanged.
int processTemplateText(std::string& out, const std::string& templateText, const TemplateKeyMap& keys);
// Fills the template at path (a resource ":/..." or a file) and appends the result.
int processTemplatePartInString(CString& out, const QString& path, const TemplateKeyMap& keys, int flags);
int processTemplatePart(QString& out, const QString& path, const TemplateKeyMap& keys, int flags);

// Reads a UTF-8 text file or resource; false (out unchanged) when it cannot be read.
bool loadFileToQString(const QString& path, QString& out, int flags = 0);
