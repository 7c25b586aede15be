#pragma once
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

class _OneDependantInfoStru;

// Federal Schedule 5 of one person: the spouse amount (line 30300) with its family caregiver
// amount, the amount for an eligible dependant (line 30400) with its family caregiver amount,
// the Canada caregiver amount for a spouse or eligible dependant (line 30425) and for up to
// three other infirm dependants (line 30450). The dependants live in the return's shared list;
// the form keeps their numbers (1-based, 0 nobody), copies of their particulars and the amounts.
//
// The registered fields below are the return-file record in registration order.
class TaxData_Sch5 : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_Sch5();
    ~TaxData_Sch5() override;

    int Validate(unsigned char mode, std::list<CString>& messages) override;
    int Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;
    // One page, TaxForm_Sch5_tab1, page number 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    // The whole schedule from the members the driver set; returns 0.
    int Calculate01();
    // Copies the particulars of the chosen dependants from the list into the form.
    void SyncDependantInfo();

    // Age of dependant n at the end of the year; -1 for nobody or no birth date.
    int getDepAge(int n) const;
    // Whether infirm-dependant slot 1, 2 or 3 names a dependant.
    bool IsClaimedInfirmDependant(int slot) const;
    bool IsEligibleForDepAmount(int n) const;
    bool IsEligibleForInfirmDepAmount(int n) const;
    // Whether a dependant with a net income below the amount goes unclaimed: the federal
    // schedule has no such case and answers false.
    bool existsOneDepNetIncLessThanAnAmountAndNotClaimedForF305(double amount) const;

    static constexpr double kFamilyCaregiverAmount = 2687.0;
    static constexpr double kCaregiverThreshold = 28798.0;  // line 30425 upper bound and line 30450 base
    static constexpr double kCaregiverMaximum = 8601.0;
    static constexpr double kCaregiverLowerBound = 8624.0;

    // Set by the driver before Calculate01 (not stored). Every one starts as for a person with a
    // full year and no spouse, so that a calculation before the driver's never divides by zero.
    double m_dDaysForCredits = 365.0;
    double m_dDaysInCanada = 365.0;
    double m_dDaysNotBankrupt = 365.0;
    double m_dDaysInYear = 365.0;
    bool m_bMaritalChange = false;
    bool m_bHasSpouse = false;
    bool m_bCanClaimSpouse = false;
    double m_dBasicPersonalAmount = 0.0;
    double m_dUccbDesignatedToDependant = 0.0;  // return line 11701
    // The eligible dependant's net income before proration (filed under 51106).
    double m_dEqDepNetIncome = 0.0;

    CBoolField fld_ws_ReconcileOrLivingApart;  // the person separated in the year but was reconciled on 31 December, or was not living with the spouse: an e...
    CDateField fld_ws_maritalchange_date;  // date on which the marital status changed in the tax year
    CBoolField fld_ws_303_apply;  // claim the spouse or common-law partner amount (line 30300)
    CBoolField fld_5522_print;  // the spouse-amount part shows a marital change date
    CDateField fld_maritalchange_date_5522;  // marital change date shown on the spouse-amount part
    CFloatField fld_303_BaseAmt;  // spouse amount line 1: the person's basic personal amount
    CBoolField fld_ws_5109_apply;  // claim the family caregiver amount for the spouse
    CFloatField fld_51090;  // line 51090, family caregiver amount for the spouse (2,687 or 0)
    CFloatField fld_after_51090;  // spouse amount line 3: lines 1 and 2, prorated
    CFloatField fld_SpouseIncomeLine236;  // spouse amount line 4: the spouse's net income (line 23600 of their return), prorated
    CFloatField fld_30300;  // line 30300, spouse or common-law partner amount
    CIntField fld_idxDep;  // dependant number of the eligible dependant (line 30400)
    CBoolField fld_5529_print;  // the eligible-dependant part shows a marital change date
    CDateField fld_maritalchange_date_5529;  // marital change date shown on the eligible-dependant part
    CStringField fld_eqspouse_last_name;  // eligible dependant's last name
    CStringField fld_eqspouse_first_name;  // eligible dependant's first name
    CStringField fld_eqspouse_sin;  // eligible dependant's social insurance number (entered on the page)
    CStringField fld_eqspouse_addr;  // eligible dependant's address
    CDateField fld_eqspouse_birthdate;  // eligible dependant's birth date
    CStringField fld_eqspouse_relationship;  // eligible dependant's relationship, as text
    // Answer to the page's question "Does this dependant have an impairment in physical or mental
    // functions?": 0 yes, 1 no, -1 no eligible dependant.
    CIntField fld_eqspouse_bInfirm;
    CFloatField fld_eqspouse_baseamount;  // eligible dependant line 1: the person's basic personal amount
    CBoolField fld_ws_bF30400FCA;  // claim the family caregiver amount for the eligible dependant
    CFloatField fld_5110;  // line 51100, family caregiver amount for the eligible dependant (2,687 or 0)
    CFloatField fld_5110_after;  // eligible dependant line 3: lines 1 and 2, prorated
    CFloatField fld_eqspouse_netincome;  // line 51106, the eligible dependant's net income, prorated
    CFloatField fld_eqspouse_claim;  // amount for the eligible dependant (goes to line 30400)
    CFloatField fld_F304BaseAmount;  // line 30425 part, line 1: base amount
    CFloatField fld_F304NetIncome;  // line 30425 part, line 2: net income of the person it is claimed for
    CFloatField fld_F304Line3;  // line 30425 part, line 3
    CFloatField fld_F304Line4;  // line 30425 part, line 4: amount claimed for that person on line 30300 or 30400
    CFloatField fld_F304Line5;  // line 30425 part, line 5: allowable amount (goes to line 30425)
    CIntField fld_ws_iF304Use303or305;  // whom line 30425 is for: 303 the spouse, 305 the eligible dependant, 0 nobody
    CFloatField fld_InfirmDep_BaseAmount_print;  // line 30450 part: the base amount 28,798, prorated, for display and print
    CIntField fld_idxInfirmDep1;  // dependant number of the first infirm dependant (line 30450)
    CStringField fld_InfirmDep_lastname_1;  // first infirm dependant's last name
    CStringField fld_InfirmDep_firstname_1;  // first name
    CStringField fld_InfirmDep_addr_1;  // address
    CDateField fld_InfirmDep_birthdate_1;  // birth date
    CStringField fld_InfirmDep_relationship_1;  // relationship, as text
    CFloatField fld_InfirmDep_netincome_1;  // net income
    CStringField fld_InfirmDep_infirmity_1;  // infirmity status, as text
    CBoolField fld_InfirmDep_overwrite_1;  // the user overrides the claim
    CFloatField fld_InfirmDep_claim_1;  // claim for the first infirm dependant
    CIntField fld_idxInfirmDep2;  // dependant number of the second infirm dependant
    CStringField fld_InfirmDep_lastname_2;  // infirm dependant 2's last name
    CStringField fld_InfirmDep_firstname_2;  // first name
    CStringField fld_InfirmDep_addr_2;  // address
    CDateField fld_InfirmDep_birthdate_2;  // birth date
    CStringField fld_InfirmDep_relationship_2;  // relationship, as text
    CFloatField fld_InfirmDep_netincome_2;  // net income
    CStringField fld_InfirmDep_infirmity_2;  // infirmity status, as text
    CBoolField fld_InfirmDep_overwrite_2;  // the user overrides the claim
    CFloatField fld_InfirmDep_claim_2;  // claim for the infirm dependant 2
    CIntField fld_idxInfirmDep3;  // dependant number of the third infirm dependant
    CStringField fld_InfirmDep_lastname_3;  // infirm dependant 3's last name
    CStringField fld_InfirmDep_firstname_3;  // first name
    CStringField fld_InfirmDep_addr_3;  // address
    CDateField fld_InfirmDep_birthdate_3;  // birth date
    CStringField fld_InfirmDep_relationship_3;  // relationship, as text
    CFloatField fld_InfirmDep_netincome_3;  // net income
    CStringField fld_InfirmDep_infirmity_3;  // infirmity status, as text
    CBoolField fld_InfirmDep_overwrite_3;  // the user overrides the claim
    CFloatField fld_InfirmDep_claim_3;  // claim for the infirm dependant 3
    CFloatField fld_InfirmDep_claim;  // total of the three claims, prorated (goes to line 30450)
    CFloatField fld_5112;  // line 51120, number of infirm dependants claimed

private:
    struct InfirmRow {
        CIntField* idx;
        CStringField* lastName;
        CStringField* firstName;
        CStringField* addr;
        CDateField* birthDate;
        CStringField* relationship;
        CFloatField* netIncome;
        CStringField* infirmity;
        CBoolField* overwrite;
        CFloatField* claim;
    };
    InfirmRow infirmRow(int slot);
    // Dependant n of the list; null for a number that names nobody of the list.
    const _OneDependantInfoStru* dependant(int n) const;
    void correctDepIndex(CIntField& idx) const;
};
