#pragma once
#include "PpgWizardPage.h"

namespace Ui {
class WST2125Busi_tab1;
}

// The business or professional income worksheet of a T2125 statement: the income the
// statement takes as gross sales or fees, and the three supporting amounts. The same page
// serves both worksheets; the opener chooses the data and the title.
class WST2125Busi_tab1 : public PpgWizardPage {
    Q_OBJECT
public:
    WST2125Busi_tab1(CWSBaseData* data, CTaxData_Form* form, QWidget* parent);
    ~WST2125Busi_tab1() override;

    void AssociateWorksheetData() override;

private:
    Ui::WST2125Busi_tab1* m_ui = nullptr;
};
