#pragma once
#include "LineWorksheetPage.h"

namespace Ui {
class WSTpEmail_tab1;
}

// The taxpayer's sign-up for the tax authority's e-mail notifications: the terms, the consent
// and the address typed twice. With the consent given the page is accepted only while both
// addresses are the same, letter case aside.
class WSTpEmail_tab1 : public LineWorksheetPage {
    Q_OBJECT
public:
    // data: the return form's DataWSTpEmail; form: the return form; parent: the page that opens it.
    WSTpEmail_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WSTpEmail_tab1() override;

    // Stores the entries, then refuses them (with a message) while the consent is given and the
    // two addresses differ.
    bool validatePage() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WSTpEmail_tab1* m_ui = nullptr;
};
