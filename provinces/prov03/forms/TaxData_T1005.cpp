#include "TaxData_T1005.h"
#include "AmountRules.h"
#include "TaxForm_T1005_tab1.h"
#include <algorithm>

TaxData_T1005::TaxData_T1005()
    : CTaxData_Form(FORM_T1005)
    , fld_6084(6084, "", 9, 65536)
    , fld_6084_print(0, "", 4, 65926)
    , fld_6088(6088, 0)
    , fld_rebate(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65896)
    , fld_6087(0.0, 6087)
    , fld_6087_after(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65994)
    , fld_rate1(0.0, 0)
    , fld_after_rate1(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_rate2(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_after_rate2(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_unused_rebate_notused(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65896)
    , fld_lifemax_notused(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65896)
    , fld_after_lifemax_notused(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65896)
    , fld_line9(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65994)
    , fld_line10(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65994)
    , fld_line11(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65896)
    , fld_b4_totalrebate_avail_notused(true, 0.0, 0, false, FIELD_ATTR_NONE, 0, 65896)
    , fld_totalrebate_avail(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65896)
    , fld_line75_fromMBTax(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_claim(true, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536)
    , fld_SigDate(0, FIELD_ATTR_NONE)
{
    addField(fld_6084, "fld_6084");
    addField(fld_6084_print, "fld_6084_print");
    addField(fld_6088, "fld_6088");
    addField(fld_rebate, "fld_rebate");
    addField(fld_6087, "fld_6087");
    addField(fld_6087_after, "fld_6087_after");
    addField(fld_rate1, "fld_rate1");
    addField(fld_after_rate1, "fld_after_rate1");
    addField(fld_rate2, "fld_rate2");
    addField(fld_after_rate2, "fld_after_rate2");
    addField(fld_unused_rebate_notused, "fld_unused_rebate_notused");
    addField(fld_lifemax_notused, "fld_lifemax_notused");
    addField(fld_after_lifemax_notused, "fld_after_lifemax_notused");
    addField(fld_line9, "fld_line9");
    addField(fld_line10, "fld_line10");
    addField(fld_line11, "fld_line11");
    addField(fld_b4_totalrebate_avail_notused, "fld_b4_totalrebate_avail_notused");
    addField(fld_totalrebate_avail, "fld_totalrebate_avail");
    addField(fld_line75_fromMBTax, "fld_line75_fromMBTax");
    addField(fld_claim, "fld_claim");
    addField(fld_SigDate, "fld_SigDate");
}

TaxData_T1005::~TaxData_T1005() = default;

int TaxData_T1005::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1005_tab1(1, this, parent));
    return 1;
}

// The rebate of a year: nothing is carried into the next.
bool TaxData_T1005::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return false; }

void TaxData_T1005::ChangeToNewYearData(bool keepAll) { CTaxData_Form::ChangeToNewYearData(keepAll); }

int TaxData_T1005::Calculate()
{
    fld_6084_print = fld_6084.value.Right(2);
    fld_6087_after = fld_rebate + fld_6087;
    fld_rate1 = 0.1;
    fld_after_rate1 = std::min(fld_6087_after * 0.1, 500.0);
    fld_rate2 = 0.6;
    fld_after_rate2 = std::min(fld_6087_after * 0.6, 25000.0);
    fld_line11 = fld_line9 + fld_line10;
    fld_totalrebate_avail = std::max(0.0, fld_after_rate2 - fld_line11);
    fld_claim = std::min({fld_totalrebate_avail.value, fld_after_rate1.value, fld_line75_fromMBTax.value});
    return 0;
}

int TaxData_T1005::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    if (getMainTaxProvince() != PROV_MB)
        messages.push_back(CString("Please remove this tax form, it is not applicable."));
    const bool hasYear = !fld_6084.IsEmptyIfRemoveBlank();
    const bool hasFees = !amountrules::isZero(fld_6087);
    if (hasYear) {
        bool number = false;
        const int year = fld_6084.value.toQString().trimmed().toInt(&number);
        if (!number || year < kFirstYear || year > formkit::kTaxYear)
            messages.push_back(CString("Field 6084 must be between year 2009 and the tax year."));
    }
    if (fld_6088.isChecked() && (!hasYear || !hasFees))
        messages.push_back(CString("Field 6088 requires field 6084 and/or 6087."));
    if (hasYear != hasFees)
        messages.push_back(CString("Field 6084 requires field 6087, and vice versa."));
    return int(messages.size() - before);
}

void TaxData_T1005::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
