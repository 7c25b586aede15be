#include "TaxData_ON428_A.h"
#include "FormkitTypes.h"
#include "TaxForm_ON428_A_tab1.h"
#include "TaxForm_ON428_A_tab2.h"

namespace {
void keepAtLeastZero(CFloatField& f)
{
    if (f.value < 0.0)
        f.value = 0.0;
}
} // namespace

TaxData_ON428_A::TaxData_ON428_A()
    : CTaxData_Form(FORM_ON428_A)
    , fld_beInPrison(-1, FIELD_ATTR_NONE)
    , fld_Line10100(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line10400(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MaxCredit(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line23600(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line21300(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line23200(0.0, 0)
    , fld_after_Line23200(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line11700(0.0, 0)
    , fld_Line12500(0.0, 0)
    , fld_Line12(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AdjNetInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MaxCredit_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line15(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line17(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line19(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line20(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpouseLine23600(0.0, 0)
    , fld_SpouseLine21300(0.0, 0)
    , fld_SpouseLine23200(0.0, 0)
    , fld_Line24(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpouseLine11700(0.0, 0)
    , fld_SpouseLine12500(0.0, 0)
    , fld_Line27(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpouseAdjNetInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_MaxCredit_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AdjNetInc_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line32(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AdjNetInc_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SpouseAdjNetInc_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FamAdjNetInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line37(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line38(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line40(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_Line41(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_beInPrison, "fld_beInPrison");
    addField(fld_Line10100, "fld_Line10100");
    addField(fld_Line10400, "fld_Line10400");
    addField(fld_Line3, "fld_Line3");
    addField(fld_MaxCredit, "fld_MaxCredit");
    addField(fld_Line23600, "fld_Line23600");
    addField(fld_Line21300, "fld_Line21300");
    addField(fld_Line23200, "fld_Line23200");
    addField(fld_after_Line23200, "fld_after_Line23200");
    addField(fld_Line11700, "fld_Line11700");
    addField(fld_Line12500, "fld_Line12500");
    addField(fld_Line12, "fld_Line12");
    addField(fld_AdjNetInc, "fld_AdjNetInc");
    addField(fld_MaxCredit_1, "fld_MaxCredit_1");
    addField(fld_Line15, "fld_Line15");
    addField(fld_Line17, "fld_Line17");
    addField(fld_Line19, "fld_Line19");
    addField(fld_Line20, "fld_Line20");
    addField(fld_SpouseLine23600, "fld_SpouseLine23600");
    addField(fld_SpouseLine21300, "fld_SpouseLine21300");
    addField(fld_SpouseLine23200, "fld_SpouseLine23200");
    addField(fld_Line24, "fld_Line24");
    addField(fld_SpouseLine11700, "fld_SpouseLine11700");
    addField(fld_SpouseLine12500, "fld_SpouseLine12500");
    addField(fld_Line27, "fld_Line27");
    addField(fld_SpouseAdjNetInc, "fld_SpouseAdjNetInc");
    addField(fld_MaxCredit_2, "fld_MaxCredit_2");
    addField(fld_AdjNetInc_2, "fld_AdjNetInc_2");
    addField(fld_Line32, "fld_Line32");
    addField(fld_AdjNetInc_3, "fld_AdjNetInc_3");
    addField(fld_SpouseAdjNetInc_1, "fld_SpouseAdjNetInc_1");
    addField(fld_FamAdjNetInc, "fld_FamAdjNetInc");
    addField(fld_Line37, "fld_Line37");
    addField(fld_Line38, "fld_Line38");
    addField(fld_Line40, "fld_Line40");
    addField(fld_Line41, "fld_Line41");
}

TaxData_ON428_A::~TaxData_ON428_A() = default;

int TaxData_ON428_A::Calculate01()
{
    if (fld_beInPrison == 0)
        m_bClaimAllowed = false;

    fld_Line3 = fld_Line10100 + fld_Line10400;
    fld_MaxCredit = fld_Line3 * kRate;
    if (fld_MaxCredit > kMaximumCredit)
        fld_MaxCredit = kMaximumCredit;

    keepAtLeastZero(fld_Line23600);
    fld_after_Line23200 = fld_Line23600 + fld_Line21300 + fld_Line23200;
    fld_Line12 = fld_Line11700 + fld_Line12500;
    fld_AdjNetInc = fld_after_Line23200 - fld_Line12;
    keepAtLeastZero(fld_AdjNetInc);

    CFloatField* spouseLines[] = {&fld_SpouseLine23600, &fld_SpouseLine21300, &fld_SpouseLine23200, &fld_Line24,
                                  &fld_SpouseLine11700, &fld_SpouseLine12500, &fld_Line27, &fld_SpouseAdjNetInc,
                                  &fld_MaxCredit_2, &fld_AdjNetInc_2, &fld_Line32, &fld_AdjNetInc_3,
                                  &fld_SpouseAdjNetInc_1, &fld_FamAdjNetInc, &fld_Line37, &fld_Line38, &fld_Line40,
                                  &fld_Line41};
    if (m_bNoSpouse) {
        fld_MaxCredit_1 = fld_MaxCredit;
        fld_Line15 = fld_AdjNetInc;
        fld_Line17 = fld_AdjNetInc - kThresholdSingle;
        keepAtLeastZero(fld_Line17);
        fld_Line19 = fld_Line17 * kReductionRate;
        fld_Line20 = fld_MaxCredit - fld_Line19;
        keepAtLeastZero(fld_Line20);
        // The spouse column is not part of a credit worked alone.
        for (CFloatField* f : spouseLines)
            f->value = 0.0;
    } else {
        fld_MaxCredit_1.value = 0.0;
        fld_Line15.value = 0.0;
        fld_Line17.value = 0.0;
        fld_Line19.value = 0.0;
        fld_Line20.value = 0.0;
        keepAtLeastZero(fld_SpouseLine23600);
        fld_Line24 = fld_SpouseLine23600 + fld_SpouseLine21300 + fld_SpouseLine23200;
        fld_Line27 = fld_SpouseLine11700 + fld_SpouseLine12500;
        fld_SpouseAdjNetInc = fld_Line24 - fld_Line27;
        keepAtLeastZero(fld_SpouseAdjNetInc);
        fld_MaxCredit_2 = fld_MaxCredit;
        fld_AdjNetInc_2 = fld_AdjNetInc;
        fld_AdjNetInc_3 = fld_AdjNetInc;
        fld_Line32 = fld_AdjNetInc - kThresholdSingle;
        keepAtLeastZero(fld_Line32);
        fld_SpouseAdjNetInc_1 = fld_SpouseAdjNetInc;
        fld_FamAdjNetInc = fld_AdjNetInc + fld_SpouseAdjNetInc;
        fld_Line37 = fld_FamAdjNetInc - kThresholdFamily;
        keepAtLeastZero(fld_Line37);
        fld_Line38 = fld_Line37 > fld_Line32 ? double(fld_Line37) : double(fld_Line32);
        fld_Line40 = fld_Line38 * kReductionRate;
        fld_Line41 = fld_MaxCredit - fld_Line40;
        keepAtLeastZero(fld_Line41);
    }

    if (!m_bClaimAllowed) {
        fld_MaxCredit.value = 0.0;
        fld_Line20.value = 0.0;
        fld_Line41.value = 0.0;
    }
    return 0;
}

int TaxData_ON428_A::Validate(unsigned char mode, std::list<CString>& messages)
{
    (void)mode;
    if (getLiftCredit() >= formkit::kMinAmount && fld_beInPrison < 0) {
        messages.push_back(CString::asprintf("Choose an option/answer for %s.",
                                             "the question whether tax payer was confined in prison on page 1"));
        return 1;
    }
    return 0;
}

int TaxData_ON428_A::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON428_A_tab1(1, this, parent));
    pages.push_back(new TaxForm_ON428_A_tab2(2, this, parent));
    return 1;
}
