#include "CTaxData_T1129.h"
#include "TaxForm_T1129_tab1.h"

CTaxData_T1129::CTaxData_T1129() : CTaxData_Form(FORM_T1129)
{
    addField(fld_year, "fld_year");
    addField(fld_expdetail_1, "fld_expdetail_1");
    addField(fld_expamt_1, "fld_expamt_1");
    addField(fld_expdetail_2, "fld_expdetail_2");
    addField(fld_expamt_2, "fld_expamt_2");
    addField(fld_expdetail_3, "fld_expdetail_3");
    addField(fld_expamt_3, "fld_expamt_3");
    addField(fld_expdetail_4, "fld_expdetail_4");
    addField(fld_expamt_4, "fld_expamt_4");
    addField(fld_expdetail_5, "fld_expdetail_5");
    addField(fld_expamt_5, "fld_expamt_5");
    addField(fld_expdetail_6, "fld_expdetail_6");
    addField(fld_expamt_6, "fld_expamt_6");
    addField(fld_expdetail_7, "fld_expdetail_7");
    addField(fld_expamt_7, "fld_expamt_7");
    addField(fld_expdetail_8, "fld_expdetail_8");
    addField(fld_expamt_8, "fld_expamt_8");
    addField(fld_expdetail_9, "fld_expdetail_9");
    addField(fld_expamt_9, "fld_expamt_9");
    addField(fld_expdetail_10, "fld_expdetail_10");
    addField(fld_expamt_10, "fld_expamt_10");
    addField(fld_expdetail_11, "fld_expdetail_11");
    addField(fld_expamt_11, "fld_expamt_11");
    addField(fld_expdetail_12, "fld_expdetail_12");
    addField(fld_expamt_12, "fld_expamt_12");
    addField(fld_expdetail_13, "fld_expdetail_13");
    addField(fld_expamt_13, "fld_expamt_13");
    addField(fld_expdetail_14, "fld_expdetail_14");
    addField(fld_expamt_14, "fld_expamt_14");
    addField(fld_expdetail_15, "fld_expdetail_15");
    addField(fld_expamt_15, "fld_expamt_15");
    addField(fld_expdetail_16, "fld_expdetail_16");
    addField(fld_expamt_16, "fld_expamt_16");
    addField(fld_totalexp, "fld_totalexp");
    addField(fld_totalexpafterrate, "fld_totalexpafterrate");
    addField(fld_credit_from_partnership, "fld_credit_from_partnership");
    addField(fld_credit_from_trust, "fld_credit_from_trust");
    addField(fld_line5, "fld_line5");
    addField(fld_totalcredit, "fld_totalcredit");
}

CTaxData_T1129::~CTaxData_T1129() = default;

int CTaxData_T1129::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1129_tab1(1, this, parent));
    return 1;
}

double CTaxData_T1129::expenditureTotal() const
{
    const CFloatField* amounts[] = {&fld_expamt_1, &fld_expamt_2, &fld_expamt_3, &fld_expamt_4, &fld_expamt_5, &fld_expamt_6, &fld_expamt_7, &fld_expamt_8, &fld_expamt_9, &fld_expamt_10, &fld_expamt_11, &fld_expamt_12, &fld_expamt_13, &fld_expamt_14, &fld_expamt_15, &fld_expamt_16};
    double total = 0.0;
    for (const CFloatField* amount : amounts)
        total += *amount;
    return total;
}

// Entries are taken as they are: a negative expenditure lowers the total.
int CTaxData_T1129::Calculate01()
{
    fld_totalexp = expenditureTotal();
    fld_totalexpafterrate = fld_totalexp * kRate;
    fld_line5 = fld_credit_from_partnership + fld_credit_from_trust;
    fld_totalcredit = fld_totalexpafterrate + fld_line5;
    return 0;
}

void CTaxData_T1129::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
