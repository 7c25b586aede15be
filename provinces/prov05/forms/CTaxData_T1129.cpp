#include "CTaxData_T1129.h"
#include "TaxForm_T1129_tab1.h"
#include <QByteArray>

CTaxData_T1129::CTaxData_T1129() : CTaxData_Form(FORM_T1129)
{
    addField(fld_year, "fld_year");
    for (int i = 0; i < kExpenditures; ++i) {
        const QByteArray row = QByteArray::number(i + 1);
        Expenditure& r = expenditures[i];
        addField(r.detail, ("fld_expdetail_" + row).constData());
        addField(r.amount, ("fld_expamt_" + row).constData());
    }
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
    double total = 0.0;
    for (const auto& row : expenditures)
        total += row.amount;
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
