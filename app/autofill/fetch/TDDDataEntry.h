#pragma once
#include <QString>

// One stored delivery as the stored tax data dialog lists it.
struct TDDDataEntry {
    int id = 0;
    QString sin;
    QString createTime;
    int taxYear = 0;
};
