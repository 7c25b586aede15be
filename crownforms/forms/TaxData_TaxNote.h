#pragma once
#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include <list>

// A free note the user attaches to a person's return: a title, up to fifteen described amounts
// with their total, and whether to keep it for next year. Stored with the return; not filed
// and not part of the tax calculation.
class TaxData_TaxNote : public CTaxData_Form {
    Q_OBJECT
public:
    static constexpr int kAmounts = 15;

    TaxData_TaxNote();
    ~TaxData_TaxNote() override;

    // One page with the note's fields; returns the number of pages appended (1).
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // The title once one is typed; before that the form base's name, or "Tax Note".
    void GetDisplayName(CString& name) override;
    // box_16 := box_1 + ... + box_15 as entered, negatives included; returns 0.
    int Calculate02() override;

    // Description and amount number 1 to 15; null for any other number.
    CStringField* description(int number);
    CFloatField* amount(int number);

    CBoolField box_ForNextYear;
    CStringField box_name;
    CStringField box_spec_1;
    CFloatField box_1;
    CStringField box_spec_2;
    CFloatField box_2;
    CStringField box_spec_3;
    CFloatField box_3;
    CStringField box_spec_4;
    CFloatField box_4;
    CStringField box_spec_5;
    CFloatField box_5;
    CStringField box_spec_6;
    CFloatField box_6;
    CStringField box_spec_7;
    CFloatField box_7;
    CStringField box_spec_8;
    CFloatField box_8;
    CStringField box_spec_9;
    CFloatField box_9;
    CStringField box_spec_10;
    CFloatField box_10;
    CStringField box_spec_11;
    CFloatField box_11;
    CStringField box_spec_12;
    CFloatField box_12;
    CStringField box_spec_13;
    CFloatField box_13;
    CStringField box_spec_14;
    CFloatField box_14;
    CStringField box_spec_15;
    CFloatField box_15;
    CFloatField box_16;  // the total

private:
    CStringField* m_descriptions[kAmounts];
    CFloatField* m_amounts[kAmounts];
};
