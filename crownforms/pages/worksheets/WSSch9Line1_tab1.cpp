#include "WSSch9Line1_tab1.h"
#include "DataWSSch9Line1.h"
#include "ui_WSSch9Line1_tab1.h"

WSSch9Line1_tab1::WSSch9Line1_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WSSch9Line1_tab1)
{
    m_ui->setupUi(this);
}

WSSch9Line1_tab1::~WSSch9Line1_tab1() { delete m_ui; }

void WSSch9Line1_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWSSch9Line1>(); }
