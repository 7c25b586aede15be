#include "TaxData_T1248SchD.h"

TaxData_T1248SchD::TaxData_T1248SchD() : CTaxData_Form(ENUMTYPE_FORM(207))
{
    addField(fld_ResidencyType, "fld_ResidencyType");
    addField(fld_Country, "fld_Country");
    addField(fld_DateOfEntry, "fld_DateOfEntry");
    addField(fld_DateOfDeparture, "fld_DateOfDeparture");
    addField(fld_bHomeInCanada, "fld_bHomeInCanada");
    addField(fld_bSpouseInCanada, "fld_bSpouseInCanada");
    addField(fld_bDependantsInCanada, "fld_bDependantsInCanada");
}
