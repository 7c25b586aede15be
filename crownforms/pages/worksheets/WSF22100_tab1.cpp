#include "WSF22100_tab1.h"
#include "DataWSF22100.h"
#include "ui_WSF22100_tab1.h"

WSF22100_tab1::WSF22100_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WSF22100_tab1)
{
    m_ui->setupUi(this);
}

WSF22100_tab1::~WSF22100_tab1() { delete m_ui; }

void WSF22100_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWSF22100>(); }
