#include "WST5013NetInc_tab1.h"
#include "DataWST5013NetInc.h"
#include "ui_WST5013NetInc_tab1.h"

WST5013NetInc_tab1::WST5013NetInc_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WST5013NetInc_tab1)
{
    m_ui->setupUi(this);
}

WST5013NetInc_tab1::~WST5013NetInc_tab1() { delete m_ui; }

void WST5013NetInc_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWST5013NetInc>(); }
