#pragma once

class TaxData_ON_BEN;
class TaxData_T1New;

// Estimate of the Ontario trillium benefit of one person: the Ontario sales tax credit (OSTC),
// the Ontario energy and property tax credit (OEPTC) and the Northern Ontario energy credit
// (NOEC), on the adjusted family net income and the applications of ON-BEN. Made on the stack
// for one calculation; holds neither form.
class TrilliumBenefitCalc {
public:
    TrilliumBenefitCalc(bool residentSpouse, int familySize, const TaxData_ON_BEN* onBen, const TaxData_T1New* t1);
    virtual ~TrilliumBenefitCalc();

    // The OSTC (when there is no resident spouse or the OEPTC is applied for), plus the OEPTC
    // and the NOEC when applied for.
    double GetTotal() const;

    double GetOSTC() const;
    double GetOEPTC() const;
    double GetNOEC() const;

    static constexpr double kOstcPerMember = 371.0;
    static constexpr double kOstcRate = 0.04;
    static constexpr double kOstcThresholdSingle = 28506.0;
    static constexpr double kOstcThresholdFamily = 35632.0;
    static constexpr double kOeptcRentShare = 0.2;
    static constexpr double kOeptcStudentCost = 25.0;
    static constexpr double kOeptcEnergyCap = 285.0;
    static constexpr double kOeptcRate = 0.02;
    static constexpr double kNoecSingle = 185.0;
    static constexpr double kNoecSingleThreshold = 49885.0;
    static constexpr double kNoecFamily = 285.0;
    static constexpr double kNoecFamilyThreshold = 64138.0;
    static constexpr double kNoecRate = 0.01;

private:
    int age() const;
    double familyIncome() const;

    bool m_residentSpouse;
    int m_familySize;
    const TaxData_ON_BEN* m_onBen;
    const TaxData_T1New* m_t1;
};
