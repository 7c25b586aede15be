#include "NewReturnBasic_Spouse.h"
#include "FormkitTypes.h"
#include "NewReturnWizard.h"
#include "NewReturnWizardData.h"
#include "ui_NewReturnBasic_Spouse.h"

NewReturnBasic_Spouse::NewReturnBasic_Spouse(CWSBaseData* data, QWidget* parent)
    : PpgWizardPage(data, nullptr, parent), ui(new Ui::NewReturnBasic_Spouse)
{
    ui->setupUi(this);
}

NewReturnBasic_Spouse::~NewReturnBasic_Spouse() { delete ui; }

NewReturnWizardData* NewReturnBasic_Spouse::answers() const { return dynamic_cast<NewReturnWizardData*>(m_data); }

void NewReturnBasic_Spouse::loadJurisdictions()
{
    const NewReturnWizardData* d = answers();
    if (d && d->fld_SpouseNonResident.isChecked())
        ui->fld_TaxPronvSpouse->LoadProvForNonResi();
    else
        ui->fld_TaxPronvSpouse->LoadProvs();
}

void NewReturnBasic_Spouse::AssociateWorksheetData()
{
    NewReturnWizardData* d = answers();
    if (!d)
        return;
    bindText(ui->fld_FirstNameSpouse, d->fld_FirstNameSpouse);
    bindText(ui->fld_LastNameSpouse, d->fld_LastNameSpouse);
    bindCheck(ui->fld_Coupled, d->fld_Coupled);
    bindCheck(ui->fld_SpouseNonResident, d->fld_SpouseNonResident);
    bindText(ui->fld_sinSpouse, d->fld_sinSpouse);
    bindDate(ui->fld_dobSpouse, d->fld_dobSpouse);
    loadJurisdictions();
    bindList(ui->fld_TaxPronvSpouse, d->fld_TaxPronvSpouse);
}

void NewReturnBasic_Spouse::GetDataFromDoc()
{
    PpgWizardPage::GetDataFromDoc();
    const NewReturnWizardData* d = answers();
    // A section 216 return has no T1 to pair with the spouse's.
    ui->fld_Coupled->setEnabled(d && d->CanCouple());
}

void NewReturnBasic_Spouse::initializePage()
{
    NewReturnWizardData* d = answers();
    if (!d)
        return;
    syncData();
    const int taxpayer = d->fld_TaxPronv.value;
    const int spouse = d->fld_TaxPronvSpouse.value;
    if (spouse == 0 || spouse == m_copiedJurisdiction) {
        d->fld_TaxPronvSpouse = taxpayer;
        d->fld_SpouseNonResident = taxpayer > PROV_YT;
        m_copiedJurisdiction = taxpayer;
    }
    d->Calculate();
    loadJurisdictions();
    GetDataFromDoc();
    ui->fld_TaxPronvSpouse->SetCurSelData(d->fld_TaxPronvSpouse.value);
}

void NewReturnBasic_Spouse::onWorksheetEdited(CField* field)
{
    NewReturnWizardData* d = answers();
    if (d && field == &d->fld_SpouseNonResident) {
        // The other residency has other jurisdictions; the one held is dropped by the data.
        d->Calculate();
        loadJurisdictions();
    }
    PpgWizardPage::onWorksheetEdited(field);
}

bool NewReturnBasic_Spouse::validatePage()
{
    PpgWizardPage::validatePage();
    const NewReturnWizardData* d = answers();
    if (!d)
        return false;
    // Next names what is missing; the first entry to complete gets the focus.
    QStringList missing;
    QWidget* first = nullptr;
    const auto need = [&](bool absent, const QString& entry, QWidget* widget) {
        if (!absent)
            return;
        missing << entry;
        if (!first)
            first = widget;
    };
    need(d->fld_FirstNameSpouse.IsEmptyIfRemoveBlank(), tr("spouse's first name"), ui->fld_FirstNameSpouse);
    need(d->fld_LastNameSpouse.IsEmptyIfRemoveBlank(), tr("spouse's last name"), ui->fld_LastNameSpouse);
    need(d->fld_TaxPronvSpouse.value == 0, tr("spouse's jurisdiction (tax province)"), ui->fld_TaxPronvSpouse);
    ui->lblMissing->setText(MissingEntriesText(missing));
    if (first)
        first->setFocus();
    return missing.isEmpty();
}
