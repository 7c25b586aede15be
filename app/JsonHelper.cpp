#include "JsonHelper.h"
#include <QJsonDocument>
#include <QJsonValue>

int JsonHelper::Parse(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isNull())
        return m_status = kMissing;
    if (doc.isObject())
        m_object = doc.object();
    return m_status = kOk;
}

int JsonHelper::GetString(const QString& key, QString& value)
{
    if (!m_object.contains(key))
        return m_status = kMissing;
    value = m_object.value(key).toVariant().toString();
    return m_status = kOk;
}

int JsonHelper::GetInt(const QString& key, int& value)
{
    if (!m_object.contains(key))
        return m_status = kMissing;
    value = m_object.value(key).toInt();
    return m_status = kOk;
}

bool JsonHelper::GetBool(const QString& key)
{
    if (!m_object.contains(key)) {
        m_status = kMissing;
        return false;
    }
    return m_object.value(key).toBool();
}

QJsonArray JsonHelper::GetArray(const QString& key) const { return m_object.value(key).toArray(); }
