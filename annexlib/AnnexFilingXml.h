#pragma once
#include "CString.h"
#include "FormkitTemplates.h"

// Filling the raw filing templates that the program hands over in a key map.
namespace AnnexFilingXml {

// Fills the template text held under templateKey in templates with values and appends it
// to out: 0, kTemplateUnreadable when the map holds no text for it, or the template's own
// failure (out unchanged then).
int fillRaw(CString& out, const TemplateKeyMap& templates, const char* templateKey, const TemplateKeyMap& values);

// Whole dollars and cents as filed ("1234.50").
CString amount(double value);

} // namespace AnnexFilingXml
