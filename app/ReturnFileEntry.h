#pragma once
#include <QString>

// One row of the recent return files: built once from the store, never changed.
class ReturnFileEntry {
public:
    ReturnFileEntry(int id, const QString& name, const QString& openTime, const QString& filePath)
        : m_id(id), m_name(name), m_openTime(openTime), m_filePath(filePath)
    {
    }
    int id() const { return m_id; }
    const QString& name() const { return m_name; }
    const QString& openTime() const { return m_openTime; }
    const QString& filePath() const { return m_filePath; }

private:
    int m_id;
    QString m_name;
    QString m_openTime;
    QString m_filePath;
};
