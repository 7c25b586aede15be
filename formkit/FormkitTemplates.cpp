#include "FormkitTemplates.h"
#include "NetfileWriters.h"
#include <QFile>
#include <vector>

namespace {

constexpr size_t npos = std::string::npos;

struct Placeholder {
    size_t begin;
    size_t end;  // one past the ")"
    std::string name;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool scan(const std::string& s, std::vector<Placeholder>& out)
{
    out.clear();
    size_t pos = 0;
    while ((pos = s.find("$$(", pos)) != npos) {
        const size_t close = s.find(')', pos + 3);
        if (close == npos)
            return false;
        const std::string name = s.substr(pos + 3, close - pos - 3);
        if (name.find_first_of("$(<\n") != npos)
            return false;
        out.push_back({pos, close + 1, name});
        pos = close + 1;
    }
    return true;
}

bool isOptional(const std::string& name) { return name.size() > 1 && name.back() == '0'; }

std::string keyOf(const std::string& name) { return isOptional(name) ? name.substr(0, name.size() - 1) : name; }

bool endsWith(const std::string& s, const char* tail)
{
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The "<" of the start tag that ends right before pos (blanks between allowed), with the
// element's name; npos when none does.
size_t startTagBefore(const std::string& s, size_t pos, std::string* name)
{
    size_t i = pos;
    while (i > 0 && isBlank(s[i - 1]))
        --i;
    if (i < 2 || s[i - 1] != '>' || s[i - 2] == '/')
        return npos;
    const size_t lt = s.rfind('<', i - 1);
    if (lt == npos || lt + 1 >= i || s[lt + 1] == '/' || s[lt + 1] == '?' || s[lt + 1] == '!')
        return npos;
    if (name) {
        size_t e = lt + 1;
        while (e < i - 1 && !isBlank(s[e]))
            ++e;
        *name = s.substr(lt + 1, e - lt - 1);
    }
    return lt;
}

// One past the end tag of that element when it follows pos (blanks between allowed); npos
// otherwise.
size_t endTagAfter(const std::string& s, size_t pos, const std::string& name)
{
    size_t i = pos;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    const std::string close = "</" + name + ">";
    return s.compare(i, close.size(), close) == 0 ? i + close.size() : npos;
}

// Erases [a, b) and then the line that held it when only blanks are left on it.
void eraseRegion(std::string& s, size_t a, size_t b)
{
    s.erase(a, b - a);
    size_t lineStart = 0;
    if (a > 0) {
        const size_t nl = s.rfind('\n', a - 1);
        lineStart = nl == npos ? 0 : nl + 1;
    }
    size_t lineEnd = s.find('\n', a);
    const size_t stop = lineEnd == npos ? s.size() : lineEnd;
    for (size_t i = lineStart; i < stop; ++i)
        if (s[i] != ' ' && s[i] != '\t' && s[i] != '\r')
            return;
    s.erase(lineStart, (lineEnd == npos ? s.size() : lineEnd + 1) - lineStart);
}

// Removes one block or element of an optional placeholder whose key is absent; false when
// there is none left.
bool removeOneAbsent(std::string& s, const TemplateKeyMap& keys, bool markers, bool& malformed)
{
    std::vector<Placeholder> found;
    if (!scan(s, found)) {
        malformed = true;
        return false;
    }
    for (size_t i = 0; i < found.size(); ++i) {
        const Placeholder& p = found[i];
        if (!isOptional(p.name) || keys.count(keyOf(p.name)))
            continue;
        size_t twin = npos;
        for (size_t j = i + 1; j < found.size(); ++j)
            if (found[j].name == p.name) {
                twin = j;
                break;
            }
        if (markers && twin != npos) {
            const size_t start = startTagBefore(s, p.begin, nullptr);
            eraseRegion(s, start == npos ? p.begin : start, found[twin].end);
            return true;
        }
        if (!markers && twin == npos) {
            std::string tag;
            const size_t lt = startTagBefore(s, p.begin, &tag);
            const size_t after = lt == npos ? npos : endTagAfter(s, p.end, tag);
            if (lt != npos && after != npos)
                eraseRegion(s, lt, after);
            else
                eraseRegion(s, p.begin, p.end);
            return true;
        }
    }
    return false;
}

bool readAll(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

int processTemplateText(std::string& out, const std::string& templateText, const TemplateKeyMap& keys)
{
    std::string s = templateText;
    bool malformed = false;
    while (removeOneAbsent(s, keys, true, malformed)) {
    }
    while (!malformed && removeOneAbsent(s, keys, false, malformed)) {
    }
    std::vector<Placeholder> found;
    if (malformed || !scan(s, found))
        return kTemplateMalformed;

    std::string filled;
    filled.reserve(s.size());
    size_t pos = 0;
    for (const Placeholder& p : found) {
        filled.append(s, pos, p.begin - pos);
        const std::string key = keyOf(p.name);
        const auto it = keys.find(key);
        if (it != keys.end())
            filled += endsWith(key, "_block") ? it->second.toStdStringUTF8()
                                              : convertToXMLString(it->second).toStdStringUTF8();
        pos = p.end;
    }
    filled.append(s, pos, npos);
    out += filled;
    return kTemplateFilled;
}

int processTemplatePartInString(CString& out, const QString& path, const TemplateKeyMap& keys, int)
{
    QByteArray bytes;
    if (!readAll(path, bytes))
        return kTemplateUnreadable;
    std::string filled;
    const int result = processTemplateText(filled, bytes.toStdString(), keys);
    if (result == kTemplateFilled)
        out += CString(std::move(filled));
    return result;
}

int processTemplatePart(QString& out, const QString& path, const TemplateKeyMap& keys, int flags)
{
    CString filled;
    const int result = processTemplatePartInString(filled, path, keys, flags);
    if (result == kTemplateFilled)
        out += QString(filled);
    return result;
}

bool loadFileToQString(const QString& path, QString& out, int)
{
    QByteArray bytes;
    if (!readAll(path, bytes))
        return false;
    out = QString::fromUtf8(bytes);
    return true;
}
