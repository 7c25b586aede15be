#pragma once
#include "CFloatField.h"
#include "CStringField.h"

// One extra capital cost allowance row of a statement: a short text and nine amounts, all
// created with the version the statement gives. The rows carry no names and no stored data.
class CCCAClassTable {
public:
    explicit CCCAClassTable(unsigned int version = 65536);
    virtual ~CCCAClassTable();

    CStringField m_text;
    CFloatField m_amounts[9];
};
