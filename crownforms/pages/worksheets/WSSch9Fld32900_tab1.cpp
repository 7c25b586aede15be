#include "WSSch9Fld32900_tab1.h"
#include "DataWSSch9Fld32900.h"
#include "ui_WSSch9Fld32900_tab1.h"

WSSch9Fld32900_tab1::WSSch9Fld32900_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WSSch9Fld32900_tab1)
{
    m_ui->setupUi(this);
}

WSSch9Fld32900_tab1::~WSSch9Fld32900_tab1() { delete m_ui; }

void WSSch9Fld32900_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWSSch9Fld32900>(); }
