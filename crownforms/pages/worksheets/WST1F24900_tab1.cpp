#include "WST1F24900_tab1.h"
#include "DataWST1F24900.h"
#include "ui_WST1F24900_tab1.h"

WST1F24900_tab1::WST1F24900_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WST1F24900_tab1)
{
    m_ui->setupUi(this);
}

WST1F24900_tab1::~WST1F24900_tab1() { delete m_ui; }

void WST1F24900_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWST1F24900>(); }
