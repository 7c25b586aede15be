#pragma once
#include "TuitionEducationSchedule11.h"

// NT(S11): the Northwest Territories tuition and education amounts; line 13 goes to NT428
// line 58560. The manager fills it and calls CalculateTuitionAmounts at stage 4.
class TaxData_NT_Sch11 : public TuitionEducationSchedule11 {
    Q_OBJECT
public:
    TaxData_NT_Sch11();
    ~TaxData_NT_Sch11() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;

    int CalculateTuitionAmounts() { return calculateLines(); }
};
