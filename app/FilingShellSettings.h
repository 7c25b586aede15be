#pragma once
#include <QString>

class CT1AppConfig;

// The configuration and the folder of the filing logs that a filing dialog works with: the
// ones it was given (tests, the return tab), else the application object's.
const CT1AppConfig* FilingConfig(const CT1AppConfig* given);
QString FilingLogFolder(const CT1AppConfig* given, const QString& folder);
