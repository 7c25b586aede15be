#include "CTaxData_T1153.h"

CTaxData_T1153::CTaxData_T1153()
    : CTaxData_Form(FORM_T1153)
    , fld_busi_name("", 160)
    , fld_discountercode("", 20)
    , fld_busi_addr("", 160)
    , fld_efilenum("", 20)
    , fld_busi_city("", 80)
    , fld_busi_prov("", 30)
    , fld_busi_postcode("", 10)
    , fld_client_name("", 160)
    , fld_SIN("000000000", 20)
    , fld_client_addr("", 160)
    , fld_DOB(0, FIELD_ATTR_NONE)
    , fld_client_city("", 80)
    , fld_client_prov("", 30)
    , fld_client_postcode("", 10)
    , fld_retyear("", 20)
{
    addField(fld_busi_name, "fld_busi_name");
    addField(fld_discountercode, "fld_discountercode");
    addField(fld_busi_addr, "fld_busi_addr");
    addField(fld_efilenum, "fld_efilenum");
    addField(fld_busi_city, "fld_busi_city");
    addField(fld_busi_prov, "fld_busi_prov");
    addField(fld_busi_postcode, "fld_busi_postcode");
    addField(fld_client_name, "fld_client_name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_client_addr, "fld_client_addr");
    addField(fld_DOB, "fld_DOB");
    addField(fld_client_city, "fld_client_city");
    addField(fld_client_prov, "fld_client_prov");
    addField(fld_client_postcode, "fld_client_postcode");
    addField(fld_retyear, "fld_retyear");
}

CTaxData_T1153::~CTaxData_T1153() = default;
