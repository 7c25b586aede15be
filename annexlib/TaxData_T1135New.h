#pragma once
#include "CTaxData_Form.h"
#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "FormkitTemplates.h"

// T1135: foreign income verification statement.
class TaxData_T1135New : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_T1135New();

    int Calculate() override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    // The statement's body (taxpayer, property and certification), appended to body, from the
    // raw templates under "t1135part2" and "t1135part3" of the key map: 0, or the failing
    // template's code, with what was written before the failure kept.
    int getT1135XMLContent(CString& body, const TemplateKeyMap& keys) const;
    bool isIndividual() const { return fld_FilerType.value == 0; }

    // Filer
    CIntField fld_FilerType{0, FIELD_ATTR_NONE};  // 0 individual, 1 corporation, 2 trust, 3 partnership
    CStringField fld_FirstName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_MiddleName{0, "", 60, formkit::kFirstFileVersion};  // rest of the given names
    CStringField fld_LastName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_Name{0, "", 120, formkit::kFirstFileVersion};
    CStringField fld_SIN{0, "", 9, formkit::kFirstFileVersion};
    CStringField fld_SelfEmpCode{0, "", 4, formkit::kFirstFileVersion};
    CStringField fld_Address{0, "", 250, formkit::kFirstFileVersion};
    CStringField fld_City{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_Prov{0, "", 40, formkit::kFirstFileVersion};
    CStringField fld_PostCode{0, "", 10, formkit::kFirstFileVersion};
    CStringField fld_Country{0, "", 3, formkit::kFirstFileVersion};
    CStringField fld_Phone{0, "", 20, formkit::kFirstFileVersion};
    CDateField fld_StartDate{0, FIELD_ATTR_NONE};
    CDateField fld_EndDate{0, FIELD_ATTR_NONE};
    CStringField fld_Currency{0, "", 3, formkit::kFirstFileVersion};
    CBoolField fld_bAmended{0, 0};

    // Certification
    CStringField fld_CertPosition{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_CertPhone{0, "", 20, formkit::kFirstFileVersion};
    CDateField fld_CertDate{0, FIELD_ATTR_NONE};
    CStringField fld_PreparerName{0, "", 60, formkit::kFirstFileVersion};
    CStringField fld_PreparerAddr{0, "", 250, formkit::kFirstFileVersion};
    CStringField fld_PreparerPostCode{0, "", 10, formkit::kFirstFileVersion};
    CStringField fld_PreparerPhone{0, "", 20, formkit::kFirstFileVersion};

    // Specified foreign property by category
    CBoolField fld_bSimplified{0, 0};  // simplified reporting method
    CFloatField fld_FundsMaxCost{0.0, 0};  // funds held outside Canada
    CFloatField fld_FundsIncome{0.0, 0};
    CFloatField fld_FundsGainLoss{0.0, 0};
    CFloatField fld_SharesMaxCost{0.0, 0};  // shares of non-resident corporations
    CFloatField fld_SharesIncome{0.0, 0};
    CFloatField fld_SharesGainLoss{0.0, 0};
    CFloatField fld_DebtsMaxCost{0.0, 0};  // debts owed by non-residents
    CFloatField fld_DebtsIncome{0.0, 0};
    CFloatField fld_DebtsGainLoss{0.0, 0};
    CFloatField fld_TrustsMaxCost{0.0, 0};  // interests in non-resident trusts
    CFloatField fld_TrustsIncome{0.0, 0};
    CFloatField fld_TrustsGainLoss{0.0, 0};
    CFloatField fld_RealPropMaxCost{0.0, 0};  // real property outside Canada
    CFloatField fld_RealPropIncome{0.0, 0};
    CFloatField fld_RealPropGainLoss{0.0, 0};
    CFloatField fld_OtherPropMaxCost{0.0, 0};  // other property outside Canada
    CFloatField fld_OtherPropIncome{0.0, 0};
    CFloatField fld_OtherPropGainLoss{0.0, 0};
    CFloatField fld_DealerMaxCost{0.0, 0};  // property held with a Canadian registered dealer
    CFloatField fld_DealerIncome{0.0, 0};
    CFloatField fld_DealerGainLoss{0.0, 0};

    // Results
    CFloatField fld_TotalMaxCost{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_TotalIncome{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};
    CFloatField fld_TotalGainLoss{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, formkit::kFirstFileVersion};

    // Calculation and filing state
    CBoolField fld_bCheckedForFiling{0, 0};  // cleared by every calculation: a changed return is checked again
    CBoolField fld_bFilingEnabled{0, 0};  // the program may file this statement online
    CIntField fld_FileStatus{0, FIELD_ATTR_NONE};
    CStringField fld_FileDate{0, "", 20, formkit::kFirstFileVersion};
    CStringField fld_ConfirmNum{0, "", 40, formkit::kFirstFileVersion};
    CBoolField fld_bReFile{0, 0};
};
