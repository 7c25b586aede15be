#pragma once
#include "SameNameBindingPage.h"

class TaxData_T2042New;
class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_T1139Page2;
}

// The second T1139 reconciliation page of a statement: parts 3 to 5 (business or farming statement).
// Its widgets carry the statements' common field names and are bound by them.
class TaxForm_T2125_New_T1139Page2 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_T1139Page2(const char* title, TaxData_T2125_New* form, QWidget* parent);
    TaxForm_T2125_New_T1139Page2(const char* title, TaxData_T2042New* form, QWidget* parent);
    ~TaxForm_T2125_New_T1139Page2() override;

private:
    void buildLayout();

    Ui::TaxForm_T2125_New_T1139Page2* m_ui = nullptr;
    // The statement shown, as its own class; the other pointer stays null.
    TaxData_T2125_New* m_business = nullptr;
    TaxData_T2042New* m_farming = nullptr;
};
