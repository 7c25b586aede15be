#include "WorksheetMedExp_tab1.h"
#include "DataWorksheetMedExp.h"
#include "ui_WorksheetMedExp_tab1.h"

WorksheetMedExp_tab1::WorksheetMedExp_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WorksheetMedExp_tab1)
{
    m_ui->setupUi(this);
}

WorksheetMedExp_tab1::~WorksheetMedExp_tab1() { delete m_ui; }

void WorksheetMedExp_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWorksheetMedExp>(); }
