#pragma once
#include "BaseWorksheetPage.h"

namespace Ui {
class WST1F32400_tab1;
}

// The worksheet of line 32400, tuition amounts transferred: the total transferred and the
// claim after proration. Opened by the federal tax page, which stays its owner.
class WST1F32400_tab1 : public BaseWorksheetPage {
    Q_OBJECT
public:
    // data: the return form's DataWST1F32400; form: the return form; ownerPage: the page that opens it.
    WST1F32400_tab1(CWSBaseData* data, CTaxData_Form* form, BaseTaxPage* ownerPage);
    ~WST1F32400_tab1() override;

protected:
    void AssociateWorksheetData() override;

private:
    Ui::WST1F32400_tab1* m_ui = nullptr;
};
