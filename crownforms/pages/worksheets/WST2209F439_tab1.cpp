#include "WST2209F439_tab1.h"
#include "DataWST2209F439.h"
#include "ui_WST2209F439_tab1.h"

WST2209F439_tab1::WST2209F439_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WST2209F439_tab1)
{
    m_ui->setupUi(this);
}

WST2209F439_tab1::~WST2209F439_tab1() { delete m_ui; }

void WST2209F439_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWST2209F439>(); }
