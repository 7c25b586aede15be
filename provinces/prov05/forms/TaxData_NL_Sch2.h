#pragma once
#include "ProvincialSpouseSchedule.h"

// NL(S2): the amounts transferred from the spouse to NL428 line 58640 (pension at most 1000,
// the spouse's disability amount at most 7467, or 10981 with the supplement of a spouse under 18).
class TaxData_NL_Sch2 : public ProvincialSpouseSchedule {
    Q_OBJECT
public:
    TaxData_NL_Sch2();
    ~TaxData_NL_Sch2() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
};
