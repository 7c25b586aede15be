#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// Tax on split income (T1206) of one person: the federal tax on the split income at the top
// rate less the disability, dividend and foreign tax credits, compared with the ordinary
// federal tax, and the same for the tax of the main tax province. The driver runs
// CalculateTOSI in the net-income stage and CalculateFederal in the federal tax stage; the
// province manager runs CalculateProvincial.
//
// The registered fields below are the return-file record in registration order.
class TaxData_T1206New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1206New();
    ~TaxData_T1206New() override;
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Part 1, the federal Part 2 up to line 22 and the provincial lines 31 to 33C; returns 0.
    int CalculateTOSI();
    // Lines 31 to 33C; returns 0.
    int CalculateProvincialLine15();
    // Lines 23 to 30; returns 0.
    int CalculateFederal();
    // Lines 34 to 52; returns 0.
    int CalculateProvincial();

    struct ProvincialRates {
        double top;             // line 32
        double lowest;          // lines 33B and 37
        double eligibleCredit;  // line 41
        double otherCredit;     // line 44
    };
    // The rates of a jurisdiction code; 0 in every column outside 1 to 13 and for Quebec.
    static ProvincialRates provincialRates(int jurisdiction);

    static constexpr double kFederalTopRate = 0.33;
    static constexpr double kFederalLowestRate = 0.145;
    static constexpr double kFederalOtherDividendCredit = 0.090301;
    static constexpr double kFederalEligibleDividendCredit = 0.150198;

    CFloatField fld_A;  // stored only; no page shows it and no calculation uses it
    CFloatField fld_B;  // stored only; no page shows it and no calculation uses it
    CFloatField fld_C;  // stored only; no page shows it and no calculation uses it
    CFloatField fld_D;  // stored only; no page shows it and no calculation uses it
    CFloatField fld_E;  // stored only; no page shows it and no calculation uses it
    CFloatField fld_F;  // stored only; no page shows it and no calculation uses it
    CFloatField fld_G;  // stored only; no page shows it and no calculation uses it
    CFloatField fld_6835;  // line 1, line 68330: taxable dividends (eligible and other than eligible) from private corporations in split...
    CFloatField fld_6834;  // line 2, line 68340: the part of line 1 that is dividends other than eligible; entered
    CFloatField fld_other_split_income;  // line 3: all other split income; entered
    CFloatField fld_6836;  // line 4, line 68360: total split income
    CFloatField fld_NetInc;  // line 5: net income (return line 23600); the driver
    CFloatField fld_TOSIAdjInc;  // line 6: TOSI-adjusted net income
    CFloatField fld_TotalSplitIncome;  // line 7: line 4 again
    CFloatField fld_taxonsplitincome;  // line 8: federal tax on split income
    CFloatField fld_TOSITaxInc;  // line 8A: line 8 divided by the lowest federal rate
    CFloatField fld_F41500;  // line 9: return line 41500; the driver, stage 4
    CFloatField fld_AfterF41500;  // line 10
    CFloatField fld_F316Sch1;  // line 11: return line 31600; the driver, stage 2
    CFloatField fld_F318Sch1;  // line 12: return line 31800; the driver, stage 2
    CFloatField fld_Line11;  // line 13
    CFloatField fld_DisaCredit;  // line 14: federal disability tax credit
    CFloatField fld_AfterDisaCredit;  // line 15
    CFloatField fld_6835_1;  // line 16: line 1 again
    CFloatField fld_6834_1;  // line 17: line 2 again
    CFloatField fld_noneligible_credit;  // line 19: federal dividend tax credit on other than eligible dividends
    CFloatField fld_eligible_dividend;  // line 18: eligible dividends
    CFloatField fld_eligible_credit;  // line 20: federal dividend tax credit on eligible dividends
    CFloatField fld_total_credit;  // line 21
    CFloatField fld_tax_aftercredit;  // line 22
    CFloatField fld_6837;  // line 68370: the part of line 3 from foreign sources; entered
    CFloatField fld_6838;  // line 68380: total income from foreign sources; entered
    CFloatField fld_ws_7a;  // line 68370 divided by line 68380
    CFloatField fld_F405Sch1;  // return line 40500 (federal foreign tax credit); the driver, stage 4
    CFloatField fld_foreign_credit;  // line 23: federal foreign tax credit on split income
    CFloatField fld_tax_afterforeigncredit;  // line 24
    CFloatField fld_F406_S1;  // line 25: return line 40600; the driver, stage 4
    CFloatField fld_F416_S1;  // line 26: return line 41600; the driver, stage 4
    CFloatField fld_after_F416_S1;  // line 27
    CFloatField fld_F415Sch1;  // line 28: return line 41500; the driver, stage 4
    CFloatField fld_after_F415Sch1;  // line 29
    CFloatField fld_fed_split_tax;  // line 30: federal tax that the return uses
    CFloatField fld_6836_1;  // line 31: line 4 again
    CFloatField fld_prov_taxrate;  // line 32: provincial top rate
    CFloatField fld_prov_splittax_b4_credit;  // line 33: provincial tax on split income before credits
    CFloatField fld_Temp32;  // line 33A: line 33 again
    CFloatField fld_Temp32Rate;  // line 33B: provincial lowest rate
    CFloatField fld_ProvTOSITaxInc;  // line 33C: line 33A divided by line 33B
    CFloatField fld_F5844;  // line 34: disability amount of the provincial form 428 (its line 58440); the province manager
    CFloatField fld_F5848;  // line 35: line 58480 of the provincial form 428; the province manager
    CFloatField fld_ProvDTCTotal;  // line 36
    CFloatField fld_ProvDTCRate;  // line 37: provincial lowest rate
    CFloatField fld_ProvDisaCredit;  // line 38: provincial disability tax credit
    CFloatField fld_ProvAfterDisaCredit;  // line 39
    CFloatField fld_eligible_dividend_1;  // line 40: line 18 again
    CFloatField fld_eligible_prov_credit_rate;  // line 41: provincial eligible dividend tax credit rate
    CFloatField fld_eligible_prov_credit;  // line 42
    CFloatField fld_noneligible_dividend_1;  // line 43: line 2 again
    CFloatField fld_noneligible_prov_credit_rate;  // line 44: provincial rate for other than eligible dividends
    CFloatField fld_noneligible_prov_credit;  // line 45
    CFloatField fld_total_prov_credit;  // line 46
    CFloatField fld_prov_splitax_aftercredit;  // line 47
    CFloatField fld_6837_1;  // line a: the part of line 68370 that is non-business income
    CBoolField fld_6837_1_overwrite;  // the user overrides line a
    CFloatField fld_6838_1;  // line b: the part of line 68380 that is non-business income
    CBoolField fld_6838_1_overwrite;  // the user overrides line b
    CFloatField fld_ws_rate46;  // line a divided by line b
    CFloatField fld_20_a;  // provincial foreign tax credit (from the provincial T2036 calculation); the province manager
    CFloatField fld_prov_foreigncredit;  // line 49: provincial foreign tax credit on split income
    CFloatField fld_prov_splittax_afterforeigncredit;  // line 50
    CFloatField fld_linefrom_provtax;  // line 51: provincial tax computed on the provincial form 428; the province manager
    CFloatField fld_prov_splitax;  // line 52: provincial tax that the return uses
};
