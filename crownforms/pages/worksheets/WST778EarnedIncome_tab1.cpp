#include "WST778EarnedIncome_tab1.h"
#include "DataWST778EarnedIncome.h"
#include "ui_WST778EarnedIncome_tab1.h"

WST778EarnedIncome_tab1::WST778EarnedIncome_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WST778EarnedIncome_tab1)
{
    m_ui->setupUi(this);
}

WST778EarnedIncome_tab1::~WST778EarnedIncome_tab1() { delete m_ui; }

void WST778EarnedIncome_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWST778EarnedIncome>(); }
