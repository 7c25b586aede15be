#include "TaxForm_BC_Sch12_tab1.h"
#include "TaxData_BC_Sch12.h"
#include "ui_TaxForm_BC_Sch12_tab1.h"
#include <memory>

TaxForm_BC_Sch12_tab1::TaxForm_BC_Sch12_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_BC_Sch12_tab1::TaxForm_BC_Sch12_tab1(const char* title, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_BC_Sch12_tab1::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_BC_Sch12_tab1>();
    ui->setupUi(this);
    m_ui = ui.release();
}

TaxForm_BC_Sch12_tab1::~TaxForm_BC_Sch12_tab1() { delete m_ui; }

void TaxForm_BC_Sch12_tab1::AssociateFormData()
{
    auto* f = dynamic_cast<TaxData_BC_Sch12*>(m_form);
    if (!f)
        return;
    bindDate(m_ui->fld_date_1, f->fld_date_1);
    bindText(m_ui->fld_SupplierName_1, f->fld_SupplierName_1);
    bindText(m_ui->fld_GSTNumber_1, f->fld_GSTNumber_1);
    bindText(m_ui->fld_Desc_1, f->fld_Desc_1);
    bindAmount(m_ui->fld_Amount_1, f->fld_Amount_1);
    bindDate(m_ui->fld_date_2, f->fld_date_2);
    bindText(m_ui->fld_SupplierName_2, f->fld_SupplierName_2);
    bindText(m_ui->fld_GSTNumber_2, f->fld_GSTNumber_2);
    bindText(m_ui->fld_Desc_2, f->fld_Desc_2);
    bindAmount(m_ui->fld_Amount_2, f->fld_Amount_2);
    bindDate(m_ui->fld_date_3, f->fld_date_3);
    bindText(m_ui->fld_SupplierName_3, f->fld_SupplierName_3);
    bindText(m_ui->fld_GSTNumber_3, f->fld_GSTNumber_3);
    bindText(m_ui->fld_Desc_3, f->fld_Desc_3);
    bindAmount(m_ui->fld_Amount_3, f->fld_Amount_3);
    bindDate(m_ui->fld_date_4, f->fld_date_4);
    bindText(m_ui->fld_SupplierName_4, f->fld_SupplierName_4);
    bindText(m_ui->fld_GSTNumber_4, f->fld_GSTNumber_4);
    bindText(m_ui->fld_Desc_4, f->fld_Desc_4);
    bindAmount(m_ui->fld_Amount_4, f->fld_Amount_4);
    bindDate(m_ui->fld_date_5, f->fld_date_5);
    bindText(m_ui->fld_SupplierName_5, f->fld_SupplierName_5);
    bindText(m_ui->fld_GSTNumber_5, f->fld_GSTNumber_5);
    bindText(m_ui->fld_Desc_5, f->fld_Desc_5);
    bindAmount(m_ui->fld_Amount_5, f->fld_Amount_5);
    bindDate(m_ui->fld_date_6, f->fld_date_6);
    bindText(m_ui->fld_SupplierName_6, f->fld_SupplierName_6);
    bindText(m_ui->fld_GSTNumber_6, f->fld_GSTNumber_6);
    bindText(m_ui->fld_Desc_6, f->fld_Desc_6);
    bindAmount(m_ui->fld_Amount_6, f->fld_Amount_6);
    bindDate(m_ui->fld_date_7, f->fld_date_7);
    bindText(m_ui->fld_SupplierName_7, f->fld_SupplierName_7);
    bindText(m_ui->fld_GSTNumber_7, f->fld_GSTNumber_7);
    bindText(m_ui->fld_Desc_7, f->fld_Desc_7);
    bindAmount(m_ui->fld_Amount_7, f->fld_Amount_7);
    bindDate(m_ui->fld_date_8, f->fld_date_8);
    bindText(m_ui->fld_SupplierName_8, f->fld_SupplierName_8);
    bindText(m_ui->fld_GSTNumber_8, f->fld_GSTNumber_8);
    bindText(m_ui->fld_Desc_8, f->fld_Desc_8);
    bindAmount(m_ui->fld_Amount_8, f->fld_Amount_8);
    bindDate(m_ui->fld_date_9, f->fld_date_9);
    bindText(m_ui->fld_SupplierName_9, f->fld_SupplierName_9);
    bindText(m_ui->fld_GSTNumber_9, f->fld_GSTNumber_9);
    bindText(m_ui->fld_Desc_9, f->fld_Desc_9);
    bindAmount(m_ui->fld_Amount_9, f->fld_Amount_9);
    bindDate(m_ui->fld_date_10, f->fld_date_10);
    bindText(m_ui->fld_SupplierName_10, f->fld_SupplierName_10);
    bindText(m_ui->fld_GSTNumber_10, f->fld_GSTNumber_10);
    bindText(m_ui->fld_Desc_10, f->fld_Desc_10);
    bindAmount(m_ui->fld_Amount_10, f->fld_Amount_10);
    bindDate(m_ui->fld_date_11, f->fld_date_11);
    bindText(m_ui->fld_SupplierName_11, f->fld_SupplierName_11);
    bindText(m_ui->fld_GSTNumber_11, f->fld_GSTNumber_11);
    bindText(m_ui->fld_Desc_11, f->fld_Desc_11);
    bindAmount(m_ui->fld_Amount_11, f->fld_Amount_11);
    bindDate(m_ui->fld_date_12, f->fld_date_12);
    bindText(m_ui->fld_SupplierName_12, f->fld_SupplierName_12);
    bindText(m_ui->fld_GSTNumber_12, f->fld_GSTNumber_12);
    bindText(m_ui->fld_Desc_12, f->fld_Desc_12);
    bindAmount(m_ui->fld_Amount_12, f->fld_Amount_12);
    bindDate(m_ui->fld_date_13, f->fld_date_13);
    bindText(m_ui->fld_SupplierName_13, f->fld_SupplierName_13);
    bindText(m_ui->fld_GSTNumber_13, f->fld_GSTNumber_13);
    bindText(m_ui->fld_Desc_13, f->fld_Desc_13);
    bindAmount(m_ui->fld_Amount_13, f->fld_Amount_13);
    bindDate(m_ui->fld_date_14, f->fld_date_14);
    bindText(m_ui->fld_SupplierName_14, f->fld_SupplierName_14);
    bindText(m_ui->fld_GSTNumber_14, f->fld_GSTNumber_14);
    bindText(m_ui->fld_Desc_14, f->fld_Desc_14);
    bindAmount(m_ui->fld_Amount_14, f->fld_Amount_14);
    bindDate(m_ui->fld_date_15, f->fld_date_15);
    bindText(m_ui->fld_SupplierName_15, f->fld_SupplierName_15);
    bindText(m_ui->fld_GSTNumber_15, f->fld_GSTNumber_15);
    bindText(m_ui->fld_Desc_15, f->fld_Desc_15);
    bindAmount(m_ui->fld_Amount_15, f->fld_Amount_15);
    bindDate(m_ui->fld_date_16, f->fld_date_16);
    bindText(m_ui->fld_SupplierName_16, f->fld_SupplierName_16);
    bindText(m_ui->fld_GSTNumber_16, f->fld_GSTNumber_16);
    bindText(m_ui->fld_Desc_16, f->fld_Desc_16);
    bindAmount(m_ui->fld_Amount_16, f->fld_Amount_16);
    bindDate(m_ui->fld_date_17, f->fld_date_17);
    bindText(m_ui->fld_SupplierName_17, f->fld_SupplierName_17);
    bindText(m_ui->fld_GSTNumber_17, f->fld_GSTNumber_17);
    bindText(m_ui->fld_Desc_17, f->fld_Desc_17);
    bindAmount(m_ui->fld_Amount_17, f->fld_Amount_17);
    bindDate(m_ui->fld_date_18, f->fld_date_18);
    bindText(m_ui->fld_SupplierName_18, f->fld_SupplierName_18);
    bindText(m_ui->fld_GSTNumber_18, f->fld_GSTNumber_18);
    bindText(m_ui->fld_Desc_18, f->fld_Desc_18);
    bindAmount(m_ui->fld_Amount_18, f->fld_Amount_18);
    bindDate(m_ui->fld_date_19, f->fld_date_19);
    bindText(m_ui->fld_SupplierName_19, f->fld_SupplierName_19);
    bindText(m_ui->fld_GSTNumber_19, f->fld_GSTNumber_19);
    bindText(m_ui->fld_Desc_19, f->fld_Desc_19);
    bindAmount(m_ui->fld_Amount_19, f->fld_Amount_19);
    bindDate(m_ui->fld_date_20, f->fld_date_20);
    bindText(m_ui->fld_SupplierName_20, f->fld_SupplierName_20);
    bindText(m_ui->fld_GSTNumber_20, f->fld_GSTNumber_20);
    bindText(m_ui->fld_Desc_20, f->fld_Desc_20);
    bindAmount(m_ui->fld_Amount_20, f->fld_Amount_20);
    bindDate(m_ui->fld_date_21, f->fld_date_21);
    bindText(m_ui->fld_SupplierName_21, f->fld_SupplierName_21);
    bindText(m_ui->fld_GSTNumber_21, f->fld_GSTNumber_21);
    bindText(m_ui->fld_Desc_21, f->fld_Desc_21);
    bindAmount(m_ui->fld_Amount_21, f->fld_Amount_21);
    bindDate(m_ui->fld_date_22, f->fld_date_22);
    bindText(m_ui->fld_SupplierName_22, f->fld_SupplierName_22);
    bindText(m_ui->fld_GSTNumber_22, f->fld_GSTNumber_22);
    bindText(m_ui->fld_Desc_22, f->fld_Desc_22);
    bindAmount(m_ui->fld_Amount_22, f->fld_Amount_22);
    bindDate(m_ui->fld_date_23, f->fld_date_23);
    bindText(m_ui->fld_SupplierName_23, f->fld_SupplierName_23);
    bindText(m_ui->fld_GSTNumber_23, f->fld_GSTNumber_23);
    bindText(m_ui->fld_Desc_23, f->fld_Desc_23);
    bindAmount(m_ui->fld_Amount_23, f->fld_Amount_23);
    bindDate(m_ui->fld_date_24, f->fld_date_24);
    bindText(m_ui->fld_SupplierName_24, f->fld_SupplierName_24);
    bindText(m_ui->fld_GSTNumber_24, f->fld_GSTNumber_24);
    bindText(m_ui->fld_Desc_24, f->fld_Desc_24);
    bindAmount(m_ui->fld_Amount_24, f->fld_Amount_24);
    bindShownAmount(m_ui->fld_TotalAmount, f->fld_TotalAmount);
    bindAmount(m_ui->fld_AmtGovAssistant, f->fld_AmtGovAssistant);
    bindShownAmount(m_ui->fld_3, f->fld_3);
    bindAmount(m_ui->fld_4, f->fld_4);
    bindShownAmount(m_ui->fld_RenoExpense, f->fld_RenoExpense);
    bindCheck(m_ui->fld_AddrSameAsT1, f->fld_AddrSameAsT1);
    bindText(m_ui->fld_addr1, f->fld_addr1);
    bindText(m_ui->fld_addr2, f->fld_addr2);
    bindText(m_ui->fld_addr3, f->fld_addr3);
}
