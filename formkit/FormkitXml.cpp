#include "FormkitXml.h"

CString convertToXMLString(const CString& text)
{
    const std::string& in = text.toStdStringUTF8();
    std::string out;
    out.reserve(in.size());
    for (char c : in) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return CString(std::move(out));
}

void writeXMLString(CString& out, const char* tag, const CString& text, int length)
{
    const CString cut = length > 0 && text.GetLength() > length ? text.Left(length) : text;
    writeXMLOpenTagString(out, tag);
    out += convertToXMLString(cut);
    writeXMLCloseTagString(out, tag);
}

void writeXMLOpenTagString(CString& out, const char* tag)
{
    out += "<";
    out += tag;
    out += ">";
}

void writeXMLCloseTagString(CString& out, const char* tag)
{
    out += "</";
    out += tag;
    out += ">";
}
