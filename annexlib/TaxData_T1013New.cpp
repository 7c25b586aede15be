#include "TaxData_T1013New.h"

TaxData_T1013New::TaxData_T1013New() : CTaxData_Form(ENUMTYPE_FORM(117))
{
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_SIN, "fld_SIN");
    addField(fld_Phone, "fld_Phone");
    addField(fld_SignDate, "fld_SignDate");
    addField(fld_SoftwareCode, "fld_SoftwareCode");
    addField(fld_RepID, "fld_RepID");
    addField(fld_RepFirstName, "fld_RepFirstName");
    addField(fld_RepLastName, "fld_RepLastName");
    addField(fld_GroupID, "fld_GroupID");
    addField(fld_GroupName, "fld_GroupName");
    addField(fld_BusiNumber, "fld_BusiNumber");
    addField(fld_BusiName, "fld_BusiName");
    addField(fld_MailAddr, "fld_MailAddr");
    addField(fld_RepPhone, "fld_RepPhone");
    addField(fld_AuthLevel, "fld_AuthLevel");
    addField(fld_bAllYears, "fld_bAllYears");
    addField(fld_TaxYears, "fld_TaxYears");
    addField(fld_ExpiryDate, "fld_ExpiryDate");
    addField(fld_bCancelAll, "fld_bCancelAll");
    addField(fld_FileStatus, "fld_FileStatus");
    addField(fld_FileDate, "fld_FileDate");
    addField(fld_ConfirmNum, "fld_ConfirmNum");
    addField(fld_FileMessage, "fld_FileMessage");
}

int TaxData_T1013New::Calculate()
{
    return 0;
}
