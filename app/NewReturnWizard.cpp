#include "NewReturnWizard.h"
#include "DataNewReturnBasic.h"
#include "IndividualTaxData.h"
#include "NewReturnBasic_FormOption.h"
#include "NewReturnBasic_Spouse.h"
#include "NewReturnBasic_tab1.h"
#include "ReturnFileData.h"
#include "TaxData_T1New.h"
#include <QApplication>

namespace {
constexpr int kWidth = 700;
constexpr int kHeight = 470;

bool isMarriedOrCommonLaw(int status) { return static_cast<unsigned int>(status) <= 1; }

void setSpouseNonResident(IndividualTaxData* person, bool nonResident)
{
    if (TaxData_T1New* t1 = person ? person->GetT1() : nullptr)
        t1->fld_bSpouseNonResident = nonResident;
}
} // namespace

NewReturnWizard::NewReturnWizard(QWidget* parent) : WizardBase(parent, tr("Create a new tax return"))
{
    // The taxpayer's date is shown ready to correct; the spouse's starts blank, so that no
    // date the user did not give reaches the return.
    m_answers.fld_dob = QDate(1980, 1, 1);
    m_pTaxpayer = new NewReturnBasic_tab1(&m_answers, this);
    m_pSpouse = new NewReturnBasic_Spouse(&m_answers, this);
    m_pForms = new NewReturnBasic_FormOption(&m_answers, this);
    setPage(kTaxpayerPage, m_pTaxpayer);
    setPage(kSpousePage, m_pSpouse);
    setPage(kFormsPage, m_pForms);
    initUI(kWidth, kHeight);
}

NewReturnWizard::~NewReturnWizard()
{
    // The pages go before the answers they point to.
    removePage(kFormsPage);
    removePage(kSpousePage);
    removePage(kTaxpayerPage);
    delete m_pForms;
    delete m_pSpouse;
    delete m_pTaxpayer;
}

std::unique_ptr<ReturnFileData> NewReturnWizard::CreateReturn() const
{
    const DataNewReturnBasic answers = m_answers.TaxpayerAnswers();
    const DataNewReturnBasic spouse = m_answers.SpouseAnswers();
    return CreateNewReturn(answers, answers.bCoupled ? &spouse : nullptr);
}

std::unique_ptr<ReturnFileData> CreateNewReturn(const DataNewReturnBasic& answers, const DataNewReturnBasic* spouse)
{
    auto data = std::make_unique<ReturnFileData>(1);
    if (data->InitNewReturn(answers) != 0)
        return nullptr;
    IndividualTaxData* taxpayer = data->GetTaxDataByIndex(ReturnFileData::kPerson1);
    if (isMarriedOrCommonLaw(answers.nMaritalStatus)) {
        setSpouseNonResident(taxpayer, answers.bSpouseNonResident);
        // Coupling pairs two T1 returns; a section 216 return has none.
        if (answers.bCoupled && spouse && taxpayer->GetT1()) {
            ReturnFileData spouseReturn(1);
            if (spouseReturn.InitNewReturn(*spouse) == 0
                && spouseReturn.GetTaxDataByIndex(ReturnFileData::kPerson1)->GetT1()) {
                data->CoupleWith(spouseReturn);
                setSpouseNonResident(data->GetTaxDataByIndex(ReturnFileData::kPerson2), spouse->bSpouseNonResident);
            }
        }
    }
    data->Calculate(-1, nullptr);
    return data;
}

QString MissingEntriesText(const QStringList& entries)
{
    if (entries.isEmpty())
        return QString();
    return NewReturnWizard::tr("Still needed before going on: %1.").arg(entries.join(QStringLiteral(", ")));
}

std::unique_ptr<ReturnFileData> runNewReturnWizard(QWidget* parent)
{
    NewReturnWizard wizard(parent);
    if (wizard.exec() != QDialog::Accepted)
        return nullptr;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<ReturnFileData> data = wizard.CreateReturn();
    QApplication::restoreOverrideCursor();
    return data;
}
