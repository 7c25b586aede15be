#include "TaxData_T1279.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_T1279_tab1.h"
#include <algorithm>

TaxData_T1279::TaxData_T1279() : CTaxData_Form(FORM_T1279)
{
    addField(fld_unused_credit, "fld_unused_credit");
    addField(fld_ElgbleAmt, "fld_ElgbleAmt");
    addField(fld_63600, "fld_63600");
    addField(fld_CreditAvail, "fld_CreditAvail");
    addField(fld_TaxFromSK428, "fld_TaxFromSK428");
    addField(fld_CurClaim, "fld_CurClaim");
    addField(fld_CreditAvail_1, "fld_CreditAvail_1");
    addField(fld_CurClaim_1, "fld_CurClaim_1");
    addField(fld_total_unused_credit, "fld_total_unused_credit");
    addField(fld_63601, "fld_63601");
    addField(fld_63602, "fld_63602");
    addField(fld_63603, "fld_63603");
    addField(fld_CertDate, "fld_CertDate");
}

TaxData_T1279::~TaxData_T1279() = default;

int TaxData_T1279::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1279_tab1(1, this, parent));
    return 1;
}

int TaxData_T1279::Calculate01()
{
    fld_63600 = fld_ElgbleAmt * kRate;
    fld_CreditAvail = fld_unused_credit + fld_63600;
    fld_CurClaim.value = std::min(fld_CreditAvail.value, fld_TaxFromSK428.value);
    amountrules::floorAtZero(fld_CurClaim);
    fld_CreditAvail_1.value = fld_CreditAvail;
    fld_CurClaim_1.value = fld_CurClaim;
    fld_total_unused_credit = fld_CreditAvail_1 - fld_CurClaim_1;
    amountrules::floorAtZero(fld_total_unused_credit);
    // Each carry-back only takes what the earlier ones left unused.
    double left = fld_total_unused_credit;
    for (CFloatField* back : {&fld_63601, &fld_63602, &fld_63603}) {
        amountrules::capAt(*back, left);
        left -= *back;
    }
    return 0;
}

int TaxData_T1279::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_T1279::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLARCENT_VALUE_Func(63600, fld_63600, param);
    NETFILE_DOLLARCENT_VALUE_Func(63601, fld_63601, param);
    NETFILE_DOLLARCENT_VALUE_Func(63602, fld_63602, param);
    NETFILE_DOLLARCENT_VALUE_Func(63603, fld_63603, param);
}
