#include "WSForeignSource_tab1.h"
#include "DataWSForeignSource.h"
#include "ui_WSForeignSource_tab1.h"

WSForeignSource_tab1::WSForeignSource_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WSForeignSource_tab1)
{
    m_ui->setupUi(this);
}

WSForeignSource_tab1::~WSForeignSource_tab1() { delete m_ui; }

void WSForeignSource_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWSForeignSource>(); }
