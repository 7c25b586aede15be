#include "WST1F32400_tab1.h"
#include "DataWST1F32400.h"
#include "ui_WST1F32400_tab1.h"

WST1F32400_tab1::WST1F32400_tab1(CWSBaseData* data, CTaxData_Form* form, BaseTaxPage* ownerPage)
    : BaseWorksheetPage(data, form, ownerPage), m_ui(new Ui::WST1F32400_tab1)
{
    m_ui->setupUi(this);
}

WST1F32400_tab1::~WST1F32400_tab1() { delete m_ui; }

void WST1F32400_tab1::AssociateWorksheetData()
{
    if (auto* data = dynamic_cast<DataWST1F32400*>(m_data))
        bindFieldsByName(data->fields());
}
