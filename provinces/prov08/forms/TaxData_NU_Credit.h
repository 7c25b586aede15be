#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include <list>

// NU479, the Nunavut credits: the cost of living tax credit (a basic credit on adjusted net
// income and the supplement) and the political contribution tax credit limited by the Nunavut
// tax; line 21 goes to line 47900. The manager fills lines 1, 2, 4 and 17 and the bankrupt flag
// and calls CalculateCredits at stage 5.
class TaxData_NU_Credit : public CTaxData_Form {
    Q_OBJECT
public:
    TaxData_NU_Credit();
    ~TaxData_NU_Credit() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    int CalculateCredits();
    int CalculateCostOfLivingCredit();
    int CalculatePoliticalAmount();
    bool isResident() const { return getMainTaxProvince() == PROV_NU; }

    // Fields, in registration order
    CFloatField fld_Line236T1{0.0, 0};
    CFloatField fld_Line250And244T1{0.0, 0};
    CFloatField fld_temp_3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6054{true, 0.0, 62450, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_adj_netinc{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_fromline5_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_basic_rate{0.0, 0};
    CFloatField fld_basic_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CBoolField fld_ApplyF6394{0, 0};
    CFloatField fld_fromline5_2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_supple_baseamt{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_supple_baseamt_after{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_supple_rate{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_supple_credit{false, 0.0, 63940, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_63990{false, 0.0, 63990, true, FIELD_ATTR_NONE, 3, 65536};
    CFloatField fld_63991{true, 0.0, 63991, false, FIELD_ATTR_NONE, 1, 65536};
    CFloatField fld_temp_8{0.0, 0};
    CFloatField fld_NU_Tax{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_6390_1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_temp_11{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_polcredit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_NU_credit{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Pol1{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Pol2{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Pol3{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};
    CFloatField fld_Pol4{false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536};

    // Set by the manager before each calculation; never stored.
    bool isBankrupt = false;
};
