#include "TaxData_NS_Credit.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_NS_Credit_tab1.h"

TaxData_NS_Credit::TaxData_NS_Credit() : CTaxData_Form(FORM_NS_Credit)
{
    addField(fld_ws_b62400, "fld_ws_b62400");
    addField(fld_62400, "fld_62400");
    addField(fld_ChildName_1, "fld_ChildName_1");
    addField(fld_ElgblExp_1, "fld_ElgblExp_1");
    addField(fld_Assistance_1, "fld_Assistance_1");
    addField(fld_NetExp_1, "fld_NetExp_1");
    addField(fld_ExpRptOthers_1, "fld_ExpRptOthers_1");
    addField(fld_AmtF_1, "fld_AmtF_1");
    addField(fld_ChildName_2, "fld_ChildName_2");
    addField(fld_ElgblExp_2, "fld_ElgblExp_2");
    addField(fld_Assistance_2, "fld_Assistance_2");
    addField(fld_NetExp_2, "fld_NetExp_2");
    addField(fld_ExpRptOthers_2, "fld_ExpRptOthers_2");
    addField(fld_AmtF_2, "fld_AmtF_2");
    addField(fld_ChildName_3, "fld_ChildName_3");
    addField(fld_ElgblExp_3, "fld_ElgblExp_3");
    addField(fld_Assistance_3, "fld_Assistance_3");
    addField(fld_NetExp_3, "fld_NetExp_3");
    addField(fld_ExpRptOthers_3, "fld_ExpRptOthers_3");
    addField(fld_AmtF_3, "fld_AmtF_3");
    addField(fld_ChildName_4, "fld_ChildName_4");
    addField(fld_ElgblExp_4, "fld_ElgblExp_4");
    addField(fld_Assistance_4, "fld_Assistance_4");
    addField(fld_NetExp_4, "fld_NetExp_4");
    addField(fld_ExpRptOthers_4, "fld_ExpRptOthers_4");
    addField(fld_AmtF_4, "fld_AmtF_4");
    addField(fld_ChildName_5, "fld_ChildName_5");
    addField(fld_ElgblExp_5, "fld_ElgblExp_5");
    addField(fld_Assistance_5, "fld_Assistance_5");
    addField(fld_NetExp_5, "fld_NetExp_5");
    addField(fld_ExpRptOthers_5, "fld_ExpRptOthers_5");
    addField(fld_AmtF_5, "fld_AmtF_5");
    addField(fld_ChildName_6, "fld_ChildName_6");
    addField(fld_ElgblExp_6, "fld_ElgblExp_6");
    addField(fld_Assistance_6, "fld_Assistance_6");
    addField(fld_NetExp_6, "fld_NetExp_6");
    addField(fld_ExpRptOthers_6, "fld_ExpRptOthers_6");
    addField(fld_AmtF_6, "fld_AmtF_6");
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
    struct Row {
        CFloatField &expenses, &assistance, &net, &others, &claim;
    };
    const Row rows[] = {{fld_ElgblExp_1, fld_Assistance_1, fld_NetExp_1, fld_ExpRptOthers_1, fld_AmtF_1}, {fld_ElgblExp_2, fld_Assistance_2, fld_NetExp_2, fld_ExpRptOthers_2, fld_AmtF_2}, {fld_ElgblExp_3, fld_Assistance_3, fld_NetExp_3, fld_ExpRptOthers_3, fld_AmtF_3}, {fld_ElgblExp_4, fld_Assistance_4, fld_NetExp_4, fld_ExpRptOthers_4, fld_AmtF_4}, {fld_ElgblExp_5, fld_Assistance_5, fld_NetExp_5, fld_ExpRptOthers_5, fld_AmtF_5}, {fld_ElgblExp_6, fld_Assistance_6, fld_NetExp_6, fld_ExpRptOthers_6, fld_AmtF_6}};
    double total = 0.0;
    for (const Row& r : rows) {
        r.net = r.expenses - r.assistance;
        amountrules::capAt(r.net, kChildMaximum);
        r.claim = r.net - r.others;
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
