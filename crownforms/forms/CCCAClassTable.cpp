#include "CCCAClassTable.h"

CCCAClassTable::CCCAClassTable(unsigned int version)
    : m_text(0, "", 10, version),
      m_amounts{{0.0, 0, 0, version, FIELD_ATTR_NONE}, {0.0, 0, 0, version, FIELD_ATTR_NONE},
                {0.0, 0, 0, version, FIELD_ATTR_NONE}, {0.0, 0, 0, version, FIELD_ATTR_NONE},
                {0.0, 0, 0, version, FIELD_ATTR_NONE}, {0.0, 0, 0, version, FIELD_ATTR_NONE},
                {0.0, 0, 0, version, FIELD_ATTR_NONE}, {0.0, 0, 0, version, FIELD_ATTR_NONE},
                {0.0, 0, 0, version, FIELD_ATTR_NONE}}
{
}

CCCAClassTable::~CCCAClassTable() = default;
