#pragma once
#include <QString>
#include <string>

// Text used by form and calculation code. Holds UTF-8; lengths and positions count
// characters (code points), never bytes, so cutting a text never splits a character.
class CString {
public:
    CString() = default;
    CString(const char* s) : m_s(s ? s : "") {}
    CString(const std::string& s) : m_s(s) {}
    CString(std::string&& s) : m_s(std::move(s)) {}
    CString(const QString& s) : m_s(s.toUtf8().toStdString()) {}
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* s) { m_s = s ? s : ""; return *this; }
    CString& operator=(const QString& s) { m_s = s.toUtf8().toStdString(); return *this; }

    operator QString() const { return QString::fromUtf8(m_s.data(), int(m_s.size())); }
    QString toQString() const { return *this; }
    const char* c_str() const { return m_s.c_str(); }
    const char* GetString() const { return m_s.c_str(); }
    const std::string& toStdStringUTF8() const { return m_s; }
    std::string toStdStringLatin1(int length = -1) const;

    int GetLength() const;          // characters
    int ByteLength() const { return int(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }

    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    QChar GetAt(int index) const;   // character at a position; QChar() when outside

    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim();
    CString& MakeUpper();
    CString& MakeLower();
    int Find(const char* sub, int start = 0) const;  // character position or -1
    int Replace(const char* from, const char* to);   // number of replacements
    int Compare(const CString& o) const { return m_s.compare(o.m_s) < 0 ? -1 : (m_s == o.m_s ? 0 : 1); }
    int CompareNoCase(const CString& o) const;       // 0 when equal ignoring letter case
    void Format(const char* fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    static CString asprintf(const char* fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;

    CString& operator+=(const CString& o) { m_s += o.m_s; return *this; }
    CString& operator+=(const char* o) { m_s += (o ? o : ""); return *this; }
    CString& operator+=(char c) { m_s += c; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_s + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString(std::string(a ? a : "") + b.m_s); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_s != b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }

private:
    QString q() const { return *this; }
    std::string m_s;
};
