#include "CTaxData_T1221.h"
#include "FormkitTypes.h"
#include "TaxForm_T1221_tab1.h"

CTaxData_T1221::CTaxData_T1221()
    : CTaxData_Form(FORM_T1221)
    , fld_name("", 160)
    , fld_SIN("", 20)
    , fld_address("", 160)
    , fld_year("", 10)
    , fld_id_1("", 20)
    , fld_exp_1(0.0, 0)
    , fld_id_2("", 20)
    , fld_exp_2(0.0, 0)
    , fld_id_3("", 20)
    , fld_exp_3(0.0, 0)
    , fld_id_4("", 20)
    , fld_exp_4(0.0, 0)
    , fld_id_5("", 20)
    , fld_exp_5(0.0, 0)
    , fld_id_6("", 20)
    , fld_exp_6(0.0, 0)
    , fld_id_7("", 20)
    , fld_exp_7(0.0, 0)
    , fld_id_8("", 20)
    , fld_exp_8(0.0, 0)
    , fld_id_9("", 20)
    , fld_exp_9(0.0, 0)
    , fld_id_10("", 20)
    , fld_exp_10(0.0, 0)
    , fld_exp_total(0.0, 0)
{
    addField(fld_name, "fld_name");
    addField(fld_SIN, "fld_SIN");
    addField(fld_address, "fld_address");
    addField(fld_year, "fld_year");
    addField(fld_id_1, "fld_id_1");
    addField(fld_exp_1, "fld_exp_1");
    addField(fld_id_2, "fld_id_2");
    addField(fld_exp_2, "fld_exp_2");
    addField(fld_id_3, "fld_id_3");
    addField(fld_exp_3, "fld_exp_3");
    addField(fld_id_4, "fld_id_4");
    addField(fld_exp_4, "fld_exp_4");
    addField(fld_id_5, "fld_id_5");
    addField(fld_exp_5, "fld_exp_5");
    addField(fld_id_6, "fld_id_6");
    addField(fld_exp_6, "fld_exp_6");
    addField(fld_id_7, "fld_id_7");
    addField(fld_exp_7, "fld_exp_7");
    addField(fld_id_8, "fld_id_8");
    addField(fld_exp_8, "fld_exp_8");
    addField(fld_id_9, "fld_id_9");
    addField(fld_exp_9, "fld_exp_9");
    addField(fld_id_10, "fld_id_10");
    addField(fld_exp_10, "fld_exp_10");
    addField(fld_exp_total, "fld_exp_total");
}

CTaxData_T1221::~CTaxData_T1221() = default;

int CTaxData_T1221::Calculate01()
{
    const CFloatField* rows[kRows] = {&fld_exp_1, &fld_exp_2, &fld_exp_3, &fld_exp_4, &fld_exp_5,
                                      &fld_exp_6, &fld_exp_7, &fld_exp_8, &fld_exp_9, &fld_exp_10};
    double total = 0.0;
    for (const CFloatField* row : rows)
        total += *row;
    fld_exp_total = total;
    return 0;
}

int CTaxData_T1221::Validate(unsigned char mode, std::list<CString>& messages)
{
    (void)mode;
    if (getMainTaxProvince() == 9)
        return 0;
    messages.push_back(
        "This tax form or schedule can not be used if the tax payer's year end residence is not Ontario.");
    return 1;
}

int CTaxData_T1221::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1221_tab1(1, this, parent));
    return 1;
}
