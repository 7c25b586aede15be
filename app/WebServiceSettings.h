#pragma once
#include <QString>

class CT1AppConfig;

// Applies the configuration's web-service settings to every client of the process: the
// further trusted certificate authorities ("FilingCACertFile") and the time a call may take
// ("WebServiceTimeout", seconds). 0 when applied; 1 when the authorities' file names
// nothing usable (problem tells why; the system's authorities stay in force).
int ApplyWebServiceSettings(const CT1AppConfig& config, QString* problem = nullptr);
