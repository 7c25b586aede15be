#include "CTaxData_RC71.h"
#include <algorithm>

CTaxData_RC71::CTaxData_RC71() : CTaxData_Form(ENUMTYPE_FORM(53))
{
    addField(fld_BusinessName, "fld_BusinessName");
    addField(fld_DiscounterCode, "fld_DiscounterCode");
    addField(fld_BusinessAddr, "fld_BusinessAddr");
    addField(fld_BusinessPhone, "fld_BusinessPhone");
    addField(fld_DiscounterInfo, "fld_DiscounterInfo");
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_FullName, "fld_FullName");
    addField(fld_Address, "fld_Address");
    addField(fld_Phone, "fld_Phone");
    addField(fld_484, "fld_484");
    addField(fld_AmountPaid, "fld_AmountPaid");
    addField(fld_Discount, "fld_Discount");
    addField(fld_bESigned, "fld_bESigned");
    addField(fld_ESignDate, "fld_ESignDate");
    addField(fld_ESignTime, "fld_ESignTime");
    addField(fld_ESignRequestID, "fld_ESignRequestID");
}

// The discount is what the discounter keeps of the refund.
int CTaxData_RC71::Calculate01()
{
    fld_Discount = std::max(0.0, fld_484 - fld_AmountPaid);
    return 0;
}

QDateTime CTaxData_RC71::eSignDateTime() const
{
    if (!fld_ESignDate.IsValid())
        return QDateTime();
    return QDateTime(fld_ESignDate.value, QTime::fromString(fld_ESignTime.value, "hh:mm:ss"));
}

void CTaxData_RC71::setESignDateTime(const QDateTime& when)
{
    fld_ESignDate = when.date();
    fld_ESignTime = when.time().toString("hh:mm:ss");
}
