#pragma once
#include "CFloatField.h"
#include "NetfileGenObjParamStru.h"

// Filing-record writers. Each writes one record, a field code of the tax authority and its
// value: the value text is entered in param.records under the code (a code written again
// takes the later value), and, when param.recordText is set, the record is appended to it as
//     <t1:CCODE>VALUE</t1:CCODE>          e.g. <t1:C10100>60000</t1:C10100>
// with the code in decimal digits behind "t1:C" (an XML name cannot begin with a digit; the
// prefix t1 is declared by the request that carries the return), no separator between records and '&', '<', '>' of a text
// value escaped as &amp; &lt; &gt;. Value texts (C locale, no thousands separator):
//   dollars         whole dollars, rounded half away from zero: 1234.5 -> "1235", -0.4 -> "0"
//   dollars, cents  two decimals: 12.3 -> "12.30"
//   number          at most two decimals, trailing zeros dropped: 3 -> "3", 0.25 -> "0.25"
//   text            the UTF-8 text, cut to `length` characters when length > 0
// A value that is not a finite number is written as 0.

void NETFILE_DOLLAR_FIELD_Func(int code, const CFloatField& field, NetfileGenObjParamStru& param);
void NETFILE_DOLLAR_VALUE_Func(int code, double amount, NetfileGenObjParamStru& param);
void NETFILE_DOLLARCENT_VALUE_Func(int code, double amount, NetfileGenObjParamStru& param);
void NETFILE_NUMERIC_VALUE_Func(int code, double number, NetfileGenObjParamStru& param);
void NETFILE_STRING_VALUE_Func(int code, int length, const char* utf8Text, NetfileGenObjParamStru& param);
// The authority refuses a zero in these codes: an amount that is 0 in whole dollars is sent as 1.
void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int code, const CFloatField& field, NetfileGenObjParamStru& param);
void NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(int code, double amount, NetfileGenObjParamStru& param);

// Element writers of the filing XML, appending to a text (the record text of the parameter
// record when a form writes its statement data):
//     <TAG>        <TAG>VALUE</TAG>        </TAG>
// The value is escaped (& < > " '); with maxLength > 0 it is cut to that many characters first.
CString convertToXMLString(const CString& text);
void writeXMLOpenTagString(CString& out, const char* tag);
void writeXMLString(CString& out, const char* tag, const CString& value, int maxLength = 0);
void writeXMLCloseTagString(CString& out, const char* tag);
