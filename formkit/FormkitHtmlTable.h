#pragma once
#include "CString.h"

// A small HTML table for reports: a start with a header row, one row per pair of cells and
// an end, each appended to out. Cell texts are escaped.
void toHtmlTableStart(CString& out, const CString& header1, const CString& header2);
void toHtmlOneTableRow(CString& out, const CString& cell1, const CString& cell2);
void toHtmlTableEnd(CString& out);
