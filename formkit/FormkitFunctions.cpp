#include "FormkitFunctions.h"
#include "FormkitClock.h"
#include <QFile>
#include <openssl/evp.h>
#include <QRegularExpression>
#include <cctype>
#include <cmath>

double div(double a, double b, double c)
{
    return b == 0.0 ? c : a / b;
}

int GetDaysInYear(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

int GetDaysFromYearStart(int year, int month, int day)
{
    QDate d(year, month, day);
    return d.isValid() ? d.dayOfYear() : 0;
}

int GetDaysBetween(const QDate& date1, const QDate& date2)
{
    if (!date1.isValid() || !date2.isValid() || date2 < date1)
        return 0;
    return int(date1.daysTo(date2)) + 1;
}

int GetMonthsBetween(const QDate& date1, const QDate& date2)
{
    if (!date1.isValid() || !date2.isValid())
        return 0;
    int months = (date2.year() - date1.year()) * 12 + (date2.month() - date1.month());
    if (date2.day() < date1.day())
        --months;
    return months;
}

int DaysInCanadaInTaxYear(int year, const QDate& entry, const QDate& departure)
{
    const QDate first(year, 1, 1), last(year, 12, 31);
    const int all = GetDaysInYear(year);
    const bool hasEntry = entry.isValid() && entry.year() == year;
    const bool hasDeparture = departure.isValid() && departure.year() == year;
    if (!hasEntry && !hasDeparture)
        return all;
    if (hasEntry && !hasDeparture)
        return GetDaysBetween(entry, last);
    if (!hasEntry && hasDeparture)
        return GetDaysBetween(first, departure);
    if (entry <= departure)
        return GetDaysBetween(entry, departure);
    // Left early in the year and came back later: both stretches count.
    return GetDaysBetween(first, departure) + GetDaysBetween(entry, last);
}

int GetAge(int year, const QDate& birth)
{
    return birth.isValid() ? year - birth.year() : -1;
}

CString GetDateStr(const QDate& date, int style)
{
    if (!date.isValid())
        return CString();
    if (style == 1)
        return CString(date.toString(QStringLiteral("MM/dd/yyyy")));
    return CString(date.toString(QStringLiteral("yyyy-MM-dd")));
}

CString GetCurTime(int form)
{
    const QDateTime now = FormkitClock::currentDateTime();
    if (form == 1)
        return CString(now.date().toString(QStringLiteral("yyyy-MM-dd")));
    return CString(now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

CString getCurTimeStr() { return GetCurTime(0); }

CString GetPureDigitStr(const CString& text)
{
    std::string out;
    for (char c : text.toStdStringUTF8())
        if (c >= '0' && c <= '9')
            out += c;
    return CString(out);
}

CString GetRawPostcode(const CString& text)
{
    QString s = text;
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return CString(s.toUpper());
}

bool StringHasChars(const CString& text, const char* set)
{
    if (!set)
        return false;
    const QString s = text;
    for (const QChar c : QString::fromUtf8(set))
        if (s.contains(c))
            return true;
    return false;
}

bool CheckIsDigitStr(const CString& text, int option)
{
    (void)option;
    return isNumericStr(text, false);
}

bool isNumericStr(const CString& text, bool allowBlank)
{
    const std::string& s = text.toStdStringUTF8();
    if (s.empty())
        return allowBlank;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            continue;
        if (allowBlank && c == ' ')
            continue;
        return false;
    }
    return true;
}

bool isAlphabetic(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

CString makeValidFilename(const CString& text)
{
    QString s = text;
    s.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    s = s.trimmed();
    while (s.startsWith('.'))
        s.remove(0, 1);
    return CString(s);
}

double myStringToDouble(const std::string& text, bool* ok)
{
    QString s = QString::fromStdString(text).trimmed();
    s.remove(',');
    s.remove('$');
    bool good = false;
    double v = s.toDouble(&good);
    if (!good || !std::isfinite(v)) {
        v = 0.0;
        good = false;
    }
    if (ok)
        *ok = good;
    return v;
}

CString myDoubleToString(double v, int decimals)
{
    return CString(QString::number(v, 'f', decimals));
}

CString SHA256(const CString& text)
{
    const std::string bytes = text.toStdStringUTF8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        return CString();
    return CString(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex().toStdString());
}

int ReadNumberFromLineBeginIntoAList(const QString& path, std::set<std::string>& codes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int found = 0;
    const QByteArray all = file.readAll();
    for (const QByteArray& line : all.split('\n')) {
        int i = 0;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        int end = i;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9')
            ++end;
        if (end > i) {
            codes.insert(line.mid(i, end - i).toStdString());
            ++found;
        }
    }
    return found;
}

bool stringEndwith(const std::string& text, const std::string& ending, bool caseSensitive)
{
    if (ending.size() > text.size())
        return false;
    const size_t from = text.size() - ending.size();
    for (size_t i = 0; i < ending.size(); ++i) {
        char a = text[from + i];
        char b = ending[i];
        if (!caseSensitive) {
            a = char(std::tolower(static_cast<unsigned char>(a)));
            b = char(std::tolower(static_cast<unsigned char>(b)));
        }
        if (a != b)
            return false;
    }
    return true;
}

CString getXMLDateTimeString(bool utc)
{
    const QDateTime now = FormkitClock::currentDateTime();
    if (utc)
        return CString(now.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("Z"));
    return CString(now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}
