#include "WSTpEmail_tab1.h"
#include "DataWSTpEmail.h"
#include "FormkitMessages.h"
#include "ui_WSTpEmail_tab1.h"

WSTpEmail_tab1::WSTpEmail_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent)
    : LineWorksheetPage(data, form, parent), m_ui(new Ui::WSTpEmail_tab1)
{
    m_ui->setupUi(this);
}

WSTpEmail_tab1::~WSTpEmail_tab1() { delete m_ui; }

void WSTpEmail_tab1::AssociateWorksheetData() { bindWorksheetFields<DataWSTpEmail>(); }

bool WSTpEmail_tab1::validatePage()
{
    PutDataToDoc();
    auto* data = dynamic_cast<DataWSTpEmail*>(m_data);
    if (!data || data->IsEmailConfirmed())
        return true;
    gMsgInformation(CString(tr("Please make sure email addresses are exactly identical.")));
    return false;
}
