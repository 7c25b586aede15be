#pragma once
#include "CDateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// A tax discounter's record of a client. The calculation copies the client part from the
// return form; the business part and the return year keep what the file stored.
class CTaxData_T1153 : public CTaxData_Form {
    Q_OBJECT
public:
    CTaxData_T1153();
    ~CTaxData_T1153() override;

    CStringField fld_busi_name;
    CStringField fld_discountercode;
    CStringField fld_busi_addr;
    CStringField fld_efilenum;
    CStringField fld_busi_city;
    CStringField fld_busi_prov;
    CStringField fld_busi_postcode;
    CStringField fld_client_name;
    CStringField fld_SIN;
    CStringField fld_client_addr;
    CDateField fld_DOB;
    CStringField fld_client_city;
    CStringField fld_client_prov;
    CStringField fld_client_postcode;
    CStringField fld_retyear;
};
