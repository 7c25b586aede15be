#pragma once
#include "SameNameBindingPage.h"

namespace Ui {
class TaxForm_T2203_LastPage;
}

// Part 5 of the multiple-jurisdiction form: the tax of each province and territory other than
// Quebec, as the loaded province managers wrote it, and their total; nothing is typed here.
class TaxForm_T2203_LastPage : public SameNameBindingPage {
    Q_OBJECT
public:
    TaxForm_T2203_LastPage(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T2203_LastPage(const char* title, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T2203_LastPage() override;

private:
    void setupLayout();

    Ui::TaxForm_T2203_LastPage* m_ui = nullptr;
};
