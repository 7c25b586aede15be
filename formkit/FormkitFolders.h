#pragma once
#include <QString>

// Creates the folder with its missing parents; true when it exists afterwards.
bool makeFolderExists(const QString& path);
