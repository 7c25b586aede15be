#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Reads the JSON object of a web service's answer. The status word is 0 after a successful
// parse or read and 99 after text that is no JSON or a read of a missing key.
class JsonHelper {
public:
    static constexpr int kOk = 0;
    static constexpr int kMissing = 99;

    // 99 when the text is no JSON document; else 0, and an object document replaces the
    // object held (an array leaves it as it was).
    int Parse(const QString& text);
    // 0 with the value when the key exists, else 99 with the value unchanged.
    int GetString(const QString& key, QString& value);
    // A value that is no number reads as 0.
    int GetInt(const QString& key, int& value);
    // False when absent (status 99) or not a flag.
    bool GetBool(const QString& key);
    // Empty when absent or not an array; the status stays.
    QJsonArray GetArray(const QString& key) const;

    int Status() const { return m_status; }
    const QJsonObject& Object() const { return m_object; }

private:
    QJsonObject m_object;
    int m_status = kOk;
};
