#pragma once
#include "CString.h"
#include <QString>

class CT1AppConfig;

// The text from which the e-signature client derives a request's identifier. 0 when built;
// 1 when the installation has no filing key (problem then says which setting is missing).
int MakeFilingIdentifier(const CT1AppConfig& config, const char* functionCode, const QString& value1,
                         const QString& value2, CString& result, QString* problem = nullptr);
