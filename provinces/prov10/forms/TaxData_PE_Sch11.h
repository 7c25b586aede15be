#pragma once
#include "ProvincialTuitionSchedule.h"

// PE(S11): the Prince Edward Island tuition and education amounts (120 a part-time month, 400 a
// full-time month); line 13 goes to PE428 line 36 (58560). The manager fills it and calls
// Calculate01 at stage 4.
class TaxData_PE_Sch11 : public ProvincialTuitionSchedule {
    Q_OBJECT
public:
    TaxData_PE_Sch11();
    ~TaxData_PE_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
};
