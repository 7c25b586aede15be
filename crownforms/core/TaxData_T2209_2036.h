#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWST2209F431.h"
#include "DataWST2209F433.h"
#include "DataWST2209F434.h"
#include "DataWST2209F439.h"
#include <list>

// Foreign tax credit of one country: the federal T2209 on page 1 (non-business and business
// credits limited by the federal tax share of the foreign income) and the provincial T2036 on
// page 2 (the non-business tax the federal credit left, limited by the provincial tax share).
// A person holds one form per country. The driver fills the inputs and totals the forms into
// the return; a province plug-in supplies the basic provincial tax and runs the T2036 part.
//
// The registered fields and worksheets below are the return-file record in registration order.
class TaxData_T2209_2036 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T2209_2036();
    ~TaxData_T2209_2036() override;

    void Serialize(unsigned int version, const CString& text, MyDataStream& ar) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The records of the form that param.t2209Index counts (0 for the person's first).
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Line 1 from its worksheet; returns 0.
    int CalculateForeignNonBusinessTaxByWorkSheet();
    // Line 43300 from its worksheet; returns 0.
    int CalculateForeignNonBusinessIncomeByWorkSheet();
    // Lines 4 and 43900 from their worksheets, not below 0; returns 0.
    int CalculateForeignBusinessByWorkSheet();
    // Tax on income from foreign property other than real property: what exceeds 15 % of the
    // income leaves the credit and the income, into m_excessNonBusiTax.
    void Adjust15Percent();
    // The federal credit, lines 2 to 12; returns 0.
    int Calculate01();
    // The provincial credit, T2036 lines 3 to 5; the caller has set fld_t2036_4c. Returns 0.
    int CalculateT2036Part();

    // Inputs of Calculate01: the net income of lines 2 and 5 (an overwritten line 2 divisor
    // stays), the return's line 42900, and the basic federal tax of the non-business and of
    // the business limit, each taken as 0 when negative.
    void SetFederalInputs(double netIncome, double basicFederalTax, double nonBusinessTaxBase, double businessTaxBase);
    // Inputs of the T2036 part from the federal lines; the credit of line 2 is the minimum
    // tax form's special foreign tax credit when the person pays minimum tax, else line 3.
    void SetT2036Inputs(bool paysMinimumTax, double specialForeignTaxCredit);

    // Not stored: what Adjust15Percent took out (deducted at line 23200), and the return's
    // basic federal tax (line 42900) that the driver sets before Calculate01.
    double m_excessNonBusiTax = 0.0;
    double m_basicFederalTax = 0.0;

    CStringField fld_Country;  // country for which the claim is made
    CBoolField fld_bFromNonRealProperty;  // "Check if you paid tax on income of foreign property (other than real property)": turns the 15 % rule on
    CFloatField fld_1;  // line 1 (filing line 43100): non-business income tax paid to the country; the total of worksheet fld_ws431
    DataWST2209F431 fld_ws431;  // worksheet
    CFloatField fld_2a;  // line 43300: net foreign non-business income; the total of worksheet fld_ws433
    DataWST2209F433 fld_ws433;  // worksheet
    CFloatField fld_2c;  // basic federal tax for the non-business limit
    CFloatField fld_2;  // line 2: line 43300 * basic federal tax / net income
    CFloatField fld_2b;  // net income (divisor of line 2)
    CBoolField fld_overwrite_2b;  // "overwrite": keep the net income entered in fld_2b
    CFloatField fld_3;  // line 3: federal non-business foreign tax credit
    CFloatField fld_4;  // line 4 (filing line 43400): business income tax paid to the country plus the foreign tax credits for it not...
    DataWST2209F434 fld_ws_434;  // worksheet
    CFloatField fld_5a;  // line 43900: net foreign business income; the total of worksheet fld_ws_439
    DataWST2209F439 fld_ws_439;  // worksheet
    CFloatField fld_5c;  // basic federal tax for the business limit
    CFloatField fld_5;  // line 5: line 43900 * basic federal tax / net income
    CFloatField fld_5b;  // net income (divisor of line 5)
    CFloatField fld_6;  // line 6: federal surtax on business income earned outside Canada that applies to the country (entered)
    CFloatField fld_7;  // line 7: line 5 plus line 6
    CFloatField fld_8a;  // line 8: basic federal tax plus the federal surtax on income earned outside Canada
    CFloatField fld_8;  // line 9: the amount from line 3
    CFloatField fld_line10;  // line 10: line 8 minus line 9
    CFloatField fld_ForeignBusiTC;  // line 11: federal business foreign tax credit
    CFloatField fld_ForeignTC;  // line 12: federal foreign tax credit (lines 3 and 11)
    CStringField fld_t2036_Country;  // T2036: the country (a copy of fld_Country)
    CFloatField fld_t2036_1;  // T2036 line 1: the amount of line 43100 of the T2209
    CFloatField fld_t2036_2;  // T2036 line 2: the federal non-business credit (line 3 of the T2209)
    CFloatField fld_t2036_3;  // T2036 line 3: line 1 minus line 2
    CFloatField fld_t2036_4;  // T2036 line 4: net foreign non-business income * basic provincial tax / net income
    CFloatField fld_t2036_4a;  // T2036: net foreign non-business income
    CFloatField fld_t2036_4b;  // T2036: net income
    CFloatField fld_t2036_4c;  // T2036: basic provincial tax (set by the plug-in)
    CFloatField fld_t2036_5;  // T2036 line 5: provincial foreign tax credit
};
