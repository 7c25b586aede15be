#include "TaxData_TaxNote.h"
#include "TaxForm_TaxNote_tab1.h"

TaxData_TaxNote::TaxData_TaxNote()
    : CTaxData_Form(FORM_NONE)
    , box_ForNextYear(0, 0)
    , box_name(0, "", 80, 65536)
    , box_spec_1(0, "", 80, 65536)
    , box_1(0.0, 0)
    , box_spec_2(0, "", 80, 65536)
    , box_2(0.0, 0)
    , box_spec_3(0, "", 80, 65536)
    , box_3(0.0, 0)
    , box_spec_4(0, "", 80, 65536)
    , box_4(0.0, 0)
    , box_spec_5(0, "", 80, 65536)
    , box_5(0.0, 0)
    , box_spec_6(0, "", 80, 65536)
    , box_6(0.0, 0)
    , box_spec_7(0, "", 80, 65536)
    , box_7(0.0, 0)
    , box_spec_8(0, "", 80, 65536)
    , box_8(0.0, 0)
    , box_spec_9(0, "", 80, 65536)
    , box_9(0.0, 0)
    , box_spec_10(0, "", 80, 65536)
    , box_10(0.0, 0)
    , box_spec_11(0, "", 80, 65536)
    , box_11(0.0, 0)
    , box_spec_12(0, "", 80, 65536)
    , box_12(0.0, 0)
    , box_spec_13(0, "", 80, 65536)
    , box_13(0.0, 0)
    , box_spec_14(0, "", 80, 65536)
    , box_14(0.0, 0)
    , box_spec_15(0, "", 80, 65536)
    , box_15(0.0, 0)
    , box_16(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , m_descriptions{&box_spec_1,  &box_spec_2,  &box_spec_3,  &box_spec_4,  &box_spec_5,
                     &box_spec_6,  &box_spec_7,  &box_spec_8,  &box_spec_9,  &box_spec_10,
                     &box_spec_11, &box_spec_12, &box_spec_13, &box_spec_14, &box_spec_15}
    , m_amounts{&box_1, &box_2,  &box_3,  &box_4,  &box_5,  &box_6,  &box_7, &box_8,
                &box_9, &box_10, &box_11, &box_12, &box_13, &box_14, &box_15}
{
    addField(box_ForNextYear, "box_ForNextYear");
    addField(box_name, "box_name");
    // Each description directly precedes its amount.
    for (int i = 0; i < kAmounts; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        addField(*m_descriptions[i], ("box_spec_" + n).constData());
        addField(*m_amounts[i], ("box_" + n).constData());
    }
    addField(box_16, "box_16");
}

TaxData_TaxNote::~TaxData_TaxNote() = default;

int TaxData_TaxNote::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_TaxNote_tab1(1, this, parent));
    return 1;
}

void TaxData_TaxNote::GetDisplayName(CString& name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_name.IsEmptyIfRemoveBlank())
        name = box_name.value;
    else if (name.IsEmpty())
        name = "Tax Note";  // the tables have no caption for a note: the tree still shows an entry
}

int TaxData_TaxNote::Calculate02()
{
    double total = 0.0;
    for (const CFloatField* a : m_amounts)
        total += a->value;
    box_16 = total;
    return 0;
}

CStringField* TaxData_TaxNote::description(int number)
{
    return number >= 1 && number <= kAmounts ? m_descriptions[number - 1] : nullptr;
}

CFloatField* TaxData_TaxNote::amount(int number)
{
    return number >= 1 && number <= kAmounts ? m_amounts[number - 1] : nullptr;
}
