#include "NewReturnBasic_FormOption.h"
#include "CTaxData_Form.h"
#include "NewReturnWizardData.h"
#include "TaxDataFactory.h"
#include "ui_NewReturnBasic_FormOption.h"
#include <memory>

namespace {
bool programMakes(int formType)
{
    std::unique_ptr<CTaxData_Form> form(CreateTaxFormData(unsigned(formType)));
    return form != nullptr;
}
} // namespace

NewReturnBasic_FormOption::NewReturnBasic_FormOption(CWSBaseData* data, QWidget* parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::NewReturnBasic_FormOption)
{
    ui->setupUi(this);
}

NewReturnBasic_FormOption::~NewReturnBasic_FormOption() { delete ui; }

void NewReturnBasic_FormOption::AssociateWorksheetData()
{
    auto* d = dynamic_cast<NewReturnWizardData*>(m_data);
    if (!d)
        return;
    bindCheck(ui->fld_bSch3, d->fld_bSch3);
    bindCheck(ui->fld_bSch4, d->fld_bSch4);
    bindCheck(ui->fld_bSch6, d->fld_bSch6);
    bindCheck(ui->fld_bSch7, d->fld_bSch7);
    bindCheck(ui->fld_bSch9, d->fld_bSch9);
    bindCheck(ui->fld_bSch11, d->fld_bSch11);
    bindCheck(ui->fld_bSch15, d->fld_bSch15);
    bindCheck(ui->fld_bT776, d->fld_bT776);
    bindCheck(ui->fld_bT2125, d->fld_bT2125);

    // A box whose form this version cannot make yet would add nothing: it is shown disabled.
    const std::pair<QCheckBox*, int> forms[] = {
        {ui->fld_bSch3, 4}, {ui->fld_bSch4, 210},  {ui->fld_bSch6, 119}, {ui->fld_bSch7, 7},    {ui->fld_bSch9, 9},
        {ui->fld_bSch11, 11}, {ui->fld_bSch15, 205}, {ui->fld_bT776, 12}, {ui->fld_bT2125, 125},
    };
    for (const auto& [box, type] : forms)
        box->setEnabled(programMakes(type));
}

// Every box writes its field as it is clicked.
bool NewReturnBasic_FormOption::validatePage() { return true; }
