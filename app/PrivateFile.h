#pragma once
#include <QFile>

// Opens a file for writing that only its owner may read or write: a new file is created
// with owner read/write only, an existing one is narrowed to that. Symbolic links are
// refused. mode must hold WriteOnly; Truncate and Append are honoured.
bool OpenPrivateFile(QFile& file, QIODevice::OpenMode mode);

// Creates the folder with its parents and narrows it to its owner.
bool MakePrivateFolder(const QString& path);
