#include "TaxData_T1159.h"
#include "TaxForm_T1159_Page1.h"
#include "TaxForm_T1159_Page2.h"
#include <cmath>

STRUCT_TAX_STAIRS_JURISDICTION TaxData_T1159::m_taxStairs;

TaxData_T1159::TaxData_T1159()
    : CTaxData_Form(kFormId),
      fld_FirstName(0, "", 80, 65536),
      fld_LastName(0, "", 80, 65536),
      fld_Addr(0, "", 80, 65536),
      fld_AddrCareOf(0, "", 80, 65536),
      fld_LargerPOBox(0, "", 80, 65536),
      fld_Addr_RR(0, "", 80, 65536),
      fld_LargerCity(0, "", 80, 65536),
      fld_Province(0, "", 40, 65536),
      fld_Phone(0, "", 80, 65536),
      fld_ProvinceResidence(0, "", 40, 65536),
      fld_PostCode(0, "", 80, 65536),
      fld_Country(0, "", 80, 65536),
      fld_SinNum(0, "", 80, 65536),
      fld_DOB(0, FIELD_ATTR_NONE),
      fld_nLanguage(-1, FIELD_ATTR_NONE),
      fld_DOD(0, FIELD_ATTR_NONE),
      fld_ws_overwrite_rental(0, 0),
      fld_ws_TotalInc_Rental(0.0, 0),
      fld_ws_NetInc_Rental(0.0, 0),
      fld_ws_TotalInc_Timber(0.0, 0),
      fld_ws_NetInc_Timber(0.0, 0),
      fld_TotalInc(0.0, 0),
      fld_NetInc(0.0, 0),
      fld_150(false, 0.0, 150, true, FIELD_ATTR_NONE, 0, 65536),
      fld_208(0.0, 208),
      fld_230(0.0, 230),
      fld_220(0.0, 220),
      fld_232_specify(0, "", 80, 65536),
      fld_232(0.0, 232),
      fld_233(false, 0.0, 233, true, FIELD_ATTR_NONE, 0, 65536),
      fld_T1F260(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_fedtax_baseamt(0.0, 0),
      fld_after_baseamt(0.0, 0),
      fld_fedtax_rate(0.0, 0),
      fld_after_rate(0.0, 0),
      fld_fedtax_basetax(0.0, 0),
      fld_after_basetax(0.0, 0),
      fld_33_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_33_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_33_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_33_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_33_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_35_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_37_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_1(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_3(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_4(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_39_5(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_FedTax2(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_427(0.0, 427),
      fld_after_427(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_b4_FedTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_FedTax(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, 65536),
      fld_435(false, 0.0, 435, true, FIELD_ATTR_NONE, 0, 65536),
      fld_437(0.0, 437),
      fld_ws_5349(0.0, 0),
      fld_ws_437_otherthan_quebec(0.0, 0),
      fld_ws_5350(0.0, 0),
      fld_ws437_T1032(0.0, 0),
      fld_ws437_other(0.0, 0),
      fld_476(0.0, 476),
      fld_482(false, 0.0, 482, true, FIELD_ATTR_NONE, 0, 65536),
      fld_483(false, 0.0, 483, true, FIELD_ATTR_NONE, 0, 65536),
      fld_484(false, 0.0, 484, true, FIELD_ATTR_NONE, 0, 65619),
      fld_485(false, 0.0, 485, true, FIELD_ATTR_NONE, 0, 65619),
      fld_486(true, 0.0, 486, false, FIELD_ATTR_NONE, 0, 65924),
      fld_49000(49000, -1, FIELD_ATTR_NONE, 0, 65536),
      fld_profname(0, "", 160, 65536),
      fld_profphone(0, "", 20, 65536)
{
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_Addr, "fld_Addr");
    addField(fld_AddrCareOf, "fld_AddrCareOf");
    addField(fld_LargerPOBox, "fld_LargerPOBox");
    addField(fld_Addr_RR, "fld_Addr_RR");
    addField(fld_LargerCity, "fld_LargerCity");
    addField(fld_Province, "fld_Province");
    addField(fld_Phone, "fld_Phone");
    addField(fld_ProvinceResidence, "fld_ProvinceResidence");
    addField(fld_PostCode, "fld_PostCode");
    addField(fld_Country, "fld_Country");
    addField(fld_SinNum, "fld_SinNum");
    addField(fld_DOB, "fld_DOB");
    addField(fld_nLanguage, "fld_nLanguage");
    addField(fld_DOD, "fld_DOD");
    addField(fld_ws_overwrite_rental, "fld_ws_overwrite_rental");
    addField(fld_ws_TotalInc_Rental, "fld_ws_TotalInc_Rental");
    addField(fld_ws_NetInc_Rental, "fld_ws_NetInc_Rental");
    addField(fld_ws_TotalInc_Timber, "fld_ws_TotalInc_Timber");
    addField(fld_ws_NetInc_Timber, "fld_ws_NetInc_Timber");
    addField(fld_TotalInc, "fld_TotalInc");
    addField(fld_NetInc, "fld_NetInc");
    addField(fld_150, "fld_150");
    addField(fld_208, "fld_208");
    addField(fld_230, "fld_230");
    addField(fld_220, "fld_220");
    addField(fld_232_specify, "fld_232_specify");
    addField(fld_232, "fld_232");
    addField(fld_233, "fld_233");
    addField(fld_T1F260, "fld_T1F260");
    addField(fld_fedtax_baseamt, "fld_fedtax_baseamt");
    addField(fld_after_baseamt, "fld_after_baseamt");
    addField(fld_fedtax_rate, "fld_fedtax_rate");
    addField(fld_after_rate, "fld_after_rate");
    addField(fld_fedtax_basetax, "fld_fedtax_basetax");
    addField(fld_after_basetax, "fld_after_basetax");
    addField(fld_33_1, "fld_33_1");
    addField(fld_33_2, "fld_33_2");
    addField(fld_33_3, "fld_33_3");
    addField(fld_33_4, "fld_33_4");
    addField(fld_33_5, "fld_33_5");
    addField(fld_35_1, "fld_35_1");
    addField(fld_35_2, "fld_35_2");
    addField(fld_35_3, "fld_35_3");
    addField(fld_35_4, "fld_35_4");
    addField(fld_35_5, "fld_35_5");
    addField(fld_37_1, "fld_37_1");
    addField(fld_37_2, "fld_37_2");
    addField(fld_37_3, "fld_37_3");
    addField(fld_37_4, "fld_37_4");
    addField(fld_37_5, "fld_37_5");
    addField(fld_39_1, "fld_39_1");
    addField(fld_39_2, "fld_39_2");
    addField(fld_39_3, "fld_39_3");
    addField(fld_39_4, "fld_39_4");
    addField(fld_39_5, "fld_39_5");
    addField(fld_FedTax2, "fld_FedTax2");
    addField(fld_427, "fld_427");
    addField(fld_after_427, "fld_after_427");
    addField(fld_b4_FedTax, "fld_b4_FedTax");
    addField(fld_FedTax, "fld_FedTax");
    addField(fld_435, "fld_435");
    addField(fld_437, "fld_437");
    addField(fld_ws_5349, "fld_ws_5349");
    addField(fld_ws_437_otherthan_quebec, "fld_ws_437_otherthan_quebec");
    addField(fld_ws_5350, "fld_ws_5350");
    addField(fld_ws437_T1032, "fld_ws437_T1032");
    addField(fld_ws437_other, "fld_ws437_other");
    addField(fld_476, "fld_476");
    addField(fld_482, "fld_482");
    addField(fld_483, "fld_483");
    addField(fld_484, "fld_484");
    addField(fld_485, "fld_485");
    addField(fld_486, "fld_486");
    addField(fld_49000, "fld_49000");
    addField(fld_profname, "fld_profname");
    addField(fld_profphone, "fld_profphone");

    m_columns[0] = {&fld_33_1, &fld_35_1, &fld_37_1, &fld_39_1};
    m_columns[1] = {&fld_33_2, &fld_35_2, &fld_37_2, &fld_39_2};
    m_columns[2] = {&fld_33_3, &fld_35_3, &fld_37_3, &fld_39_3};
    m_columns[3] = {&fld_33_4, &fld_35_4, &fld_37_4, &fld_39_4};
    m_columns[4] = {&fld_33_5, &fld_35_5, &fld_37_5, &fld_39_5};
    initTaxStairs();
}

TaxData_T1159::~TaxData_T1159() = default;

int TaxData_T1159::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1159_Page1(1, this, parent));
    pages.push_back(new TaxForm_T1159_Page2(2, this, parent));
    return 1;
}

// The 2025 federal brackets: (threshold, rate, tax on the threshold).
void TaxData_T1159::initTaxStairs()
{
    if (!m_taxStairs.isEmpty())
        return;
    m_taxStairs.addLevel(0.0, 0.145, 0.0);
    m_taxStairs.addLevel(57375.0, 0.205, 8319.38);
    m_taxStairs.addLevel(114750.0, 0.26, 20081.25);
    m_taxStairs.addLevel(177882.0, 0.29, 36495.57);
    m_taxStairs.addLevel(253414.0, 0.33, 58399.85);
}

int TaxData_T1159::Calculate01()
{
    fld_TotalInc = fld_ws_TotalInc_Rental + fld_ws_TotalInc_Timber;
    fld_NetInc = fld_ws_NetInc_Rental + fld_ws_NetInc_Timber;
    // Only the net amount is income on this return.
    fld_150.value = fld_NetInc.value;

    if (fld_220.value - fld_230.value >= formkit::kMinAmount)
        fld_230.value = fld_220.value;
    fld_233 = fld_220 + fld_208 + fld_232;

    // The tax is worked on this exact amount, cents included.
    fld_T1F260 = fld_150 - fld_233;
    if (fld_T1F260.value < 0.0)
        fld_T1F260.value = 0.0;

    CalcFedTaxRaw();
    fld_FedTax2.value = fld_after_basetax.value;

    fld_after_427 = fld_after_basetax - fld_427;
    if (fld_after_427.value < 0.0) {
        fld_after_427.value = 0.0;
        fld_b4_FedTax = 0.0;
    } else {
        fld_b4_FedTax = fld_after_427 * kNonResidentSurtaxRate;
    }
    fld_FedTax = fld_after_427 + fld_b4_FedTax;
    fld_435.value = fld_FedTax.value;

    fld_482 = fld_437 + fld_476;
    fld_483 = fld_435 - fld_482;

    if (fld_483.value >= formkit::kMinAmount) {
        fld_484.value = 0.0;
        fld_485.value = fld_483.value;
    } else if (std::fabs(fld_483.value) < formkit::kMinAmount) {
        fld_484.value = 0.0;
        fld_485.value = 0.0;
    } else {
        fld_484.value = -fld_483.value;
        fld_485.value = 0.0;
    }
    return 0;
}

int TaxData_T1159::CalcFedTaxRaw()
{
    for (TaxColumn& c : m_columns) {
        *c.taxableIncome = 0.0;
        *c.overThreshold = 0.0;
        *c.atRate = 0.0;
        *c.tax = 0.0;
    }

    initTaxStairs();
    double threshold = 0.0;
    double rate = 0.0;
    double taxOnThreshold = 0.0;
    const int level = m_taxStairs.CalcAlgoForSetFieldsToCalcTax(fld_T1F260.value, threshold, rate, taxOnThreshold);
    fld_fedtax_baseamt.value = threshold;
    fld_fedtax_rate.value = rate;
    fld_fedtax_basetax.value = taxOnThreshold;

    fld_after_baseamt = fld_T1F260 - fld_fedtax_baseamt;
    fld_after_rate = fld_after_baseamt * fld_fedtax_rate;
    fld_after_basetax = fld_after_rate + fld_fedtax_basetax;

    // The column is the bracket's own, so that an income at a threshold shows in the lower
    // column exactly as the table taxes it.
    if (level >= 0 && level < kTaxColumns) {
        TaxColumn& c = m_columns[level];
        *c.taxableIncome = fld_T1F260.value;
        *c.overThreshold = fld_after_baseamt.value;
        *c.atRate = fld_after_rate.value;
        *c.tax = fld_after_basetax.value;
    }
    return 0;
}

// The Quebec income of fld_ws_5350 is shown on the worksheet only; it is no tax deducted.
int TaxData_T1159::CalculateLine437ByWorkSheet()
{
    fld_437 = fld_ws_5349 + fld_ws_437_otherthan_quebec + fld_ws437_T1032 + fld_ws437_other;
    if (fld_437.value < 0.0)
        fld_437.value = 0.0;
    return 0;
}

bool TaxData_T1159::getFedStringClaimed(int code, CString& text) const
{
    switch (code) {
    case 1:
        text = fld_SinNum.value;
        return true;
    case 11:
        text = fld_FirstName.value;
        return true;
    case 12:
        text = fld_LastName.value;
        return true;
    case 17: {
        CString full = fld_FirstName.value;
        full += " ";
        full += fld_LastName.value;
        text = full;
        return true;
    }
    case 19:
        text = fld_Phone.value;
        return true;
    default:
        return false;
    }
}

bool TaxData_T1159::getFedAmountClaimed(int line, double& amount) const
{
    switch (line) {
    case 150:
        amount = fld_150.value;
        return true;
    case 236:
        amount = fld_NetInc.value;
        return true;
    case 260:
        amount = fld_T1F260.value;
        return true;
    case 483:
        amount = fld_483.value;
        return true;
    case 484:
        amount = fld_484.value;
        return true;
    case 485:
        amount = fld_485.value;
        return true;
    default:
        return false;
    }
}
