#include "DlgChangeProv_tab1.h"
#include "DataDlgChangeProv.h"
#include "ui_DlgChangeProv_tab1.h"

DlgChangeProv_tab1::DlgChangeProv_tab1(CWSBaseData* data, QWidget* parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::DlgChangeProv_tab1)
{
    ui->setupUi(this);
}

DlgChangeProv_tab1::~DlgChangeProv_tab1() { delete ui; }

DataDlgChangeProv* DlgChangeProv_tab1::answers() const { return dynamic_cast<DataDlgChangeProv*>(m_data); }

void DlgChangeProv_tab1::AssociateWorksheetData()
{
    DataDlgChangeProv* d = answers();
    if (!d)
        return;
    // Filled before it is bound, so that filling never stands for the user's choice.
    ui->fld_NewTaxProv->LoadProvs();
    bindList(ui->fld_NewTaxProv, d->fld_NewTaxProv);
    bindChoice(ui->fld_ChgBoth, d->fld_ChgBoth);
    connect(ui->fld_NewTaxProv, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QWizardPage::completeChanged);
}

bool DlgChangeProv_tab1::isComplete() const { return ui->fld_NewTaxProv->curSelData() > 0; }

bool DlgChangeProv_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    const DataDlgChangeProv* d = answers();
    return d && d->fld_NewTaxProv.value > 0;
}
