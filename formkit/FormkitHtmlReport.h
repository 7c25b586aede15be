#pragma once
#include "CString.h"

// Line writers of the HTML reports shown in the program's rich-text views.

// Appends "label: value<br>\n", the value HTML-escaped (the label is the caller's own text);
// nothing when the value is empty or equals the omission text.
void toHtmlOneLineItem(CString& report, const CString& value, const CString& label, const CString& omit = CString());
// Appends a line break.
void toHtmlNewLine(CString& report);
// The text with the HTML special characters (&, <, >, ") escaped.
CString htmlEscaped(const CString& text);
