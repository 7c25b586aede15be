#include "CAppConfig.h"
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {
// A value with an unquoted comma comes back from QSettings as a list; the file meant one text.
QString valueText(const QVariant& v)
{
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

// Switches are written 0 or 1; the usual words are accepted too. Anything else leaves the
// switch as it was.
bool parseSwitch(const QString& text, bool& out)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on")) {
        out = true;
        return true;
    }
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off")) {
        out = false;
        return true;
    }
    return false;
}

// Keys of the [General] section (or before any section) only; names match ignoring case.
QString plainKey(const QString& key)
{
    return key.contains(QLatin1Char('/')) ? QString() : key;
}
} // namespace

void CAppConfig::registerTextKey(const char* name, CString* member)
{
    m_textKeys.push_back({QString::fromUtf8(name), member});
}

void CAppConfig::registerSwitchKey(const char* name, bool* member)
{
    m_switchKeys.push_back({QString::fromUtf8(name), member});
}

void CAppConfig::setStringValIfNotSet(CString& member, const CString& value)
{
    if (member.IsEmpty())
        member = value;
}

int CAppConfig::readConfigFile(const char* path)
{
    int result = 1;
    const QString file = QString::fromUtf8(path ? path : "");
    if (!file.isEmpty() && QFileInfo(file).isFile() && QFileInfo(file).isReadable()) {
        QSettings ini(file, QSettings::IniFormat);
        if (ini.status() == QSettings::NoError) {
            result = 0;
            const QStringList keys = ini.allKeys();
            for (const QString& rawKey : keys) {
                const QString key = plainKey(rawKey);
                if (key.isEmpty())
                    continue;
                const QString value = valueText(ini.value(rawKey)).trimmed();
                for (TextKey& k : m_textKeys)
                    if (k.name.compare(key, Qt::CaseInsensitive) == 0)
                        *k.member = CString(value);
                for (SwitchKey& k : m_switchKeys)
                    if (k.name.compare(key, Qt::CaseInsensitive) == 0)
                        parseSwitch(value, *k.member);
                if (key.compare(QLatin1String("ConfigNumber"), Qt::CaseInsensitive) == 0) {
                    bool ok = false;
                    const int n = value.toInt(&ok);
                    if (ok)
                        m_configNumber = n;
                }
            }
        }
    }
    afterReadConfigFile();
    return result;
}
