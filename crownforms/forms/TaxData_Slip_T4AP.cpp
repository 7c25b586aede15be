#include "TaxData_Slip_T4AP.h"
#include "SlipRules.h"
#include "TaxForm_Slip_T4AP_tab1.h"
#include <cmath>

TaxData_Slip_T4AP::TaxData_Slip_T4AP()
    : CTaxData_Form(SLIP_T4AP)
    , box_title(0, "", 80, 65536)
    , box_IsCPP(-1, FIELD_ATTR_NONE)
    , box_IsIndian(0, 0)
    , box_14(0.0, 14)
    , box_FirstYearRetirement(0, 0)
    , box_15(0.0, 15)
    , box_16(0.0, 16)
    , box_17(0.0, 17)
    , box_18(0.0, 18)
    , box_19(true, 0.0, 19, false, FIELD_ATTR_NONE, 0, 66023)
    , box_ws_overwrite20(0, 0)
    , box_20(0.0, 20)
    , box_21(0.0, 21)
    , box_22(0.0, 22)
    , box_qc_tax(0.0, 0)
    , box_23(0.0, 23)
{
    addField(box_title, "box_title");
    addField(box_IsCPP, "box_IsCPP");
    addField(box_IsIndian, "box_IsIndian");
    addField(box_14, "box_14");
    addField(box_FirstYearRetirement, "box_FirstYearRetirement");
    addField(box_15, "box_15");
    addField(box_16, "box_16");
    addField(box_17, "box_17");
    addField(box_18, "box_18");
    addField(box_19, "box_19");
    addField(box_ws_overwrite20, "box_ws_overwrite20");
    addField(box_20, "box_20");
    addField(box_21, "box_21");
    addField(box_22, "box_22");
    addField(box_qc_tax, "box_qc_tax");
    addField(box_23, "box_23");
}

TaxData_Slip_T4AP::~TaxData_Slip_T4AP() = default;

int TaxData_Slip_T4AP::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_Slip_T4AP_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_T4AP::GetDisplayName(CString& name) { SlipRules::titleOverBase(*this, box_title, name); }

int TaxData_Slip_T4AP::Calculate02()
{
    SlipRules::zeroNegatives({&box_14, &box_15, &box_16, &box_17, &box_18, &box_19, &box_20});
    SlipRules::clampTo(box_21, 0.0, kMonthsInYear);
    SlipRules::zeroNegatives({&box_22});
    SlipRules::capAt(box_23, kMonthsInYear);
    if (!box_ws_overwrite20.isChecked())
        box_20 = box_14.value + box_15.value + box_16.value + box_17.value + box_18.value + box_19.value;
    return 0;
}

int TaxData_Slip_T4AP::Validate(unsigned char, std::list<CString>& messages)
{
    using SlipRules::isZero;
    const size_t before = messages.size();
    if (box_IsCPP.value == -1)
        messages.push_back("Please specify the T4A(P) slip is from CPP or QPP benefit.");
    if (isZero(box_16.value) && !isZero(box_21.value))
        messages.push_back("The number of months in box 21 on T4A(P) slip is not needed since no disability benefit "
                           "is entered.");
    if (isZero(box_14.value) && !isZero(box_23.value))
        messages.push_back("The number of months in box 23 on T4A(P) slip is not needed since no retirement benefit "
                           "is entered.");
    return int(messages.size() - before);
}

int TaxData_Slip_T4AP::Warning(std::list<CString>& messages)
{
    using SlipRules::isZero;
    const size_t before = messages.size();
    const double months = std::trunc(box_21.value + box_23.value + 0.05);
    const bool shortYear = months <= kMonthsInYear - 1.0;
    if (!box_FirstYearRetirement.isChecked() && shortYear && m_iTaxpayerAge <= kFirstYearAgeLimit)
        messages.push_back("Please confirm that this is NOT first year receiving CPP retirement benefit as indicated "
                           "in T4A(P) slip");
    if (!isZero(box_16.value) && isZero(box_21.value) && shortYear)
        messages.push_back("Please confirm the number of months for disability benefits in box 21 of T4A(P) tax slip "
                           "is zero.");
    if (!isZero(box_14.value) && isZero(box_23.value) && shortYear)
        messages.push_back("Please confirm the number of months for retirement benefits in box 23 of T4A(P) tax slip "
                           "is zero.");
    return int(messages.size() - before);
}
