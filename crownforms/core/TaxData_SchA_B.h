#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// Non-resident Schedules A and B (form id 167), one form for both: the statement of world
// income and the allowable amount of federal non-refundable credits under the 90 % rule.
// It reads no other form: the calculation driver copies the return's amounts in, calls
// CalculateSchA and CalculateSchB in stage 4 and copies the results back.
//
// The registered fields are public members declared in registration order; their names,
// kinds, order and versions are part of the return-file format.
class TaxData_SchA_B : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(167);
    // Line 23600 must be at least this percentage of the net world income for every credit
    // of the return to be allowed.
    static constexpr double kFullCreditsPercent = 90.0;
    static constexpr double kCreditRate = 0.15;

    TaxData_SchA_B();
    ~TaxData_SchA_B() override;

    // The form's pages, in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int CalculateSchA();
    int CalculateSchB();
    // Whether line 23600 is 90 % or more of the net world income (every credit allowed).
    bool isF350MaybeRate90() const;
    // The restricted amount of credits: Part B on a section 217 return, Part A otherwise.
    double GetF350CaculatedUnderRate90() const;

    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Schedule A: Canadian-source income
    CFloatField fld_Line236;
    CFloatField fld_NetInterest;
    CFloatField fld_NetRental;
    CStringField fld_CanOtherIncSpec;
    CFloatField fld_CanOtherInc;
    CFloatField fld_CanTotalInc;

    // Schedule A: foreign-source income
    CFloatField fld_OutNetEmpInc;
    CFloatField fld_OutNetPension;
    CFloatField fld_OutNetInterest;
    CFloatField fld_OutTaxCapGain;
    CFloatField fld_OutNetRental;
    CFloatField fld_OutNetBusiInc;
    CStringField fld_OutOtherIncSpec;
    CFloatField fld_OutOtherInc;
    CFloatField fld_OutTotalInc;

    // Schedule A: net world income
    CBoolField fld_ws_clearF16700;
    CFloatField fld_NetWorldInc;
    CBoolField fld_ws_overwrite_B4F169;
    CFloatField fld_B4F169;
    CFloatField fld_NetWorldAdjustedInc;

    // Schedule B: the 90 % test
    CFloatField fld_PartALine236;
    CPercentField fld_PartARateA;
    CFloatField fld_PartALine14SchA;

    // Schedule B, Part A
    CFloatField fld_partA_amount4;
    CFloatField fld_partA_amount6;
    CFloatField fld_partA_F34900;
    CFloatField fld_partA_amount8;

    // Schedule B, Part B
    CFloatField fld_F35000;
    CFloatField fld_partB_amount10;
    CFloatField fld_partB_amount12;
    CFloatField fld_partB_amount13;
    CFloatField fld_partB_Box133SchC;
    CFloatField fld_partB_amount16;
    CFloatField fld_partB_amount17;

    // Not stored: set by the driver before every Schedule A calculation.
    bool m_bSection116Return = false;

private:
    void clearPartA();
    void clearPartB();
};
