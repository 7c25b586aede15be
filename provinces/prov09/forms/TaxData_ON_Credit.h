#pragma once
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// ON479, the Ontario credits added to line 47900: fertility treatment, CARE (from ON479-A),
// seniors care at home, seniors' public transit, political contributions, focused flow-through
// shares (from T1221) and co-operative education. The manager loads the inputs and the plain
// members, then calls Calculate01; fld_OnCredit is the result.
class TaxData_ON_Credit : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_ON_Credit();
    ~TaxData_ON_Credit() override;

    // Appends the form's pages in page order.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    void ChangeToNewYearData(bool keep) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int Calculate01();
    void CalculatePoliticalCredit();

    static constexpr double kFertilityMaximumExpenses = 20000.0;
    static constexpr double kSeniorCareMaximum = 1500.0;
    static constexpr double kSeniorCareThreshold = 35000.0;
    static constexpr double kTransitMaximumPaid = 3000.0;
    static constexpr double kPoliticalMaximumCredit = 1666.82;
    static constexpr double kCoopCreditPerPlacement = 3000.0;

    // Fields, in registration order
    CFloatField fld_61268;
    CFloatField fld_61268Credit;
    CFloatField fld_63050;
    CFloatField fld_F58769;
    CFloatField fld_MaxSeniorCare;
    CFloatField fld_F23600;
    CFloatField fld_F23600Spouse;
    CFloatField fld_FamilyNetInc;
    CFloatField fld_Line11;
    CFloatField fld_b4_63095;
    CFloatField fld_63095;
    CFloatField fld_63100;
    CFloatField fld_63100_credit;
    CFloatField fld_63110;
    CFloatField fld_polcredit;
    CFloatField fld_63220;
    CFloatField fld_flowthru_credit;
    CFloatField fld_after_631000;
    CFloatField fld_after_631000_1;
    CFloatField fld_63260;
    CIntField fld_63265;
    CStringField fld_63270;
    CFloatField fld_63300;
    CFloatField fld_OnCredit;

    // Set by the manager before each calculation; not stored.
    int m_nAge = 0;
    bool m_bSeventyOrOlder = false;
    bool m_bDeceased = false;
    bool m_bBankrupt = false;
};
