#include "WST1SpouseInc_tab1.h"
#include "DataWST1SpouseInc.h"
#include "ui_WST1SpouseInc_tab1.h"

WST1SpouseInc_tab1::WST1SpouseInc_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WST1SpouseInc_tab1)
{
    m_ui->setupUi(this);
}

WST1SpouseInc_tab1::~WST1SpouseInc_tab1() { delete m_ui; }

void WST1SpouseInc_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWST1SpouseInc>(); }
