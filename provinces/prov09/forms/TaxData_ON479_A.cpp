#include "TaxData_ON479_A.h"
#include "FormkitTypes.h"
#include "NetfileWriters.h"
#include <cmath>
#include "TaxForm_ON479_A_tab1.h"

namespace {
constexpr double kTolerance = formkit::kMinAmount;

// The income passes an amount when it is above it by the tolerance or more.
bool exceeds(double income, double amount) { return income > amount && income - amount >= kTolerance; }
} // namespace

TaxData_ON479_A::TaxData_ON479_A()
    : CTaxData_Form(FORM_ON479_A)
    , fld_ws_overwrite_23600_2(0, 0)
    , fld_23600(false, 0.0, 23600, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_23600_2(0.0, 0)
    , fld_21400(false, 0.0, 21400, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_21400_2(0.0, 0)
    , fld_23500(false, 0.0, 23500, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_23500_2(0.0, 0)
    , fld_AdjInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_AdjInc_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_FamAdjInc(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_F21400(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_pcnt(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_result(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
{
    addField(fld_ws_overwrite_23600_2, "fld_ws_overwrite_23600_2");
    addField(fld_23600, "fld_23600");
    addField(fld_23600_2, "fld_23600_2");
    addField(fld_21400, "fld_21400");
    addField(fld_21400_2, "fld_21400_2");
    addField(fld_23500, "fld_23500");
    addField(fld_23500_2, "fld_23500_2");
    addField(fld_AdjInc, "fld_AdjInc");
    addField(fld_AdjInc_2, "fld_AdjInc_2");
    addField(fld_FamAdjInc, "fld_FamAdjInc");
    addField(fld_F21400, "fld_F21400");
    addField(fld_pcnt, "fld_pcnt");
    addField(fld_result, "fld_result");
}

TaxData_ON479_A::~TaxData_ON479_A() = default;

int TaxData_ON479_A::Calculate01()
{
    fld_AdjInc = fld_23600 + fld_21400 + fld_23500;
    fld_AdjInc_2 = fld_23600_2 + fld_21400_2 + fld_23500_2;
    fld_FamAdjInc = fld_AdjInc + fld_AdjInc_2;
    fld_F21400 = fld_21400;
    CalculateCreditRate();
    fld_result = fld_F21400 * fld_pcnt / 100.0;
    return 0;
}

// 75 % up to 20,000; then 2 points less for every 2,500 to 40,000, every 5,000 to 60,000 and
// every 3,600 to 150,000; nothing above. Each step starts 0.009 above its amount.
void TaxData_ON479_A::CalculateCreditRate()
{
    const double f = fld_FamAdjInc;
    if (exceeds(f, 150000.0))
        fld_pcnt = 0.0;
    else if (exceeds(f, 60000.0))
        fld_pcnt = 49.0 - 2.0 * std::trunc((f - 60000.009) / 3600.0);
    else if (exceeds(f, 40000.0))
        fld_pcnt = 57.0 - 2.0 * std::trunc((f - 40000.009) / 5000.0);
    else if (exceeds(f, 20000.0))
        fld_pcnt = 73.0 - 2.0 * std::trunc((f - 20000.009) / 2500.0);
    else
        fld_pcnt = 75.0;
}

int TaxData_ON479_A::Warning(std::list<CString>& messages)
{
    if (fld_result >= kTolerance && m_bHasSpouse && std::fabs(fld_AdjInc_2) < kTolerance) {
        messages.push_back("Please confirm spouse's adjusted income at field 63047 of form ON479-A is zero.");
        return 1;
    }
    return 0;
}

void TaxData_ON479_A::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param)
{
    (void)mode;
    if (fld_result < kTolerance)
        return;
    NETFILE_DOLLAR_FIELD_Func(63045, fld_21400_2, param);
    NETFILE_DOLLAR_FIELD_Func(63047, fld_AdjInc_2, param);
}

int TaxData_ON479_A::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_ON479_A_tab1(1, this, parent));
    return 1;
}
