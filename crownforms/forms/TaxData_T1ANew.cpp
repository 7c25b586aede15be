#include "TaxData_T1ANew.h"
#include "AmountRules.h"
#include "NetfileWriters.h"
#include "TaxForm_T1ANew_tab1.h"
#include "TaxForm_T1ANew_tab2.h"
#include <algorithm>

namespace {

constexpr unsigned int kFirstLayout = 65536;

CFloatField entered() { return CFloatField(0.0, 0); }
CFloatField worked() { return CFloatField(false, 0.0, 0, true, FIELD_ATTR_NONE, 0, kFirstLayout); }
// A loss applied to a previous year, filed under its code.
CFloatField appliedToYear(int code) { return CFloatField(true, 0.0, code, false, FIELD_ATTR_NONE, 1, kFirstLayout); }
CStringField text(int maxLength) { return CStringField(0, "", maxLength, kFirstLayout); }

double atLeastZero(double v) { return v < 0.0 ? 0.0 : v; }

} // namespace

TaxData_T1ANew::TaxData_T1ANew()
    : CTaxData_Form(kFormId),
      fld_fullname(text(256)),
      fld_SIN(text(20)),
      fld_address(text(160)),
      fld_City(text(80)),
      fld_Prov(0, 0, FIELD_ATTR_NONE),
      fld_PostalCode(text(10)),
      fld_income_1(entered()),
      fld_loss_1(entered()),
      fld_income_2(entered()),
      fld_loss_2(entered()),
      fld_income_3(entered()),
      fld_loss_3(entered()),
      fld_income_4(entered()),
      fld_loss_4(entered()),
      fld_income_5(entered()),
      fld_loss_5(entered()),
      fld_income_6(entered()),
      fld_loss_6(entered()),
      fld_income_7(entered()),
      fld_loss_7(entered()),
      fld_income_8(entered()),
      fld_loss_8(entered()),
      fld_income_14300(entered()),
      fld_loss_14300(entered()),
      fld_income_12700(entered()),
      fld_loss_12701(entered()),
      fld_income_14700(entered()),
      fld_loss_25300(entered()),
      fld_loss_25395(entered()),
      fld_loss_25400(entered()),
      fld_loss_14(entered()),
      fld_loss_fromF244(entered()),
      fld_loss_16(entered()),
      fld_loss_17(entered()),
      fld_loss_18(entered()),
      fld_income_other(entered()),
      fld_TotalInc(worked()),
      fld_NonCapLoss(worked()),
      fld_NonCapLoss_1(worked()),
      fld_TotalInc_1(worked()),
      fld_a1_overwrite(0, 0),
      fld_a1(entered()),
      fld_c(worked()),
      fld_d(worked()),
      fld_h1(entered()),
      fld_h2(entered()),
      fld_h(worked()),
      fld_e(entered()),
      fld_f(worked()),
      fld_6625(appliedToYear(66250)),
      fld_6626(appliedToYear(66260)),
      fld_6627(appliedToYear(66270)),
      fld_g(worked()),
      fld_NonCapLossEnd(worked()),
      fld_i(entered()),
      fld_6630(appliedToYear(66300)),
      fld_6631(appliedToYear(66310)),
      fld_6632(appliedToYear(66320)),
      fld_j(worked()),
      fld_j1(worked()),
      fld_area5_1(entered()),
      fld_6648(appliedToYear(66480)),
      fld_6649(appliedToYear(66490)),
      fld_6650(appliedToYear(66500)),
      fld_area5_2(worked()),
      fld_area5_3(worked()),
      fld_CapLossAvail(entered()),
      fld_66360(appliedToYear(66360)),
      fld_66370(appliedToYear(66370)),
      fld_66380(appliedToYear(66380)),
      fld_o(worked()),
      fld_CapLossFrwd(worked()),
      fld_area4_1(entered()),
      fld_6642(appliedToYear(66420)),
      fld_6643(appliedToYear(66430)),
      fld_6644(appliedToYear(66440)),
      fld_area4_2(worked()),
      fld_area4_3(worked()),
      fld_FirstName(text(80)),
      fld_LastName(text(80)),
      fld_phone(text(20)),
      fld_6655(66550, FIELD_ATTR_NONE)
{
    addField(fld_fullname, "fld_fullname");
    addField(fld_SIN, "fld_SIN");
    addField(fld_address, "fld_address");
    addField(fld_City, "fld_City");
    addField(fld_Prov, "fld_Prov");
    addField(fld_PostalCode, "fld_PostalCode");
    addField(fld_income_1, "fld_income_1");
    addField(fld_loss_1, "fld_loss_1");
    addField(fld_income_2, "fld_income_2");
    addField(fld_loss_2, "fld_loss_2");
    addField(fld_income_3, "fld_income_3");
    addField(fld_loss_3, "fld_loss_3");
    addField(fld_income_4, "fld_income_4");
    addField(fld_loss_4, "fld_loss_4");
    addField(fld_income_5, "fld_income_5");
    addField(fld_loss_5, "fld_loss_5");
    addField(fld_income_6, "fld_income_6");
    addField(fld_loss_6, "fld_loss_6");
    addField(fld_income_7, "fld_income_7");
    addField(fld_loss_7, "fld_loss_7");
    addField(fld_income_8, "fld_income_8");
    addField(fld_loss_8, "fld_loss_8");
    addField(fld_income_14300, "fld_income_14300");
    addField(fld_loss_14300, "fld_loss_14300");
    addField(fld_income_12700, "fld_income_12700");
    addField(fld_loss_12701, "fld_loss_12701");
    addField(fld_income_14700, "fld_income_14700");
    addField(fld_loss_25300, "fld_loss_25300");
    addField(fld_loss_25395, "fld_loss_25395");
    addField(fld_loss_25400, "fld_loss_25400");
    addField(fld_loss_14, "fld_loss_14");
    addField(fld_loss_fromF244, "fld_loss_fromF244");
    addField(fld_loss_16, "fld_loss_16");
    addField(fld_loss_17, "fld_loss_17");
    addField(fld_loss_18, "fld_loss_18");
    addField(fld_income_other, "fld_income_other");
    addField(fld_TotalInc, "fld_TotalInc");
    addField(fld_NonCapLoss, "fld_NonCapLoss");
    addField(fld_NonCapLoss_1, "fld_NonCapLoss_1");
    addField(fld_TotalInc_1, "fld_TotalInc_1");
    addField(fld_a1_overwrite, "fld_a1_overwrite");
    addField(fld_a1, "fld_a1");
    addField(fld_c, "fld_c");
    addField(fld_d, "fld_d");
    addField(fld_h1, "fld_h1");
    addField(fld_h2, "fld_h2");
    addField(fld_h, "fld_h");
    addField(fld_e, "fld_e");
    addField(fld_f, "fld_f");
    addField(fld_6625, "fld_6625");
    addField(fld_6626, "fld_6626");
    addField(fld_6627, "fld_6627");
    addField(fld_g, "fld_g");
    addField(fld_NonCapLossEnd, "fld_NonCapLossEnd");
    addField(fld_i, "fld_i");
    addField(fld_6630, "fld_6630");
    addField(fld_6631, "fld_6631");
    addField(fld_6632, "fld_6632");
    addField(fld_j, "fld_j");
    addField(fld_j1, "fld_j1");
    addField(fld_area5_1, "fld_area5_1");
    addField(fld_6648, "fld_6648");
    addField(fld_6649, "fld_6649");
    addField(fld_6650, "fld_6650");
    addField(fld_area5_2, "fld_area5_2");
    addField(fld_area5_3, "fld_area5_3");
    addField(fld_CapLossAvail, "fld_CapLossAvail");
    addField(fld_66360, "fld_66360");
    addField(fld_66370, "fld_66370");
    addField(fld_66380, "fld_66380");
    addField(fld_o, "fld_o");
    addField(fld_CapLossFrwd, "fld_CapLossFrwd");
    addField(fld_area4_1, "fld_area4_1");
    addField(fld_6642, "fld_6642");
    addField(fld_6643, "fld_6643");
    addField(fld_6644, "fld_6644");
    addField(fld_area4_2, "fld_area4_2");
    addField(fld_area4_3, "fld_area4_3");
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_phone, "fld_phone");
    addField(fld_6655, "fld_6655");
}

