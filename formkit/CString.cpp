#include "CString.h"
#include <cstdarg>
#include <vector>

std::string CString::toStdStringLatin1(int length) const
{
    QString s = q();
    if (length >= 0)
        s = s.left(length);
    return s.toLatin1().toStdString();
}

// Characters are counted as QString counts them, except that a surrogate pair counts once.
int CString::GetLength() const
{
    int n = 0;
    for (unsigned char c : m_s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

static int byteOffsetOfChar(const std::string& s, int index)
{
    if (index <= 0)
        return 0;
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == index)
                return int(i);
            ++n;
        }
    }
    return int(s.size());
}

CString CString::Left(int n) const
{
    if (n <= 0)
        return CString();
    return CString(m_s.substr(0, size_t(byteOffsetOfChar(m_s, n))));
}

CString CString::Right(int n) const
{
    int len = GetLength();
    if (n <= 0)
        return CString();
    if (n >= len)
        return *this;
    return CString(m_s.substr(size_t(byteOffsetOfChar(m_s, len - n))));
}

CString CString::Mid(int first) const
{
    if (first < 0)
        first = 0;
    return CString(m_s.substr(size_t(byteOffsetOfChar(m_s, first))));
}

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count <= 0)
        return CString();
    size_t b = size_t(byteOffsetOfChar(m_s, first));
    size_t e = size_t(byteOffsetOfChar(m_s, first + count));
    if (b >= m_s.size())
        return CString();
    return CString(m_s.substr(b, e - b));
}

QChar CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return QChar();
    QString s = Mid(index, 1);
    return s.isEmpty() ? QChar() : s.at(0);
}

static bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_s.size() && isBlankByte(m_s[i]))
        ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_s.size();
    while (n > 0 && isBlankByte(m_s[n - 1]))
        --n;
    m_s.resize(n);
    return *this;
}

CString& CString::Trim() { return TrimLeft().TrimRight(); }
CString& CString::MakeUpper() { *this = q().toUpper(); return *this; }
CString& CString::MakeLower() { *this = q().toLower(); return *this; }

int CString::Find(const char* sub, int start) const
{
    if (!sub)
        return -1;
    size_t from = size_t(byteOffsetOfChar(m_s, start));
    size_t pos = m_s.find(sub, from);
    if (pos == std::string::npos)
        return -1;
    return CString(m_s.substr(0, pos)).GetLength();
}

int CString::Replace(const char* from, const char* to)
{
    if (!from || !*from)
        return 0;
    std::string f(from), t(to ? to : "");
    int count = 0;
    size_t pos = 0;
    while ((pos = m_s.find(f, pos)) != std::string::npos) {
        m_s.replace(pos, f.size(), t);
        pos += t.size();
        ++count;
    }
    return count;
}

int CString::CompareNoCase(const CString& o) const
{
    return QString::compare(q(), o.q(), Qt::CaseInsensitive) < 0 ? -1
         : (QString::compare(q(), o.q(), Qt::CaseInsensitive) == 0 ? 0 : 1);
}

static std::string vformat(const char* fmt, va_list ap)
{
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0)
        return std::string();
    std::vector<char> buf(size_t(n) + 1);
    vsnprintf(buf.data(), buf.size(), fmt, ap);
    return std::string(buf.data(), size_t(n));
}

void CString::Format(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    m_s = vformat(fmt ? fmt : "", ap);
    va_end(ap);
}

CString CString::asprintf(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    CString r(vformat(fmt ? fmt : "", ap));
    va_end(ap);
    return r;
}
