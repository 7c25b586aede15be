#pragma once
#include "CFloatField.h"

// A percentage held as a number (13 means 13 %).
class CPercentField : public CFloatField {
public:
    CPercentField(double def, int lineId, int flag, unsigned int version)
        : CFloatField(def, lineId, flag, version, FIELD_ATTR_NONE) {}
    CPercentField(bool entry, double def, int lineId, bool calculated, ENUMTYPE_FIELD_ATTR attr,
                  int filingFormat, unsigned int version)
        : CFloatField(entry, def, lineId, calculated, attr, filingFormat, version) {}

    CPercentField& operator=(double v) { value = v; return *this; }
    Kind kind() const override { return Percent; }
};
