#pragma once
#include "ProvincialTuitionSchedule.h"

// NL(S11): the Newfoundland and Labrador tuition and education amounts; line 13 goes to NL428
// line 58560.
class TaxData_NL_Sch11 : public ProvincialTuitionSchedule {
    Q_OBJECT
public:
    TaxData_NL_Sch11();
    ~TaxData_NL_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
};