TaxData_T1ANew::~TaxData_T1ANew() = default;

int TaxData_T1ANew::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1ANew_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1ANew_tab2(2, this, parent));
    return 1;
}

void TaxData_T1ANew::setIncomeOrLoss(CFloatField& income, CFloatField& loss, double amount)
{
    income.value = amount > 0.0 ? amount : 0.0;
    loss.value = amount > 0.0 ? 0.0 : -amount;
}

int TaxData_T1ANew::Calculate01()
{
    fld_h = fld_h1.value - fld_h2.value;
    amountrules::floorAtZero(fld_h);

    fld_TotalInc = fld_income_1.value + fld_income_2.value + fld_income_3.value + fld_income_4.value
                   + fld_income_5.value + fld_income_6.value + fld_income_7.value + fld_income_8.value
                   + fld_income_14300.value + fld_income_12700.value + fld_income_14700.value
                   + fld_income_other.value;
    fld_NonCapLoss = fld_loss_1.value + fld_loss_2.value + fld_loss_3.value + fld_loss_4.value + fld_loss_5.value
                     + fld_loss_6.value + fld_loss_7.value + fld_loss_8.value + fld_loss_14300.value
                     + fld_loss_12701.value + fld_loss_25300.value + fld_loss_25395.value + fld_loss_25400.value
                     + fld_loss_14.value + fld_loss_fromF244.value + fld_loss_16.value + fld_loss_17.value
                     + fld_loss_18.value;
    fld_TotalInc_1.value = fld_TotalInc.value;
    fld_NonCapLoss_1.value = fld_NonCapLoss.value;

    fld_c = fld_TotalInc.value - fld_a1.value;
    amountrules::floorAtZero(fld_c);
    fld_d = fld_NonCapLoss.value - fld_c.value;
    amountrules::floorAtZero(fld_d);
    fld_e = std::min(fld_d.value, fld_h.value);
    fld_f = fld_d.value - fld_e.value;
    amountrules::floorAtZero(fld_f);

    // Section 2: the balance stops at 0; the applied amounts are filed as entered.
    fld_g = fld_6625.value + fld_6626.value + fld_6627.value;
    fld_NonCapLossEnd = fld_f.value - fld_g.value;
    amountrules::floorAtZero(fld_NonCapLossEnd);

    // Section 3, likewise.
    fld_i.value = fld_e.value;
    fld_j = fld_6630.value + fld_6631.value + fld_6632.value;
    fld_j1 = fld_i.value - fld_j.value;
    amountrules::floorAtZero(fld_j1);

    // Section 5: each year takes at most what the years before it left.
    const double available = fld_CapLossAvail.value;
    amountrules::capAt(fld_66360, available);
    amountrules::capAt(fld_66370, available - fld_66360.value);
    amountrules::capAt(fld_66380, available - fld_66360.value - fld_66370.value);
    fld_o = fld_66360.value + fld_66370.value + fld_66380.value;
    fld_CapLossFrwd = available - fld_o.value;

    // Section 6: only the subtotal is limited.
    fld_area4_2 = fld_6642.value + fld_6643.value + fld_6644.value;
    amountrules::capAt(fld_area4_2, fld_area4_1.value);
    fld_area4_3 = fld_area4_1.value - fld_area4_2.value;

    // Section 4: neither limited nor floored.
    fld_area5_2 = fld_6648.value + fld_6649.value + fld_6650.value;
    fld_area5_3 = fld_area5_1.value - fld_area5_2.value;
    return 0;
}

