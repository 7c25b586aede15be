#pragma once
#include <QString>

// A file-name base made from taxpayer names or other text of a return: path separators,
// characters that file systems refuse and ".." are replaced, leading dots and blanks are
// dropped, and an empty result becomes "unknown". The result never leaves its folder.
QString CleanFileNameBase(const QString& base);
