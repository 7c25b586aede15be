#pragma once
#include "FarmingFishingStatement.h"

// The statement of fishing activities (T2121) of one fishing business, form id
// 51: the fishing income, the expenses with the repairs less an insurance
// recovery, the net income before and after the partnership adjustments, the
// owner's share, the use of home, the other partners, equity, the capital cost
// allowance chart with its areas, the agreement with associated eligible
// persons or partnerships and three motor vehicle charts.
//
// The record is part of the return-file format: names, kinds, order and
// versions are binding (the Internet activities are stored from file version
// 66020 on, the print copies of the area totals from 65924 on). The calculation
// driver sets fld_name and fld_SIN before Calculate01.
class TaxData_T2121New : public FarmingFishingStatement {
    Q_OBJECT
public:
    static constexpr ENUMTYPE_FORM kFormId = ENUMTYPE_FORM(51);
    static constexpr unsigned int kWebVersion = 66020, kPrintCopyVersion = 65924;

    TaxData_T2121New();
    ~TaxData_T2121New() override;

    // Every derived line from the entered ones; always 0.
    int Calculate01();

    // The eight pages, appended in page order; returns 1.
    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char mode, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& param) override;

    // The fishing element with the statement's identification, left open for the
    // amounts.
    void WriteXmlFileHeader(unsigned char mode, NetfileGenObjParamStru& param);
    // The amount records.
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStru& param);

    CBoolField fld_ws_T4SlipIssued = fieldkind::checkBox();  // a T4 slip relates to this fishing
    CStringField fld_boatname = fieldkind::text(160), fld_mainspecies = fieldkind::text(80),
                 fld_CFVLicense = fieldkind::text(160), fld_city = fieldkind::text(80);
    // Internet business activities.
    CFloatField fld_websites = fieldkind::countSince(kWebVersion);
    CStringField fld_http_1 = fieldkind::text(256, kWebVersion), fld_http_2 = fieldkind::text(256, kWebVersion),
                 fld_http_3 = fieldkind::text(256, kWebVersion), fld_http_4 = fieldkind::text(256, kWebVersion),
                 fld_http_5 = fieldkind::text(256, kWebVersion);
    CPercentField fld_webincome_percent = fieldkind::percentageSince(kWebVersion);
    // Section 3, income: 3A to 3E, sharesperson income and other income.
    CFloatField fld_inc_1 = fieldkind::amount(), fld_inc_2 = fieldkind::amount(), fld_inc_3 = fieldkind::amount(),
                fld_inc_4 = fieldkind::amount(), fld_inc_5 = fieldkind::amount(), fld_SharePsnInc = fieldkind::amount();
    CStringField fld_captainname = fieldkind::text(80), fld_9600_spec = fieldkind::text(80);
    CFloatField fld_9600 = fieldkind::amount(9600), fld_inc_a = fieldkind::total();
    // Section 4, expenses: 4B to 4N, the repairs (amounts 1 to 5) and other
    // expenses.
    CFloatField fld_8299_1 = fieldkind::total();
    CFloatField fld_exp_1 = fieldkind::amount(), fld_exp_2 = fieldkind::amount(), fld_exp_3 = fieldkind::amount(),
                fld_exp_4 = fieldkind::amount(), fld_exp_5 = fieldkind::amount(), fld_exp_6 = fieldkind::amount(),
                fld_exp_7 = fieldkind::amount(), fld_exp_8 = fieldkind::amount(), fld_exp_9 = fieldkind::amount(),
                fld_exp_10 = fieldkind::amount(), fld_exp_11 = fieldkind::amount(), fld_exp_12 = fieldkind::amount(),
                fld_exp_13 = fieldkind::amount();
    CFloatField fld_exp_14_a = fieldkind::amount(), fld_exp_14_b = fieldkind::amount(),
                fld_exp_14_c = fieldkind::amount(), fld_exp_14_d = fieldkind::amount(),
                fld_exp_14_e = fieldkind::amount(), fld_exp_14 = fieldkind::amount();
    CStringField fld_exp_spec_15 = fieldkind::text(80);
    CFloatField fld_exp_15 = fieldkind::amount(), fld_exp_16 = fieldkind::total(), fld_exp_17 = fieldkind::amount(),
                fld_b = fieldkind::total(), fld_9369 = fieldkind::total(9369);
    // Section 5, the owner's net income.
    CFloatField fld_c = fieldkind::amount(), fld_9974_after = fieldkind::total(), fld_e = fieldkind::amount(),
                fld_9946 = fieldkind::amount(9946);
    CFloatField fld_deduct_partnership_6 = fieldkind::amount();
    // Print copies of the area totals.
    CFloatField fld_9925_forprint = fieldkind::printCopy(kPrintCopyVersion),
                fld_9927_forprint = fieldkind::printCopy(kPrintCopyVersion),
                fld_9926_forprint = fieldkind::printCopy(kPrintCopyVersion),
                fld_9928_forprint = fieldkind::printCopy(kPrintCopyVersion);

private:
    void registerFields();
    void calculateExpenses();
};