// The calculation keeps what the user applied; the checks say where it is more than the loss
// available, so that the request is not filed that way unnoticed.
int TaxData_T1ANew::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto tooMuch = [&messages](double applied, double available, const char* loss) {
        if (amountrules::exceeds(applied, atLeastZero(available)))
            messages.push_back(CString::asprintf(
                "Form T1A: the %s applied to previous years (%.2f) is more than the loss available for carryback (%.2f).",
                loss, applied, atLeastZero(available)));
    };
    tooMuch(fld_6625.value + fld_6626.value + fld_6627.value, fld_f.value, "non-capital loss");
    tooMuch(fld_6630.value + fld_6631.value + fld_6632.value, fld_i.value, "farming or fishing loss");
    tooMuch(fld_6648.value + fld_6649.value + fld_6650.value, fld_area5_1.value, "restricted farm loss");
    tooMuch(fld_6642.value + fld_6643.value + fld_6644.value, fld_area4_1.value, "listed personal property loss");
    if (amountrules::isNegative(fld_area5_3.value))
        messages.push_back("Form T1A: the restricted farm loss left to carry forward is negative.");
    return int(messages.size() - before);
}

void TaxData_T1ANew::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    for (const CFloatField* f : {&fld_6625, &fld_6626, &fld_6627, &fld_6630, &fld_6631, &fld_6632, &fld_66360,
                                 &fld_66370, &fld_66380, &fld_6642, &fld_6643, &fld_6644, &fld_6648, &fld_6649,
                                 &fld_6650})
        NETFILE_DOLLAR_FIELD_Func(f->lineId(), *f, param);
}
