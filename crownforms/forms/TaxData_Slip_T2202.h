#pragma once
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// One T2202 slip, tuition and enrolment certificate.
// The registered fields below are the return-file record in registration order.
class TaxData_Slip_T2202 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Slip_T2202();
    ~TaxData_Slip_T2202() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate02() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    CStringField box_name;         // Name of designated edu. institution:
    CStringField box_11;           // School type
    CStringField box_12;           // Flying school or club
    CStringField box_course;       // Name of program or course (box 13)
    CStringField box_14;           // Student number
    CStringField box_15;           // Filer Acct. number
    CStringField box_From_1;       // period 1 start, year and month (box 19, page hint YY-MM)
    CStringField box_To_1;         // period 1 end (box 20)
    CFloatField box_MonthPT_1;     // period 1 number of part-time months (box 21)
    CFloatField box_MonthFT_1;     // period 1 number of full-time months (box 22)
    CFloatField box_Fee_1;         // period 1 eligible tuition fees (box 23)
    CStringField box_From_2;       // period 1 start, year and month (box 19, page hint YY-MM)
    CStringField box_To_2;         // period 1 end (box 20)
    CFloatField box_MonthPT_2;     // period 1 number of part-time months (box 21)
    CFloatField box_MonthFT_2;     // period 1 number of full-time months (box 22)
    CFloatField box_Fee_2;         // period 1 eligible tuition fees (box 23)
    CStringField box_From_3;       // period 1 start, year and month (box 19, page hint YY-MM)
    CStringField box_To_3;         // period 1 end (box 20)
    CFloatField box_MonthPT_3;     // period 1 number of part-time months (box 21)
    CFloatField box_MonthFT_3;     // period 1 number of full-time months (box 22)
    CFloatField box_Fee_3;         // period 1 eligible tuition fees (box 23)
    CStringField box_From_4;       // period 1 start, year and month (box 19, page hint YY-MM)
    CStringField box_To_4;         // period 1 end (box 20)
    CFloatField box_MonthPT_4;     // period 1 number of part-time months (box 21)
    CFloatField box_MonthFT_4;     // period 1 number of full-time months (box 22)
    CFloatField box_Fee_4;         // period 1 eligible tuition fees (box 23)
    CFloatField box_TotalMonthPT;  // total part-time months (box 24)
    CFloatField box_TotalMonthFT;  // total full-time months (box 25)
    CFloatField box_TotalFee;      // total eligible tuition fees (box 26)
};
