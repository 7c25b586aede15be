#include "TaxData_NL_Credit.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_NL_Credit_tab1.h"

TaxData_NL_Credit::TaxData_NL_Credit() : CTaxData_Form(FORM_NL_Credit)
{
    addField(fld_date_1, "fld_date_1");
    addField(fld_description_1, "fld_description_1");
    addField(fld_FamMember_1, "fld_FamMember_1");
    addField(fld_program_1, "fld_program_1");
    addField(fld_amount_1, "fld_amount_1");
    addField(fld_date_2, "fld_date_2");
    addField(fld_description_2, "fld_description_2");
    addField(fld_FamMember_2, "fld_FamMember_2");
    addField(fld_program_2, "fld_program_2");
    addField(fld_amount_2, "fld_amount_2");
    addField(fld_date_3, "fld_date_3");
    addField(fld_description_3, "fld_description_3");
    addField(fld_FamMember_3, "fld_FamMember_3");
    addField(fld_program_3, "fld_program_3");
    addField(fld_amount_3, "fld_amount_3");
    addField(fld_date_4, "fld_date_4");
    addField(fld_description_4, "fld_description_4");
    addField(fld_FamMember_4, "fld_FamMember_4");
    addField(fld_program_4, "fld_program_4");
    addField(fld_amount_4, "fld_amount_4");
    addField(fld_date_5, "fld_date_5");
    addField(fld_description_5, "fld_description_5");
    addField(fld_FamMember_5, "fld_FamMember_5");
    addField(fld_program_5, "fld_program_5");
    addField(fld_amount_5, "fld_amount_5");
    addField(fld_date_6, "fld_date_6");
    addField(fld_description_6, "fld_description_6");
    addField(fld_FamMember_6, "fld_FamMember_6");
    addField(fld_program_6, "fld_program_6");
    addField(fld_amount_6, "fld_amount_6");
    addField(fld_date_7, "fld_date_7");
    addField(fld_description_7, "fld_description_7");
    addField(fld_FamMember_7, "fld_FamMember_7");
    addField(fld_program_7, "fld_program_7");
    addField(fld_amount_7, "fld_amount_7");
    addField(fld_date_8, "fld_date_8");
    addField(fld_description_8, "fld_description_8");
    addField(fld_FamMember_8, "fld_FamMember_8");
    addField(fld_program_8, "fld_program_8");
    addField(fld_amount_8, "fld_amount_8");
    addField(fld_date_9, "fld_date_9");
    addField(fld_description_9, "fld_description_9");
    addField(fld_FamMember_9, "fld_FamMember_9");
    addField(fld_program_9, "fld_program_9");
    addField(fld_amount_9, "fld_amount_9");
    addField(fld_date_10, "fld_date_10");
    addField(fld_description_10, "fld_description_10");
    addField(fld_FamMember_10, "fld_FamMember_10");
    addField(fld_program_10, "fld_program_10");
    addField(fld_amount_10, "fld_amount_10");
    addField(fld_date_11, "fld_date_11");
    addField(fld_description_11, "fld_description_11");
    addField(fld_FamMember_11, "fld_FamMember_11");
    addField(fld_program_11, "fld_program_11");
    addField(fld_amount_11, "fld_amount_11");
    addField(fld_date_12, "fld_date_12");
    addField(fld_description_12, "fld_description_12");
    addField(fld_FamMember_12, "fld_FamMember_12");
    addField(fld_program_12, "fld_program_12");
    addField(fld_amount_12, "fld_amount_12");
    addField(fld_date_13, "fld_date_13");
    addField(fld_description_13, "fld_description_13");
    addField(fld_FamMember_13, "fld_FamMember_13");
    addField(fld_program_13, "fld_program_13");
    addField(fld_amount_13, "fld_amount_13");
    addField(fld_date_14, "fld_date_14");
    addField(fld_description_14, "fld_description_14");
    addField(fld_FamMember_14, "fld_FamMember_14");
    addField(fld_program_14, "fld_program_14");
    addField(fld_amount_14, "fld_amount_14");
    addField(fld_TotalAmount, "fld_TotalAmount");
    addField(fld_assistance, "fld_assistance");
    addField(fld_after_assistance, "fld_after_assistance");
    addField(fld_AmtByOther, "fld_AmtByOther");
    addField(fld_62000, "fld_62000");
    addField(fld_PACredit, "fld_PACredit");
    addField(fld_T1129Credit, "fld_T1129Credit");
    addField(fld_TotalCredit, "fld_TotalCredit");
}

TaxData_NL_Credit::~TaxData_NL_Credit() = default;

int TaxData_NL_Credit::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NL_Credit_tab1(1, this, parent));
    return 1;
}

double TaxData_NL_Credit::receiptTotal() const
{
    const CFloatField* amounts[] = {&fld_amount_1, &fld_amount_2, &fld_amount_3, &fld_amount_4, &fld_amount_5, &fld_amount_6, &fld_amount_7, &fld_amount_8, &fld_amount_9, &fld_amount_10, &fld_amount_11, &fld_amount_12, &fld_amount_13, &fld_amount_14};
    double total = 0.0;
    for (const CFloatField* amount : amounts)
        total += *amount;
    return total;
}

int TaxData_NL_Credit::Calculate01()
{
    fld_TotalAmount = receiptTotal();
    fld_after_assistance = fld_TotalAmount - fld_assistance;
    amountrules::capAt(fld_after_assistance, kExpenseMaximum);
    amountrules::floorAtZero(fld_after_assistance);
    fld_62000 = fld_after_assistance - fld_AmtByOther;
    amountrules::floorAtZero(fld_62000);
    fld_PACredit = fld_62000 * kRate;
    fld_TotalCredit = fld_PACredit + fld_T1129Credit;
    return 0;
}

int TaxData_NL_Credit::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_NL_Credit::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NETFILE_DOLLAR_FIELD_Func(62000, fld_62000, param);
}
