#pragma once
#include "ProvincialSpouseSchedule.h"

// NB(S2): the amounts transferred from the spouse to NB428 line 58640 (pension at most 1000, the
// spouse's disability amount at most 10010, or 15849 with the supplement of a spouse under 18).
class TaxData_NB_Sch2 : public ProvincialSpouseSchedule {
    Q_OBJECT
public:
    TaxData_NB_Sch2();
    ~TaxData_NB_Sch2() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
};
