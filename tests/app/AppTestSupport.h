#pragma once
#include "CSqliteDBManager.h"
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace apptest {

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

inline QFileDevice::Permissions ownerOnly() { return QFileDevice::ReadOwner | QFileDevice::WriteOwner; }

// Permissions without the duplicated "user" bits Qt reports beside the owner bits.
inline QFileDevice::Permissions filePermissions(const QString& path)
{
    return QFile::permissions(path)
           & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
              | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
              | QFileDevice::ExeOther);
}

// A store opened in a temporary folder.
struct TempStore {
    QTemporaryDir dir;
    CSqliteDBManager db;
    QString path;
    int openResult = -1;

    TempStore() { reopen(); }
    void reopen()
    {
        db.Close();
        path = dir.path();
        openResult = db.Open(path);
    }
};

// Runs the working directory change of one test and puts it back.
struct CurrentDirScope {
    QString previous = QDir::currentPath();
    explicit CurrentDirScope(const QString& dir) { QDir::setCurrent(dir); }
    ~CurrentDirScope() { QDir::setCurrent(previous); }
};

} // namespace apptest
