#include "WST1Logging_tab1.h"
#include "DataWST1Logging.h"
#include "ui_WST1Logging_tab1.h"

WST1Logging_tab1::WST1Logging_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WST1Logging_tab1)
{
    m_ui->setupUi(this);
}

WST1Logging_tab1::~WST1Logging_tab1() { delete m_ui; }

void WST1Logging_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWST1Logging>(); }
