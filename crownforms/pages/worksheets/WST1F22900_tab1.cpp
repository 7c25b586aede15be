#include "WST1F22900_tab1.h"
#include "ui_WST1F22900_tab1.h"

WST1F22900_tab1::WST1F22900_tab1(QWidget* parent) : LineWorksheetPage(nullptr, nullptr, parent), m_ui(new Ui::WST1F22900_tab1)
{
    m_ui->setupUi(this);
}

WST1F22900_tab1::~WST1F22900_tab1() { delete m_ui; }
