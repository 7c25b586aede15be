#include "AFR_Option.h"
#include "DataAFR.h"
#include "StyledCheckBox.h"
#include "ui_AFR_Option.h"

AFR_Option::AFR_Option(CWSBaseData* data, QWidget* parent) : PpgWizardPage(data, nullptr, parent), ui(new Ui::AFR_Option)
{
    options()->fld_iFillOption = 0;
    ui->setupUi(this);
}

AFR_Option::~AFR_Option()
{
    delete ui;
}

DataAFR* AFR_Option::options() const
{
    return static_cast<DataAFR*>(m_data);
}

bool AFR_Option::validatePage()
{
    PutDataToDoc();
    return static_cast<unsigned>(options()->fld_iFillOption.value) <= 1u;
}

void AFR_Option::AssociateWorksheetData()
{
    DataAFR* d = options();
    ui->fld_iFillOption->setId(ui->fld_iFillOption_0, 0);
    ui->fld_iFillOption->setId(ui->fld_iFillOption_1, 1);
    bindChoice(ui->fld_iFillOption, d->fld_iFillOption);
    const std::pair<QCheckBox*, CBoolField*> boxes[] = {
        {ui->fld_bT4, &d->fld_bT4},         {ui->fld_bT4A, &d->fld_bT4A},
        {ui->fld_bT4AOAS, &d->fld_bT4AOAS}, {ui->fld_bT4AP, &d->fld_bT4AP},
        {ui->fld_bT4E, &d->fld_bT4E},       {ui->fld_bT4FHSA, &d->fld_bT4FHSA},
        {ui->fld_bT4RIF, &d->fld_bT4RIF},   {ui->fld_bT1204, &d->fld_bT1204},
        {ui->fld_bT3, &d->fld_bT3},         {ui->fld_bT5, &d->fld_bT5},
        {ui->fld_bPRPP, &d->fld_bPRPP},     {ui->fld_bRC62, &d->fld_bRC62},
        {ui->fld_bRC210, &d->fld_bRC210},   {ui->fld_bT5007, &d->fld_bT5007},
        {ui->fld_bT5008, &d->fld_bT5008},   {ui->fld_bTuition, &d->fld_bTuition},
        {ui->fld_bT2202, &d->fld_bT2202},   {ui->fld_bMBSB, &d->fld_bMBSB},
        {ui->fld_bInstalment, &d->fld_bInstalment}, {ui->fld_bRRSPLimit, &d->fld_bRRSPLimit},
        {ui->fld_bT4RSP, &d->fld_bT4RSP},   {ui->fld_bRRSPContribution, &d->fld_bRRSPContribution},
        {ui->fld_bHBPLLP, &d->fld_bHBPLLP}, {ui->fld_bT5013, &d->fld_bT5013},
    };
    for (const auto& b : boxes)
        bindCheck(b.first, *b.second);
}
