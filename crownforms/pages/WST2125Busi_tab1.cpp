#include "WST2125Busi_tab1.h"
#include "DataWST2125Busi.h"
#include "ui_WST2125Busi_tab1.h"

WST2125Busi_tab1::WST2125Busi_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : PpgWizardPage(data, form, parent)
{
    m_ui = new Ui::WST2125Busi_tab1;
    m_ui->setupUi(this);
}

WST2125Busi_tab1::~WST2125Busi_tab1() { delete m_ui; }

void WST2125Busi_tab1::AssociateWorksheetData()
{
    auto* ws = dynamic_cast<DataWST2125Busi*>(m_data);
    if (!ws)
        return;
    Ui::WST2125Busi_tab1& u = *m_ui;
    bindAmount(u.fld_ws_a, ws->fld_ws_a);
    bindAmount(u.fld_ws_5345, ws->fld_ws_5345);
    bindAmount(u.fld_ws_5507, ws->fld_ws_5507);
    bindAmount(u.fld_ws_6765, ws->fld_ws_6765);
}
