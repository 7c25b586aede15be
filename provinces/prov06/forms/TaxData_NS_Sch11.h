#pragma once
#include "ProvincialTuitionSchedule.h"

// NS(S11): the Nova Scotia tuition and education amounts; line 13 goes to NS428 line 58560.
class TaxData_NS_Sch11 : public ProvincialTuitionSchedule {
    Q_OBJECT
public:
    TaxData_NS_Sch11();
    ~TaxData_NS_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
};
