#pragma once
#include "ProvincialTuitionSchedule.h"

// NT(S11): the Northwest Territories tuition and education amounts (120 a part-time month, 400 a
// full-time month); line 13 goes to NT428 line 58560. The manager fills it and calls Calculate01
// at stage 4.
class TaxData_NT_Sch11 : public ProvincialTuitionSchedule {
    Q_OBJECT
public:
    TaxData_NT_Sch11();
    ~TaxData_NT_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
};
