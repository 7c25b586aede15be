#include "NetfileWriters.h"
#include <QString>
#include <cmath>

namespace {

void writeRecord(int code, const CString& value, NetfileGenObjParamStru& param)
{
    param.records[code] = value;
    if (!param.recordText)
        return;
    // XML names cannot start with a digit: the code goes behind a fixed prefix.
    CString tag = CString::asprintf("t1:C%d", code);
    CString escaped = value;
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    *param.recordText += "<" + tag + ">" + escaped + "</" + tag + ">";
}

long long wholeDollars(double amount)
{
    if (!std::isfinite(amount))
        return 0;
    return std::llround(amount);
}

CString dollarsText(double amount) { return CString::asprintf("%lld", wholeDollars(amount)); }

} // namespace

void NETFILE_DOLLAR_FIELD_Func(int code, const CFloatField& field, NetfileGenObjParamStru& param)
{
    writeRecord(code, dollarsText(field.value), param);
}

void NETFILE_DOLLAR_VALUE_Func(int code, double amount, NetfileGenObjParamStru& param)
{
    writeRecord(code, dollarsText(amount), param);
}

void NETFILE_DOLLARCENT_VALUE_Func(int code, double amount, NetfileGenObjParamStru& param)
{
    long long cents = std::isfinite(amount) ? std::llround(amount * 100.0) : 0;
    const char* sign = cents < 0 ? "-" : "";
    long long a = cents < 0 ? -cents : cents;
    writeRecord(code, CString::asprintf("%s%lld.%02lld", sign, a / 100, a % 100), param);
}

void NETFILE_NUMERIC_VALUE_Func(int code, double number, NetfileGenObjParamStru& param)
{
    long long hundredths = std::isfinite(number) ? std::llround(number * 100.0) : 0;
    QString text = QString::number(double(hundredths) / 100.0, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    writeRecord(code, CString(text), param);
}

void NETFILE_STRING_VALUE_Func(int code, int length, const char* utf8Text, NetfileGenObjParamStru& param)
{
    CString text(utf8Text);
    if (length > 0 && text.GetLength() > length)
        text = text.Left(length);
    writeRecord(code, text, param);
}

void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int code, const CFloatField& field, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(code, field.value, param);
}

void NETFILE_DOLLAR_VALUE_IFZEROTHENONE_Func(int code, double amount, NetfileGenObjParamStru& param)
{
    long long dollars = wholeDollars(amount);
    writeRecord(code, CString::asprintf("%lld", dollars == 0 ? 1LL : dollars), param);
}

CString convertToXMLString(const CString& text)
{
    CString out = text;
    out.Replace("&", "&amp;");
    out.Replace("<", "&lt;");
    out.Replace(">", "&gt;");
    out.Replace("\"", "&quot;");
    out.Replace("'", "&apos;");
    return out;
}

void writeXMLOpenTagString(CString& out, const char* tag)
{
    out += "<";
    out += tag;
    out += ">";
}

void writeXMLString(CString& out, const char* tag, const CString& value, int maxLength)
{
    CString text = value;
    if (maxLength > 0 && text.GetLength() > maxLength)
        text = text.Left(maxLength);
    writeXMLOpenTagString(out, tag);
    out += convertToXMLString(text);
    writeXMLCloseTagString(out, tag);
}

void writeXMLCloseTagString(CString& out, const char* tag)
{
    out += "</";
    out += tag;
    out += ">";
}
