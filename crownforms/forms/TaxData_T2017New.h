#pragma once
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// Form T2017, the summary of reserves on dispositions of capital property: last year's reserve
// and this year's reserves by kind of disposition. Line 31 (fld_67060) is the amount of
// reserves included in (or deducted from) income, Schedule 3 line 19200.
//
// The 31 registered fields are the return-file record in registration order.
class TaxData_T2017New : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(37);

    TaxData_T2017New();
    ~TaxData_T2017New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Warning(std::list<CString>& messages) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Every calculated line from the reserves entered; always 0. No line is held at zero.
    int Calculate01();

    CFloatField fld_66843;        // 1: last year's QFFP reserve
    CFloatField fld_b4_66831;     // 2: this year's QFFP reserve, other than under a QBT or QCC
    CFloatField fld_66831;        // 3: this year's QFFP reserve under a QBT
    CFloatField fld_66832;        // 4: this year's QFFP reserve under a QCC
    CFloatField fld_66844;        // 5: lines 2 to 4
    CFloatField fld_B1;           // 6: line 1 minus line 5
    CFloatField fld_66883;        // 7: last year's QSBCS reserve
    CFloatField fld_Line11;       // 8: this year's QSBCS reserve, other than under a QBT or QCC
    CFloatField fld_66833;        // 9: this year's QSBCS reserve under a QBT
    CFloatField fld_66834;        // 10: this year's QSBCS reserve under a QCC
    CFloatField fld_66850;        // 11: lines 8 to 10
    CFloatField fld_LineE;        // 12: line 7 minus line 11
    CFloatField fld_line13;       // 13: line 6 plus line 12
    CFloatField fld_66905;        // 14: QSBCS reserves of dispositions of more than one year after 2015
    CFloatField fld_line13_1;     // 15: line 13 again
    CFloatField fld_66910;        // 16: last year's reserve, family farm or fishing property to a child
    CFloatField fld_66920;        // 17: this year's reserve for the same
    CFloatField fld_After_66920;  // 18: line 16 minus line 17
    CFloatField fld_line19;       // 19: line 15 plus line 18
    CFloatField fld_66930;        // 20: last year's QBT reserve (other than QFFP and QSBCS)
    CFloatField fld_66935;        // 21: this year's reserve for the same
    CFloatField fld_After66935;   // 22: line 20 minus line 21
    CFloatField fld_66937;        // 23: last year's QCC reserve (other than QFFP and QSBCS)
    CFloatField fld_66939;        // 24: this year's reserve for the same
    CFloatField fld_After66939;   // 25: line 23 minus line 24
    CFloatField fld_66960;        // 26: last year's reserve, all other dispositions after 2020
    CFloatField fld_66990;        // 27: this year's reserve, all other dispositions after 2021
    CFloatField fld_LineH;        // 28: line 26 minus line 27
    CFloatField fld_Line24;       // 29: lines 19, 22, 25 and 28
    CFloatField fld_67030;        // 30: last year's reserve, dispositions before November 13, 1981
    CFloatField fld_67060;        // 31: line 29 plus line 30, to Schedule 3 line 19200
};
