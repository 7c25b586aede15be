#include "TaxSlipT5008.h"
#include "FormkitFunctions.h"
#include <tinyxml.h>

TaxSlipT5008::TaxSlipT5008() : TaxSlip(kKind) {}

int TaxSlipT5008::WriteHtml(CString& report, int index)
{
    (void)index;
    report += "<h4>";
    line(report, "Issuer Name", issuerName);
    line(report, "Box 11 - Recipient Type", ownText("11"));
    line(report, "Box 13 - Currency Code", ownText("13"));
    line(report, "Box 15 - Type code of securities", ownText("15"));
    line(report, "Box 16 - Quantity of securities", ownText("16"));
    line(report, "Box 17 - Identification of securities", ownText("17"));
    line(report, "Box 18 - CUSIP/ISIN number", ownText("18"));
    line(report, "Box 19 - Security Face Value Amount", ownText("19"));
    line(report, "Box 20 - Security Book Value Amount", ownText("20"));
    line(report, "Box 21 - Security Settlement Amount", ownText("21"));
    line(report, "Box 22 - Type code of securities received on settlement", ownText("22"));
    line(report, "Box 23 - Quantify of securities received on settlement", ownText("23"));
    report += "</h4>";
    return 0;
}

int TaxSlipT5008::FillSlipForm(CTaxData_Form* form)
{
    (void)form;
    return 0;
}
