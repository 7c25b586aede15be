#include "TaxForm_T1206New_tab3.h"
#include "TaxData_T1206New.h"
#include "PageDecimals.h"
#include "ui_TaxForm_T1206New_tab3.h"
#include <memory>

TaxForm_T1206New_tab3::TaxForm_T1206New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(pageNumber, form, parent)
{
    setupLayout();
}

TaxForm_T1206New_tab3::TaxForm_T1206New_tab3(const char* title, CTaxData_Form* form, QWidget* parent)
    : SameNameBindingPage(title, form, parent)
{
    setupLayout();
}

void TaxForm_T1206New_tab3::setupLayout()
{
    auto ui = std::make_unique<Ui::TaxForm_T1206New_tab3>();
    ui->setupUi(this);
    m_ui = ui.release();
    bindOnlyTo<TaxData_T1206New>();
    setEntryDecimals(this, {"fld_prov_taxrate", "fld_Temp32Rate", "fld_ProvDTCRate", "fld_eligible_prov_credit_rate", "fld_noneligible_prov_credit_rate"}, 6);
    setEntryDecimals(this, {"fld_ws_rate46"}, 4);
}

TaxForm_T1206New_tab3::~TaxForm_T1206New_tab3() { delete m_ui; }
