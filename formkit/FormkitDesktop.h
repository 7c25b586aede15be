#pragma once
#include <QString>

// Shows the folder in the desktop's file manager; false when no handler took it.
bool showInFolder(const QString& folderPath);
