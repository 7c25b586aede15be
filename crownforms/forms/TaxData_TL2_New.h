#pragma once
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <array>
#include <list>

// The claim for meals and lodging expenses of a transport employee (TL2, form id 92): the
// employee and period (Part 1), two trip tables of 36 rows (Part 2A, and Part 2B for the
// eligible travel periods of long-haul truck drivers), the claim lines 1 to 12 whose line 12
// the return claims on line 22900, the certification date and the employer's answers
// (Part 3).
//
// The registered fields are public members in registration order; the record is part of the
// return-file format: names, kinds, order and versions are binding. Part 2B and its lines came
// with file version 65859, rows 20 to 36 of both tables with 66036; an older file leaves them
// at their defaults. The claim belongs to one person and is never shared.
class TaxData_TL2_New : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(92);
    static constexpr int kTripRows = 36;

    // One row of a trip table. Registered as "fld_day_<row>" ... "fld_lodge_<row>" in Part
    // 2A and "fld_part2B_day_<row>" ... in Part 2B.
    struct TripRow {
        TripRow(bool part2B, int row);
        CFloatField day;
        CFloatField trip;
        CFloatField avghrs;
        CStringField hometerminal;
        CStringField awayhometerminal;
        CStringField servclass;
        CFloatField mealNo;
        CFloatField meal;
        CFloatField lodgeNo;
        CFloatField lodge;
    };
    using TripTable = std::array<TripRow, kTripRows>;

    TaxData_TL2_New();
    ~TaxData_TL2_New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void GetDisplayName(CString& name) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The table totals and claim lines from the entries; always 0.
    int Calculate01();
    // The statement element's opening tag, its amount records and its closing tag.
    void WriteXmlFileHeader(unsigned char mode, NetfileGenObjParamStru& param);
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStru& param);
    void WriteXmlFileTrailer(unsigned char mode, NetfileGenObjParamStru& param);

    // Part 1.
    CStringField fld_lastname;
    CStringField fld_firstname;
    CStringField fld_SIN;
    CStringField fld_year;
    CDateField fld_from;
    CDateField fld_to;
    CIntField fld_method;  // 0 simplified, 1 detailed, 2 batching; -1 not chosen
    // Part 2A with its totals (i) and (ii).
    TripTable part2A;
    CFloatField fld_meal_exp;
    CFloatField fld_lodge_exp;
    // Part 2B with its totals (iii) and (iv).
    TripTable part2B;
    CFloatField fld_part2B_meal_exp;
    CFloatField fld_part2B_lodge_exp;
    // Claim lines 1 to 12.
    CFloatField fld_8523;
    CFloatField fld_after_8523;
    CFloatField fld_3;
    CFloatField fld_meal1;
    CFloatField fld_8528;
    CFloatField fld_after_8528;
    CFloatField fld_6;
    CFloatField fld_meal2;
    CFloatField fld_7;
    CFloatField fld_8;
    CFloatField fld_9;
    CFloatField fld_before_9200;
    CFloatField fld_9200;
    CFloatField fld_total;
    CDateField fld_SigDate;
    // Part 3: the choices answer 0 for "Yes" and 1 for "No".
    CIntField fld_bGoods;
    CIntField fld_bPassengers;
    CStringField fld_EmploymentName;
    CIntField fld_bQuestion3;
    CIntField fld_bQuestion4a;
    CIntField fld_bQuestion4b;
    CIntField fld_bQuestion5;
    CFloatField fld_EmployeeCost;
    CIntField fld_bQ6Meals;
    CFloatField fld_Q6aMealAmount;
    CIntField fld_bQ6Lodge;
    CFloatField fld_Q6aLodgeAmount;
    CFloatField fld_Q6bAmount;
    CStringField fld_EmployerName;
    CStringField fld_AuthPersonName;
    CDateField fld_EmployerDate;
    CStringField fld_EmployerPhone;
    CStringField fld_EmployerPhoneExt;

private:
    void registerFields();
};
