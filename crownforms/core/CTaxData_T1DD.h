#pragma once
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// Direct deposit: the bank account for refunds and credit payments, beside the taxpayer's
// identification, which the calculation copies from the return form.
class CTaxData_T1DD : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1DD();
    ~CTaxData_T1DD() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    // Files the account only for an EFILE pass that is not building a barcode.
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // Trims the bank fields; returns 0.
    int Calculate01();
    void privWriteNetfile(NetfileGenObjParamStru& param);

    static constexpr unsigned char kModeEfile = 1;
    static constexpr unsigned char kOutputKindBarcode = 2;

    CStringField fld_firstname;
    CStringField fld_lastname;
    CStringField fld_SIN;
    CStringField fld_addr;
    CStringField fld_pobox;
    CStringField fld_city;
    CIntField fld_prov;
    CStringField fld_postcode;
    CStringField fld_460;  // branch number, 5 digits
    CStringField fld_461;  // institution number, 3 digits
    CStringField fld_462;  // account number
};
