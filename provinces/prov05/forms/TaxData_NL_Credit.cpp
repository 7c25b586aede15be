#include "TaxData_NL_Credit.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_NL_Credit_tab1.h"
#include <QByteArray>

TaxData_NL_Credit::TaxData_NL_Credit() : CTaxData_Form(FORM_NL_Credit)
{
    for (int i = 0; i < kReceipts; ++i) {
        const QByteArray row = QByteArray::number(i + 1);
        Receipt& r = receipts[i];
        addField(r.date, ("fld_date_" + row).constData());
        addField(r.description, ("fld_description_" + row).constData());
        addField(r.familyMember, ("fld_FamMember_" + row).constData());
        addField(r.program, ("fld_program_" + row).constData());
        addField(r.amount, ("fld_amount_" + row).constData());
    }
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
    double total = 0.0;
    for (const auto& row : receipts)
        total += row.amount;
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
