#include "TaxData_NS_Credit.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_NS_Credit_tab1.h"
#include <QByteArray>

TaxData_NS_Credit::TaxData_NS_Credit() : CTaxData_Form(FORM_NS_Credit)
{
    addField(fld_ws_b62400, "fld_ws_b62400");
    addField(fld_62400, "fld_62400");
    for (int i = 0; i < kChildren; ++i) {
        const QByteArray row = QByteArray::number(i + 1);
        Child& r = children[i];
        addField(r.name, ("fld_ChildName_" + row).constData());
        addField(r.expenses, ("fld_ElgblExp_" + row).constData());
        addField(r.assistance, ("fld_Assistance_" + row).constData());
        addField(r.net, ("fld_NetExp_" + row).constData());
        addField(r.claimedByOthers, ("fld_ExpRptOthers_" + row).constData());
        addField(r.claim, ("fld_AmtF_" + row).constData());
    }
    addField(fld_62410, "fld_62410");
    addField(fld_SportCredit, "fld_SportCredit");
    addField(fld_TotalCredit, "fld_TotalCredit");
}

TaxData_NS_Credit::~TaxData_NS_Credit() = default;

int TaxData_NS_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NS_Credit_tab1(1, this, parent));
    return 1;
}

int TaxData_NS_Credit::Calculate01()
{
    const bool resident = getMainTaxProvince() == PROV_NS;
    if (isBankrupt || !resident) {
        fld_ws_b62400 = false;
        fld_62400.value = 0.0;
    } else {
        fld_62400.value = fld_ws_b62400.isChecked() ? kVolunteerCredit : 0.0;
    }
    double total = 0.0;
    for (Child& r : children) {
        r.net = r.expenses - r.assistance;
        amountrules::capAt(r.net, kChildMaximum);
        r.claim = r.net - r.claimedByOthers;
        amountrules::floorAtZero(r.claim);
        total += r.claim;
    }
    fld_62410 = total;
    if (resident && claimAllowed) {
        fld_SportCredit = fld_62410 * kRate;
    } else {
        fld_62410.value = 0.0;
        fld_SportCredit = 0.0;
    }
    fld_TotalCredit = fld_62400 + fld_SportCredit;
    return 0;
}

int TaxData_NS_Credit::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_NS_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(62400, fld_62400, param);
    NETFILE_DOLLAR_FIELD_Func(62410, fld_62410, param);
}
