#pragma once
#include "SameNameBindingPage.h"

class TaxData_T2042New;
class TaxData_T2121New;
class TaxData_T2125_New;

namespace Ui {
class TaxForm_T2125_New_Vehicle03;
}

// Motor vehicle charts A, B and C of vehicle 3 of a statement (business, farming or fishing statement).
// Its widgets carry the statements' common field names and are bound by them.
class TaxForm_T2125_New_Vehicle03 : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2125_New_Vehicle03(const char* title, TaxData_T2125_New* form, QWidget* parent);
    TaxForm_T2125_New_Vehicle03(const char* title, TaxData_T2042New* form, QWidget* parent);
    TaxForm_T2125_New_Vehicle03(const char* title, TaxData_T2121New* form, QWidget* parent);
    ~TaxForm_T2125_New_Vehicle03() override;

private:
    void buildLayout();

    Ui::TaxForm_T2125_New_Vehicle03* m_ui = nullptr;
    // The statement shown, as its own class; the other two pointers stay null.
    TaxData_T2125_New* m_business = nullptr;
    TaxData_T2042New* m_farming = nullptr;
    TaxData_T2121New* m_fishing = nullptr;
};
