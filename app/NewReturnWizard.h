#pragma once
#include "NewReturnWizardData.h"
#include "WizardBase.h"
#include <QStringList>
#include <memory>

class NewReturnBasic_FormOption;
class NewReturnBasic_Spouse;
class NewReturnBasic_tab1;
class ReturnFileData;
struct DataNewReturnBasic;

// The wizard "Create a new tax return": the taxpayer page, the spouse page (married and
// common-law taxpayers only) and the optional-forms page, all over one set of answers.
class NewReturnWizard : public WizardBase {
    Q_OBJECT
public:
    enum PageId { kTaxpayerPage = 0, kSpousePage = 1, kFormsPage = 2 };

    explicit NewReturnWizard(QWidget* parent);
    ~NewReturnWizard() override;

    NewReturnWizardData& Answers() { return m_answers; }
    NewReturnBasic_tab1* TaxpayerPage() const { return m_pTaxpayer; }
    NewReturnBasic_Spouse* SpousePage() const { return m_pSpouse; }
    NewReturnBasic_FormOption* FormsPage() const { return m_pForms; }

    // The return the answers make, calculated; null when the taxpayer cannot be set up.
    std::unique_ptr<ReturnFileData> CreateReturn() const;

private:
    // Declared before the pages: they keep a pointer to it.
    NewReturnWizardData m_answers;
    NewReturnBasic_tab1* m_pTaxpayer = nullptr;
    NewReturnBasic_Spouse* m_pSpouse = nullptr;
    NewReturnBasic_FormOption* m_pForms = nullptr;
};

// Makes a new return of the answers: the taxpayer's identification, jurisdiction and
// optional forms; for a married or common-law taxpayer the spouse's identification and
// residency, and with bCoupled the spouse's own return in the same file (its province's
// plug-in loaded). Calculated; null when the taxpayer cannot be set up.
std::unique_ptr<ReturnFileData> CreateNewReturn(const DataNewReturnBasic& answers, const DataNewReturnBasic* spouse);

// The line a page shows when Next finds entries missing, naming them; empty when none is.
QString MissingEntriesText(const QStringList& entries);

// Runs the wizard modally over parent; the new calculated return, or null when the user
// cancelled. The caller checks first that another return may be opened, and shows the
// return in a tab without a file name.
std::unique_ptr<ReturnFileData> runNewReturnWizard(QWidget* parent);
