#include "TaxData_YT_Sch14.h"
#include "TaxForm_YT_Sch14_tab1.h"
#include "TaxForm_YT_Sch14_tab2.h"

TaxData_YT_Sch14::TaxData_YT_Sch14() : CTaxData_Form(FORM_YT_Sch14)
{
    addField(fld_ming_c1_1, "fld_ming_c1_1");
    addField(fld_ming_c2_1, "fld_ming_c2_1");
    addField(fld_ming_c3_1, "fld_ming_c3_1");
    addField(fld_ming_ucc_1, "fld_ming_ucc_1");
    addField(fld_ming_cca_1, "fld_ming_cca_1");
    addField(fld_ming_c6_1, "fld_ming_c6_1");
    addField(fld_ming_c7_1, "fld_ming_c7_1");
    addField(fld_ming_c1_2, "fld_ming_c1_2");
    addField(fld_ming_c2_2, "fld_ming_c2_2");
    addField(fld_ming_c3_2, "fld_ming_c3_2");
    addField(fld_ming_ucc_2, "fld_ming_ucc_2");
    addField(fld_ming_cca_2, "fld_ming_cca_2");
    addField(fld_ming_c6_2, "fld_ming_c6_2");
    addField(fld_ming_c7_2, "fld_ming_c7_2");
    addField(fld_ming_c1_3, "fld_ming_c1_3");
    addField(fld_ming_c2_3, "fld_ming_c2_3");
    addField(fld_ming_c3_3, "fld_ming_c3_3");
    addField(fld_ming_ucc_3, "fld_ming_ucc_3");
    addField(fld_ming_cca_3, "fld_ming_cca_3");
    addField(fld_ming_c6_3, "fld_ming_c6_3");
    addField(fld_ming_c7_3, "fld_ming_c7_3");
    addField(fld_mining_sum, "fld_mining_sum");
    addField(fld_mining_adjfactor, "fld_mining_adjfactor");
    addField(fld_mining_line3, "fld_mining_line3");
    addField(fld_mining_ptnr, "fld_mining_ptnr");
    addField(fld_mining_egbl, "fld_mining_egbl");
    addField(fld_F63856, "fld_F63856");
    addField(fld_asset_c1_1, "fld_asset_c1_1");
    addField(fld_asset_c2_1, "fld_asset_c2_1");
    addField(fld_asset_c3_1, "fld_asset_c3_1");
    addField(fld_asset_ucc_1, "fld_asset_ucc_1");
    addField(fld_asset_cca_1, "fld_asset_cca_1");
    addField(fld_asset_c6_1, "fld_asset_c6_1");
    addField(fld_asset_c7_1, "fld_asset_c7_1");
    addField(fld_asset_c1_2, "fld_asset_c1_2");
    addField(fld_asset_c2_2, "fld_asset_c2_2");
    addField(fld_asset_c3_2, "fld_asset_c3_2");
    addField(fld_asset_ucc_2, "fld_asset_ucc_2");
    addField(fld_asset_cca_2, "fld_asset_cca_2");
    addField(fld_asset_c6_2, "fld_asset_c6_2");
    addField(fld_asset_c7_2, "fld_asset_c7_2");
    addField(fld_asset_c1_3, "fld_asset_c1_3");
    addField(fld_asset_c2_3, "fld_asset_c2_3");
    addField(fld_asset_c3_3, "fld_asset_c3_3");
    addField(fld_asset_ucc_3, "fld_asset_ucc_3");
    addField(fld_asset_cca_3, "fld_asset_cca_3");
    addField(fld_asset_c6_3, "fld_asset_c6_3");
    addField(fld_asset_c7_3, "fld_asset_c7_3");
    addField(fld_asset_sum, "fld_asset_sum");
    addField(fld_asset_ptnr, "fld_asset_ptnr");
    addField(fld_asset_totalegbl, "fld_asset_totalegbl");
    addField(fld_F63855, "fld_F63855");
}

TaxData_YT_Sch14::~TaxData_YT_Sch14() = default;

int TaxData_YT_Sch14::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_YT_Sch14_tab1(1, this, parent));
    pages.push_back(new TaxForm_YT_Sch14_tab2(2, this, parent));
    return 1;
}

namespace {
// One row: column 6 is the UCC plus the allowance claimed, column 7 its eligible Yukon part.
double eligibleUcc(CFloatField& rate, CFloatField& fraction, CFloatField& ucc, CFloatField& cca, CFloatField& total,
                   CFloatField& eligible)
{
    total = ucc + cca;
    eligible = rate / 100.0 * total * fraction;
    return eligible;
}
} // namespace

int TaxData_YT_Sch14::CalculateSchedule14()
{
    fld_mining_sum = eligibleUcc(fld_ming_c2_1, fld_ming_c3_1, fld_ming_ucc_1, fld_ming_cca_1, fld_ming_c6_1,
                                 fld_ming_c7_1)
                     + eligibleUcc(fld_ming_c2_2, fld_ming_c3_2, fld_ming_ucc_2, fld_ming_cca_2, fld_ming_c6_2,
                                   fld_ming_c7_2)
                     + eligibleUcc(fld_ming_c2_3, fld_ming_c3_3, fld_ming_ucc_3, fld_ming_cca_3, fld_ming_c6_3,
                                   fld_ming_c7_3);
    fld_mining_line3 = fld_mining_sum * fld_mining_adjfactor;
    fld_mining_egbl = fld_mining_line3 + fld_mining_ptnr;
    fld_F63856 = fld_mining_egbl * 0.03647;
    fld_asset_sum =
        eligibleUcc(fld_asset_c2_1, fld_asset_c3_1, fld_asset_ucc_1, fld_asset_cca_1, fld_asset_c6_1, fld_asset_c7_1)
        + eligibleUcc(fld_asset_c2_2, fld_asset_c3_2, fld_asset_ucc_2, fld_asset_cca_2, fld_asset_c6_2, fld_asset_c7_2)
        + eligibleUcc(fld_asset_c2_3, fld_asset_c3_3, fld_asset_ucc_3, fld_asset_cca_3, fld_asset_c6_3, fld_asset_c7_3);
    fld_asset_totalegbl = fld_asset_sum + fld_asset_ptnr;
    fld_F63855 = fld_asset_totalegbl * 0.0222;
    if (getMainTaxProvince() != PROV_YT) {
        fld_F63856.value = 0.0;
        fld_F63855.value = 0.0;
    }
    return 0;
}

int TaxData_YT_Sch14::Validate(unsigned char, std::list<CString>&) { return 0; }
void TaxData_YT_Sch14::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
