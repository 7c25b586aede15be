#include "NewReturnBasic_tab1.h"
#include "NewReturnWizard.h"
#include "NewReturnWizardData.h"
#include "ui_NewReturnBasic_tab1.h"

NewReturnBasic_tab1::NewReturnBasic_tab1(CWSBaseData* data, QWidget* parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::NewReturnBasic_tab1)
{
    ui->setupUi(this);
}

NewReturnBasic_tab1::~NewReturnBasic_tab1() { delete ui; }

NewReturnWizardData* NewReturnBasic_tab1::answers() const { return dynamic_cast<NewReturnWizardData*>(m_data); }

void NewReturnBasic_tab1::AssociateWorksheetData()
{
    NewReturnWizardData* d = answers();
    if (!d)
        return;
    bindText(ui->fld_FirstName, d->fld_FirstName);
    bindText(ui->fld_LastName, d->fld_LastName);
    bindText(ui->fld_sin, d->fld_sin);
    bindDate(ui->fld_dob, d->fld_dob);
    // Filled before it is bound, so that filling never stands for the user's choice.
    ui->fld_TaxPronv->LoadProvForNonResi();
    bindList(ui->fld_TaxPronv, d->fld_TaxPronv);
    bindChoice(ui->fld_MaritalStatus, d->fld_MaritalStatus);
}

bool NewReturnBasic_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    const NewReturnWizardData* d = answers();
    if (!d)
        return false;
    // Next names what is missing; the first entry to complete gets the focus.
    QStringList missing;
    QWidget* first = nullptr;
    if (d->fld_LastName.IsEmptyIfRemoveBlank()) {
        missing << tr("last name");
        first = ui->fld_LastName;
    }
    if (d->fld_TaxPronv.value == 0) {
        missing << tr("jurisdiction (tax province)");
        if (!first)
            first = ui->fld_TaxPronv;
    }
    ui->lblMissing->setText(MissingEntriesText(missing));
    if (first)
        first->setFocus();
    return missing.isEmpty();
}

int NewReturnBasic_tab1::nextId() const
{
    const NewReturnWizardData* d = answers();
    return d && d->IsMarriedOrCommonLaw() ? NewReturnWizard::kSpousePage : NewReturnWizard::kFormsPage;
}
