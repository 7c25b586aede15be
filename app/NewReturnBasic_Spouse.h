#pragma once
#include "PpgWizardPage.h"

class NewReturnWizardData;
namespace Ui {
class NewReturnBasic_Spouse;
}

// Second page of the new-return wizard, shown to a married or common-law taxpayer: the
// spouse's names, social insurance number, date of birth and jurisdiction, whether the spouse
// lives outside Canada and whether both returns are kept in one coupled return. The names and
// the jurisdiction are required.
class NewReturnBasic_Spouse : public PpgWizardPage {
    Q_OBJECT
public:
    NewReturnBasic_Spouse(CWSBaseData* data, QWidget* parent);
    ~NewReturnBasic_Spouse() override;

    void initializePage() override;
    bool validatePage() override;
    void AssociateWorksheetData() override;
    void GetDataFromDoc() override;

protected:
    void onWorksheetEdited(CField* field) override;

private:
    NewReturnWizardData* answers() const;
    // Lists the jurisdictions of the spouse's residency: the provinces and territories, or
    // the non-resident ones.
    void loadJurisdictions();

    Ui::NewReturnBasic_Spouse* ui;
    // The taxpayer's jurisdiction the spouse was given last; a jurisdiction the user chose
    // for the spouse is not overwritten when the page is entered again.
    int m_copiedJurisdiction = 0;
};
