#include "TaxData_NB_Sch12.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_NB_Sch12_tab1.h"
#include <QByteArray>

TaxData_NB_Sch12::TaxData_NB_Sch12() : CTaxData_Form(FORM_NB_Sch12)
{
    for (int i = 0; i < kReceipts; ++i) {
        const QByteArray row = QByteArray::number(i + 1);
        Receipt& r = receipts[i];
        addField(r.date, ("fld_date_" + row).constData());
        addField(r.supplier, ("fld_SupplierName_" + row).constData());
        addField(r.gstNumber, ("fld_GSTNumber_" + row).constData());
        addField(r.description, ("fld_Desc_" + row).constData());
        addField(r.amount, ("fld_Amount_" + row).constData());
    }
    addField(fld_TotalAmount, "fld_TotalAmount");
    addField(fld_AmtGovAssistant, "fld_AmtGovAssistant");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_RenoExpense, "fld_RenoExpense");
    addField(fld_FinalCredit, "fld_FinalCredit");
    addField(fld_6089, "fld_6089");
    addField(fld_AddrF6089_1, "fld_AddrF6089_1");
    addField(fld_AddrF6089_2, "fld_AddrF6089_2");
    addField(fld_AddrF6089_3, "fld_AddrF6089_3");
    addField(fld_AddrSameAsT1, "fld_AddrSameAsT1");
    addField(fld_addr1, "fld_addr1");
    addField(fld_addr2, "fld_addr2");
    addField(fld_addr3, "fld_addr3");
}

TaxData_NB_Sch12::~TaxData_NB_Sch12() = default;

int TaxData_NB_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_NB_Sch12_tab1(1, this, parent));
    return 1;
}

double TaxData_NB_Sch12::receiptTotal() const
{
    double total = 0.0;
    for (const auto& row : receipts)
        total += row.amount;
    return total;
}

int TaxData_NB_Sch12::Calculate01()
{
    fld_TotalAmount = receiptTotal();
    fld_3 = fld_TotalAmount - fld_AmtGovAssistant;
    amountrules::floorAtZero(fld_3);
    amountrules::capAt(fld_3, kExpenseMaximum);
    fld_RenoExpense = fld_3 - fld_4;
    amountrules::floorAtZero(fld_RenoExpense);
    fld_FinalCredit = fld_RenoExpense * kRate;
    if (getMainTaxProvince() != PROV_NB)
        fld_FinalCredit.value = 0.0;
    return 0;
}

int TaxData_NB_Sch12::Validate(unsigned char, std::list<CString>&) { return 0; }

void TaxData_NB_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    if (getMainTaxProvince() != PROV_NB || !amountrules::exceeds(fld_RenoExpense, 1.0))
        return;
    NETFILE_DOLLAR_FIELD_Func(60360, fld_RenoExpense, param);
    if (fld_6089.isChecked())
        NETFILE_NUMERIC_VALUE_Func(60890, 1, param);
}
