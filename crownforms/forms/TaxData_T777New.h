#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// The statement of employment expenses (T777, form id 59) of one person: the expense lines 1
// to 17 whose line 17 the return claims on line 22900, the motor vehicle part, the labour
// mobility deduction, work space in the home, and the capital cost allowance of classes 8,
// 10, 54 and 55 (Area A) and of class 10.1 vehicles (Area B).
//
// The registered fields are public members in registration order; the record is part of the
// return-file format: names, kinds, order and versions are binding. The statement belongs to
// one person and is never shared.
class TaxData_T777New : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(59);
    static constexpr int kClassRows = 4;    // Area A: classes 8, 10, 54 and 55
    static constexpr int kVehicleRows = 3;  // Area B: class 10.1, one vehicle a row

    // One class of Area A; the columns are those of page 2. Registered as
    // "fld_partA_1_<row>" ... "fld_partA_10_<row>" with the two boxes among them.
    struct ClassRow {
        ClassRow();
        CStringField classNumber;     // 1, written by the calculation
        CFloatField openingUCC;       // 2, the year roll brings last year's column 13
        CFloatField additions;        // 3
        CFloatField additionsAIIP;    // 4, part of column 3 that is AIIP or ZEV
        CFloatField proceeds;         // 5
        CFloatField uccAfter;         // 6
        CFloatField proceedsAIIP;     // 7, proceeds that reduce the AIIP additions
        CFloatField adjustmentAIIP;   // 8, entered
        CBoolField noHalfYear;        // box of 9: no half-year adjustment
        CFloatField halfYear;         // 9
        CFloatField baseAmount;       // 10
        CPercentField rate;           // 11, written by the calculation
        CBoolField ccaOverwrite;      // box of 12: keep the CCA typed, up to the maximum
        CFloatField cca;              // 12
        CFloatField closingUCC;       // 13
    };

    // One passenger vehicle of Area B; columns 1 to 8 are those of page 2. Registered as
    // "fld_partB_1_<row>" ... "fld_partB_10_<row>" with the AIIP box among them.
    struct VehicleRow {
        VehicleRow();
        CDateField acquired;          // its year chooses the calculation
        CFloatField cost;             // shown and carried only
        CStringField classNumber;     // 1, written by the calculation
        CFloatField openingUCC;       // 2, the year roll brings last year's column 8
        CFloatField additions;        // 3
        CFloatField proceeds;         // 4
        CFloatField baseAmount;       // 5
        CBoolField aiip;              // the addition is AIIP
        CFloatField rate;             // 6, written by the calculation
        CFloatField cca;              // 7, entered, cut to the maximum
        CFloatField closingUCC;       // 8
    };

    TaxData_T777New();
    ~TaxData_T777New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char edition, ENUMTYPE_PROVINCE province) override;
    void ChangeToNewYearData(bool keep) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Every derived line from the entries and m_T4EmploymentIncome; always 0.
    int Calculate01();
    // The statement element's opening tag, its amount records and its closing tag.
    void WriteXmlFileHeader(unsigned char mode, NetfileGenObjParamStru& param);
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStru& param);
    void WriteXmlFileTrailer(unsigned char mode, NetfileGenObjParamStru& param);

    // Expense lines 1 to 17.
    CFloatField fld_1;
    CFloatField fld_2;
    CFloatField fld_3;
    CFloatField fld_4a;
    CFloatField fld_4;
    CFloatField fld_5;
    CFloatField fld_6;
    CFloatField fld_7;
    CStringField fld_9270_spec;
    CFloatField fld_8;
    CFloatField fld_1770;
    CFloatField fld_9;
    CFloatField fld_1771;
    CFloatField fld_1776;
    CFloatField fld_1777;
    CFloatField fld_9973;
    CFloatField fld_after_9973;
    CFloatField fld_9945;
    CFloatField fld_9368;
    // Motor vehicle, lines 18 to 32.
    CStringField fld_motor_desc;
    CFloatField fld_motor_1;
    CFloatField fld_motor_2;
    CFloatField fld_mileageRatio;
    CFloatField fld_motor_3;
    CFloatField fld_motor_4;
    CFloatField fld_motor_5;
    CFloatField fld_motor_6;
    CFloatField fld_motor_7;
    CFloatField fld_motor_8;
    CFloatField fld_motor_9;
    CStringField fld_motor_10spec;
    CFloatField fld_motor_10;
    CFloatField fld_motor_11;
    CFloatField fld_MotorEmpPortion;
    CFloatField fld_motor_13;
    CFloatField fld_AllowableMotorExp;
    // Labour mobility, lines 33 to 41.
    CFloatField fld_labour_reloc;
    CFloatField fld_labour_trans;
    CFloatField fld_labour_meal;
    CFloatField fld_labour_lodge;
    CFloatField fld_labour_elgbexp;
    CFloatField fld_labour_EmpInc;
    CFloatField fld_labour_HalfInc;
    CFloatField fld_labour_Deduction;
    CFloatField fld_labour_unused;
    CFloatField fld_labour_claim;
    // Work space in the home, lines 42 to 55.
    CFloatField fld_home_1;
    CFloatField fld_home_2;
    CFloatField fld_home_3;
    CFloatField fld_home_4;
    CStringField fld_home_otherspec;
    CFloatField fld_home_5;
    CFloatField fld_home_6;
    CPercentField fld_ws_busi_pcnt;
    CFloatField fld_home_8;
    CFloatField fld_home_9;
    CFloatField fld_home_10;
    CBoolField fld_ws_overwrite_11;
    CFloatField fld_home_11;
    CFloatField fld_home_12;
    CFloatField fld_home_13;
    CFloatField fld_homeExpense;
    CFloatField fld_homeUnused;
    // Capital cost allowance, page 2.
    ClassRow areaA[kClassRows];
    VehicleRow areaB[kVehicleRows];
    CFloatField fld_partB_9_4;  // total CCA of Area B

    // The person's T4 box 14 total; the driver sets it before each calculation. Not stored.
    double m_T4EmploymentIncome = 0.0;

private:
    void registerFields();
};
