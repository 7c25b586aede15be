#include "WST1032F68020_tab1.h"
#include "DataWST1032F68020.h"
#include "ui_WST1032F68020_tab1.h"

WST1032F68020_tab1::WST1032F68020_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WST1032F68020_tab1)
{
    m_ui->setupUi(this);
}

WST1032F68020_tab1::~WST1032F68020_tab1() { delete m_ui; }

void WST1032F68020_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWST1032F68020>(); }
