#include "TaxData_SK_Sch12.h"
#include "AmountRules.h"
#include "TaxForm_SK_Sch12_tab1.h"

TaxData_SK_Sch12::TaxData_SK_Sch12() : CTaxData_Form(FORM_SK_Sch12)
{
    // The receipts first, row by row, then the lines and the address.
    for (int row = 1; row <= kRows; ++row) {
        Receipt& r = receipt(row);
        addField(r.date, CString::asprintf("fld_date_%d", row).c_str());
        addField(r.supplierName, CString::asprintf("fld_SupplierName_%d", row).c_str());
        addField(r.gstNumber, CString::asprintf("fld_GSTNumber_%d", row).c_str());
        addField(r.description, CString::asprintf("fld_Desc_%d", row).c_str());
        addField(r.amount, CString::asprintf("fld_Amount_%d", row).c_str());
    }
    addField(fld_TotalAmount, "fld_TotalAmount");
    addField(fld_3, "fld_3");
    addField(fld_4, "fld_4");
    addField(fld_RenoExpense, "fld_RenoExpense");
    addField(fld_AddrSameAsT1, "fld_AddrSameAsT1");
    addField(fld_addr1, "fld_addr1");
    addField(fld_addr2, "fld_addr2");
    addField(fld_addr3, "fld_addr3");
}

TaxData_SK_Sch12::~TaxData_SK_Sch12() = default;

int TaxData_SK_Sch12::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_SK_Sch12_tab1(1, this, parent));
    return 1;
}

int TaxData_SK_Sch12::Calculate01()
{
    double total = 0.0;
    for (const Receipt& r : m_receipts)
        total += r.amount;
    fld_TotalAmount = total;
    const double cap = taxpayerAge > 64 ? kCapSenior : kCap;
    if (total > cap) {
        fld_TotalAmount = cap;
        fld_3 = cap - kBase;
    } else {
        fld_3 = total - kBase;
    }
    amountrules::floorAtZero(fld_3);
    fld_RenoExpense = fld_3 - fld_4;
    amountrules::floorAtZero(fld_RenoExpense);
    return 0;
}

int TaxData_SK_Sch12::Validate(unsigned char, std::list<CString>&) { return 0; }
void TaxData_SK_Sch12::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
