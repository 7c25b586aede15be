#include "WSOtherInterest_tab1.h"
#include "DataWSOtherInterest.h"
#include "ui_WSOtherInterest_tab1.h"

WSOtherInterest_tab1::WSOtherInterest_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WSOtherInterest_tab1)
{
    m_ui->setupUi(this);
}

WSOtherInterest_tab1::~WSOtherInterest_tab1() { delete m_ui; }

void WSOtherInterest_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWSOtherInterest>(); }
