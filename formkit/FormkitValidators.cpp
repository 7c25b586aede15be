#include "FormkitValidators.h"
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstring>
#include <set>

bool CheckSIN(const char* utf8Text)
{
    if (!utf8Text || std::strlen(utf8Text) != 9)
        return false;
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        char c = utf8Text[i];
        if (c < '0' || c > '9')
            return false;
        int d = c - '0';
        // Every second digit is doubled and its digits added (mod-10 check).
        if (i % 2 == 1) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return sum % 10 == 0;
}

namespace {

bool isLetter(QChar c) { return c.isLetter(); }
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isLetterOrDigit(QChar c) { return isLetter(c) || isDigit(c); }
bool isOneOf(QChar c, const char* extras)
{
    return c.unicode() != 0 && c.unicode() < 128 && std::strchr(extras, char(c.unicode())) != nullptr;
}

// Every character of the text is a letter, a digit (when allowed) or one of the extras.
bool onlyOf(const QString& s, bool digits, const char* extras)
{
    for (QChar c : s) {
        if (isLetter(c) || (digits && isDigit(c)))
            continue;
        if (isOneOf(c, extras))
            continue;
        return false;
    }
    return true;
}

bool checkPersonName(const char* utf8Text)
{
    if (!utf8Text)
        return false;
    const QString s = QString::fromUtf8(utf8Text);
    if (s.isEmpty() || !isLetter(s.front()) || !isLetter(s.back()))
        return false;
    return onlyOf(s, false, " -'");
}

} // namespace

CString RemoveSINSeparators(const CString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('-'));
    return CString(s);
}

// A person may have one name only: an empty first name is confirmed by a warning instead.
bool CheckName(const char* utf8Text) { return !utf8Text || !*utf8Text || checkPersonName(utf8Text); }

bool CheckSpouseName(const char* utf8Text) { return checkPersonName(utf8Text); }

bool CheckAddress(const CString& text)
{
    const QString s = text;
    if (s.isEmpty())
        return true;
    if (!isLetterOrDigit(s.front()) || !isLetterOrDigit(s.back()))
        return false;
    return onlyOf(s, true, " -'#/,.&");
}

bool CheckAddrCO(const CString& text)
{
    const QString s = text;
    if (s.isEmpty())
        return true;
    if (!isLetterOrDigit(s.front()) || !isLetterOrDigit(s.back()))
        return false;
    return onlyOf(s, true, " -'.,&/");
}

bool CheckCityName(const CString& text)
{
    const QString s = text;
    if (s.isEmpty())
        return true;
    if (!isLetter(s.front()) || !(isLetter(s.back()) || s.back() == QLatin1Char('.')))
        return false;
    return onlyOf(s, false, " -'.");
}

bool checkEmail(const char* utf8Text)
{
    if (!utf8Text)
        return false;
    const QString s = QString::fromUtf8(utf8Text);
    const int at = s.indexOf(QLatin1Char('@'));
    if (at <= 0 || s.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return false;
    const QString local = s.left(at);
    const QString domain = s.mid(at + 1);
    for (QChar c : local)
        if (c.unicode() >= 128 || !(isLetterOrDigit(c) || isOneOf(c, "._%+-")))
            return false;
    if (local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.')) || local.contains(QLatin1String("..")))
        return false;
    const QStringList labels = domain.split(QLatin1Char('.'));
    if (labels.size() < 2)
        return false;
    for (const QString& label : labels) {
        if (label.isEmpty() || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return false;
        for (QChar c : label)
            if (c.unicode() >= 128 || !(isLetterOrDigit(c) || c == QLatin1Char('-')))
                return false;
    }
    const QString& top = labels.back();
    if (top.size() < 2)
        return false;
    for (QChar c : top)
        if (!isLetter(c))
            return false;
    return true;
}

bool ChkPhoneStrHasSomething(const CString& phone)
{
    // An untouched entry shows its mask "(000)-0000000": only zeros say nothing was typed.
    for (QChar c : QString(phone))
        if (isDigit(c) && c != QLatin1Char('0'))
            return true;
    return false;
}

bool CheckPhoneFlatEditNumber(const CString& phone, bool allowCountryCode)
{
    const QString s = phone;
    for (QChar c : s)
        if (!isDigit(c) && !isOneOf(c, " ()-.+"))
            return false;
    const QString digits = GetRawPhoneStr(phone, false);
    if (digits.size() == 10)
        return true;
    return allowCountryCode && digits.size() == 11 && digits.front() == QLatin1Char('1');
}

CString GetRawPhoneStr(const CString& phone, bool dropCountryCode)
{
    QString digits;
    for (QChar c : QString(phone))
        if (isDigit(c))
            digits += c;
    if (dropCountryCode && digits.size() == 11 && digits.front() == QLatin1Char('1'))
        digits.remove(0, 1);
    return CString(digits);
}

bool CheckCAPostCode(const CString& text)
{
    QString s = QString(text).toUpper();
    if (s.size() == 7) {
        if (s[3] != QLatin1Char(' '))
            return false;
        s.remove(3, 1);
    }
    if (s.size() != 6)
        return false;
    static const char kNeverUsed[] = "DFIOQU";
    for (int i = 0; i < 6; ++i) {
        const QChar c = s[i];
        if (i % 2 == 0) {
            if (c < QLatin1Char('A') || c > QLatin1Char('Z') || isOneOf(c, kNeverUsed))
                return false;
        } else if (!isDigit(c)) {
            return false;
        }
    }
    return s[0] != QLatin1Char('W') && s[0] != QLatin1Char('Z');
}

namespace {
bool matchesWhole(const CString& text, const char* pattern)
{
    const QRegularExpression re(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
    return re.match(QString(text)).hasMatch();
}
} // namespace

bool CheckGSTAccountNumber(const CString& text) { return matchesWhole(text, "^[0-9]{9}RT[0-9]{4}$"); }

bool CheckTaxShelterNumber(const CString& text) { return matchesWhole(text, "^TS[0-9]{6}$"); }

bool CheckPartnershipNumber(const CString& text) { return matchesWhole(text, "^[0-9]{9}$"); }

bool CheckPartnershipIDOrFileID(const CString& text)
{
    return matchesWhole(text, "^[0-9]{9}$") || matchesWhole(text, "^[0-9]{9}[Rr][Zz][0-9]{4}$");
}

bool CheckIfAllSomeStringsAreSame(const std::list<CString>& texts, const std::list<CString>& disregarded)
{
    std::set<QString> ignored;
    for (const CString& d : disregarded)
        ignored.insert(QString(d).trimmed());
    std::set<QString> seen;
    for (const CString& t : texts) {
        const QString text = QString(t).trimmed();
        if (text.isEmpty() || ignored.count(text))
            continue;
        if (!seen.insert(text).second)
            return false;
    }
    return true;
}
