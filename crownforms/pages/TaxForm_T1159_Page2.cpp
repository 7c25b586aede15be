#include "TaxForm_T1159_Page2.h"
#include "T1SyncPreparerEvent.h"
#include "TaxData_T1159.h"
#include "ui_TaxForm_T1159_Page2.h"
#include <memory>

TaxForm_T1159_Page2::TaxForm_T1159_Page2(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent)
{
    auto ui = std::make_unique<Ui::TaxForm_T1159_Page2>();
    ui->setupUi(this);
    m_ui = ui.release();
    connect(m_ui->btnCOPY_TAXPREPARER_INFO, &QAbstractButton::clicked, this,
            &TaxForm_T1159_Page2::OnCopyTaxPreparerAddr);
}

TaxForm_T1159_Page2::~TaxForm_T1159_Page2() { delete m_ui; }

void TaxForm_T1159_Page2::AssociateFormData()
{
    auto* form = dynamic_cast<TaxData_T1159*>(m_form);
    if (!form)
        return;
    TaxData_T1159& t = *form;
    Ui::TaxForm_T1159_Page2& u = *m_ui;

    bindShownAmount(u.fld_FedTax2, t.fld_FedTax2);
    bindAmount(u.fld_427, t.fld_427);
    bindShownAmount(u.fld_after_427, t.fld_after_427);
    bindShownAmount(u.fld_after_427_1, t.fld_after_427);
    bindShownAmount(u.fld_b4_FedTax, t.fld_b4_FedTax);
    bindShownAmount(u.fld_FedTax, t.fld_FedTax);
    bindShownAmount(u.fld_435, t.fld_435);
    bindAmount(u.fld_437, t.fld_437);
    bindAmount(u.fld_476, t.fld_476);
    bindShownAmount(u.fld_482, t.fld_482);
    bindShownAmount(u.fld_482_1, t.fld_482);
    bindShownAmount(u.fld_483, t.fld_483);
    bindShownAmount(u.fld_484, t.fld_484);
    bindShownAmount(u.fld_485, t.fld_485);
    bindChoice(u.fld_49000, t.fld_49000);
    bindText(u.fld_profname, t.fld_profname);
    bindText(u.fld_profphone, t.fld_profphone);
}

void TaxForm_T1159_Page2::OnCopyTaxPreparerAddr()
{
    T1SyncPreparerEvent event;
    sendToReceiver(&event);
}
