#pragma once
#include "BaseTaxPage.h"
#include "TaxData_T1New.h"

class CFloatField;
class DoubleLineEdit;

// Hint texts shared by a page's tooltips and its information boxes.
namespace T1Hints {
inline constexpr const char* k10100 = "Please add T4 slip, line 10100 is from box 14 of your T4 slips.";
inline constexpr const char* k11300 = "Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips.";
inline constexpr const char* k11400 = "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips.";
} // namespace T1Hints

// Base of the return form's pages. A resident page and its non-resident twin show many of the
// same lines, and their generated layouts give those widgets the same object names: what a twin
// pair shares is bound once here, by a function template over the layout type, and each page
// binds only what differs (its links, line ids and own lines).
//
// How a line is bound follows where its amount comes from: a line the slips alone fill, or one
// another form fills, is read-only and says where the amount comes from (tooltip and status
// text); a line the calculation works out from its worksheet keeps what the user types in the
// worksheet's own entry; everything else is an entry of its own.
class T1FormPage : public BaseTaxPage {
    Q_OBJECT
public:
    T1FormPage(int pageNumber, CTaxData_Form* form, QWidget* parent);
    T1FormPage(const char* title, CTaxData_Form* form, QWidget* parent);
    ~T1FormPage() override;

    // The title of a line's worksheet dialog, untranslated; null for a line whose page leaves
    // the title to the page base.
    static const char* worksheetTitle(int line);

protected:
    TaxData_T1New* returnForm() const;
    // A text translated in the context of the page's own class.
    QString lineTr(const char* text) const;
    // The worksheet page of a line, titled from the table (when it has a title there).
    PpgWizardPage* lineWorksheet(int line, QString& title);

    void bindSlipLine(DoubleLineEdit* w, CFloatField& f, const char* source);
    void bindFormLine(DoubleLineEdit* w, CFloatField& f, const char* source);
    void bindWorksheetLine(DoubleLineEdit* w, CFloatField& f, int line);

    template <class Ui>
    void bindIdentification(Ui& u, TaxData_T1New& t);
    template <class Ui>
    void bindTotalIncome(Ui& u, TaxData_T1New& t);
    template <class Ui>
    void applyFarmLossRule(Ui& u, TaxData_T1New& t);
    template <class Ui>
    void bindNetIncome(Ui& u, TaxData_T1New& t);
    template <class Ui>
    void bindFederalCredit(Ui& u, TaxData_T1New& t);
    template <class Ui>
    void bindFederalTax(Ui& u, TaxData_T1New& t);
    template <class Ui>
    void bindRefund(Ui& u, TaxData_T1New& t);

    // A calculated total says how it is made (unless the layout or a link said something).
    void showCalculated(DoubleLineEdit* w, const char* how);

private:
    // Read-only, with the source as tooltip (unless a link gave one) and status text.
    void showSource(DoubleLineEdit* w, const char* source);
};

template <class Ui>
void T1FormPage::bindTotalIncome(Ui& u, TaxData_T1New& t)
{
    u.fld_101->setToolTip(lineTr(T1Hints::k10100));
    u.fld_114->setToolTip(lineTr(T1Hints::k11400));
    u.fld_11410->setToolTip(lineTr(T1Hints::k11400));
    u.fld_119->setToolTip(lineTr("Please add T4E slip, line 11900 is from your T4E slips."));
    u.fld_12905->setToolTip(lineTr("from T4FHSA tax slip"));

    // Lines the slips alone fill.
    bindSlipLine(u.fld_102, t.fld_102, "Please add T4 slip, line 10200 is from box 42 of your T4 slips.");
    bindSlipLine(u.fld_113, t.fld_113, T1Hints::k11300);
    bindSlipLine(u.fld_11905, t.fld_11905, "Line 11905 comes from boxes 36 and 37 of your T4E slips.");
    bindSlipLine(u.fld_125, t.fld_125, "From box 131 of T4A slip");
    bindSlipLine(u.fld_12906, t.fld_12906, "from T4FHSA tax slip");
    bindSlipLine(u.fld_146, t.fld_146, "Please add T4A(OAS) slip, line 14600 is from your T4A(OAS) slips.");

    // Lines other forms fill.
    bindFormLine(u.fld_PensionSplitInc, t.fld_PensionSplitInc, "Line 11600 comes from form T1032.");
    bindFormLine(u.fld_160, t.fld_160, "Line 12599 comes from your rental statements (form T776).");
    bindFormLine(u.fld_126, t.fld_126, "Line 12600 comes from your rental statements (form T776).");
    bindFormLine(u.fld_127, t.fld_127, "Line 12700 comes from Schedule 3.");
    bindFormLine(u.fld_162, t.fld_162, "Line 13499 comes from your business statements (form T2125).");
    bindFormLine(u.fld_135, t.fld_135, "Line 13500 comes from your business statements (form T2125).");
    bindFormLine(u.fld_164, t.fld_164, "Line 13699 comes from your professional statements (form T2125).");
    bindFormLine(u.fld_137, t.fld_137, "Line 13700 comes from your professional statements (form T2125).");
    bindFormLine(u.fld_166, t.fld_166, "Line 13899 comes from your commission statements (form T2125).");
    bindFormLine(u.fld_139, t.fld_139, "Line 13900 comes from your commission statements (form T2125).");
    bindFormLine(u.fld_168, t.fld_168, "Line 14099 comes from your farming statements (form T2042).");
    bindFormLine(u.fld_141, t.fld_141, "Line 14100 comes from your farming statements (form T2042).");
    bindFormLine(u.fld_170, t.fld_170, "Line 14299 comes from your fishing statements (form T2121).");
    bindFormLine(u.fld_143, t.fld_143, "Line 14300 comes from your fishing statements (form T2121).");

    // Lines worked out from their worksheets: what the user types is kept in the worksheet.
    bindWorksheetLine(u.fld_101, t.fld_101, 10100);
    bindWorksheetLine(u.fld_104, t.fld_104, 10400);
    bindWorksheetLine(u.fld_115, t.fld_115, 11500);
    bindWorksheetLine(u.fld_UUCB, t.fld_UUCB, 11700);
    bindWorksheetLine(u.fld_122, t.fld_122, 12200);
    bindWorksheetLine(u.fld_129, t.fld_129, 12900);
    bindWorksheetLine(u.fld_130, t.fld_130, 13000);
    bindWorksheetLine(u.fld_144, t.fld_144, 14400);
    bindWorksheetLine(u.fld_145, t.fld_145, 14500);

    // The totals are the calculation's alone.
    u.fld_150->setReadOnly(true);
    showCalculated(u.fld_150, "Total income: the lines above added.");
    showCalculated(u.fld_after_13010, "Lines 10100 to 13010 added.");
    showCalculated(u.fld_net_selfinc, "Net self-employment income: lines 13500 to 14300 added.");
    showCalculated(u.fld_after_selfinc, "The lines above added.");
    showCalculated(u.fld_147, "Lines 14400, 14500 and 14600 added.");
    showCalculated(u.fld_185, "The benefit of line 11700 when it goes to line 11701.");
    bindAmount(u.fld_150, t.fld_150);

    bindAmount(u.fld_10105, t.fld_10105);
    bindAmount(u.fld_103, t.fld_103);
    bindAmount(u.fld_114, t.fld_114);
    bindAmount(u.fld_11410, t.fld_11410);
    bindAmount(u.fld_185, t.fld_185);
    bindCheck(u.fld_185_apply, t.fld_185_apply);
    bindAmount(u.fld_119, t.fld_119);
    bindAmount(u.fld_12000, t.fld_12000);
    bindAmount(u.fld_12010, t.fld_12010);
    bindAmount(u.fld_121, t.fld_121);
    bindAmount(u.fld_12799, t.fld_12799);
    bindAmount(u.fld_12800, t.fld_12800);
    bindAmount(u.fld_12905, t.fld_12905);
    bindText(u.fld_specify_130, t.fld_specify_130);
    bindAmount(u.fld_13010, t.fld_13010);
    bindAmount(u.fld_after_13010, t.fld_after_13010);
    bindCheck(u.fld_ws141_farmincome_section31, t.fld_ws141_farmincome_section31);
    bindAmount(u.fld_net_selfinc, t.fld_net_selfinc);
    bindShownAmount(u.fld_net_selfinc_1, t.fld_net_selfinc);
    bindAmount(u.fld_after_selfinc, t.fld_after_selfinc);
    bindAmount(u.fld_147, t.fld_147);
    bindShownAmount(u.fld_147_1, t.fld_147);
}

// The section 31 election needs a farm loss of the year; without one it is dropped from the
// form at every refresh.
template <class Ui>
void T1FormPage::applyFarmLossRule(Ui& u, TaxData_T1New& t)
{
    const bool farmLoss = t.m_dActualFarmingLoss <= -formkit::kMinAmount;
    u.fld_ws141_farmincome_section31->setEnabled(farmLoss);
    if (!farmLoss)
        t.fld_ws141_farmincome_section31 = false;
}

template <class Ui>
void T1FormPage::bindIdentification(Ui& u, TaxData_T1New& t)
{
    bindText(u.fld_FirstName, t.fld_FirstName);
    bindText(u.fld_MiddleName, t.fld_MiddleName);
    bindText(u.fld_LastName, t.fld_LastName);
    bindText(u.fld_Addr, t.fld_Addr);
    bindText(u.fld_LargerPOBox, t.fld_LargerPOBox);
    bindText(u.fld_Addr_RR, t.fld_Addr_RR);
    bindText(u.fld_LargerCity, t.fld_LargerCity);
    bindText(u.fld_Phone, t.fld_Phone);
    u.fld_iProvResidence->LoadProvs();
    bindList(u.fld_iProvResidence, t.fld_iProvResidence);
    bindText(u.fld_PostCode, t.fld_PostCode);
    bindCheck(u.fld_bUseForeignAddr, t.fld_bUseForeignAddr);
    bindText(u.fld_CountryCode3, t.fld_CountryCode3);
    bindText(u.fld_USAStateCode2, t.fld_USAStateCode2);
    bindText(u.fld_SinNum, t.fld_SinNum);
    bindDate(u.fld_DOB, t.fld_DOB);
    bindChoice(u.fld_nLanguage, t.fld_nLanguage);
    bindText(u.fld_TPEmail, t.fld_TPEmail);
    bindChoice(u.fld_nMaritalStatus, t.fld_nMaritalStatus);
    bindCheck(u.fld_m_bMarritalChange, t.fld_m_bMarritalChange);
    bindCheck(u.fld_m_bSepLess90Days, t.fld_m_bSepLess90Days);
    bindDate(u.fld_DOD, t.fld_DOD);
    bindText(u.fld_SinNumOfSpouse, t.fld_SinNumOfSpouse);
    bindText(u.fld_FirstNameOfSpouse, t.fld_FirstNameOfSpouse);
    bindDate(u.fld_DOBSpouse, t.fld_DOBSpouse);
    bindAmount(u.fld_SpouseF236, t.fld_SpouseF236);
    bindAmount(u.fld_SpouseUUCB, t.fld_SpouseUUCB);
    bindAmount(u.fld_SpouseUCCBRepayment, t.fld_SpouseUCCBRepayment);
    bindCheck(u.fld_bSpouseSelfEmp, t.fld_bSpouseSelfEmp);
    bindChoice(u.fld_nCitizen, t.fld_nCitizen);
    bindChoice(u.fld_nElectoral, t.fld_nElectoral);
    bindCheck(u.fld_bIndianAct, t.fld_bIndianAct);
    bindChoice(u.fld_nForeignProperty, t.fld_nForeignProperty);
    bindChoice(u.fld_m_iSameNameAddrAsLastYear, t.fld_m_iSameNameAddrAsLastYear);
}

template <class Ui>
void T1FormPage::bindNetIncome(Ui& u, TaxData_T1New& t)
{
    bindAmount(u.fld_150_1, t.fld_150_1);
    bindSlipLine(u.fld_206, t.fld_206, "Line 20600 comes from box 52 of T4 slips and box 34 of T4A slips.");
    bindWorksheetLine(u.fld_207, t.fld_207, 20700);
    bindAmount(u.fld_208, t.fld_208);
    bindAmount(u.fld_20805, t.fld_20805);
    bindSlipLine(u.fld_20810, t.fld_20810, "Line 20810 comes from your PRPP slips (employer contributions).");
    bindAmount(u.fld_PensionSplitDeduction, t.fld_PensionSplitDeduction);
    bindWorksheetLine(u.fld_212, t.fld_212, 21200);
    bindWorksheetLine(u.fld_213, t.fld_213, 21300);
    bindAmount(u.fld_214, t.fld_214);
    bindAmount(u.fld_215, t.fld_215);
    bindAmount(u.fld_21699, t.fld_21699);
    bindAmount(u.fld_21700, t.fld_21700);
    bindAmount(u.fld_219A, t.fld_219A);
    bindAmount(u.fld_219, t.fld_219);
    bindAmount(u.fld_21999, t.fld_21999);
    bindAmount(u.fld_220, t.fld_220);
    bindAmount(u.fld_221, t.fld_221);
    bindAmount(u.fld_222, t.fld_222);
    bindAmount(u.fld_22215, t.fld_22215);
    bindAmount(u.fld_224, t.fld_224);
    bindWorksheetLine(u.fld_229, t.fld_229, 22900);
    bindAmount(u.fld_231, t.fld_231);
    bindText(u.fld_232_specify, t.fld_232_specify);
    bindWorksheetLine(u.fld_232, t.fld_232, 23200);
    bindAmount(u.fld_233, t.fld_233);
    bindShownAmount(u.fld_233_1, t.fld_233);
    bindAmount(u.fld_234, t.fld_234);
    bindAmount(u.fld_235, t.fld_235);
    bindAmount(u.fld_236, t.fld_236);
    bindAmount(u.fld_236_1, t.fld_236_1);
    bindSlipLine(u.fld_244, t.fld_244, "Please add T4 slip, line 24400 is from box 43 of T4 slip.");
    bindWorksheetLine(u.fld_249, t.fld_249, 24900);
    bindAmount(u.fld_250, t.fld_250);
    bindWorksheetLine(u.fld_251, t.fld_251, 25100);
    bindWorksheetLine(u.fld_252, t.fld_252, 25200);
    bindAmount(u.fld_253, t.fld_253);
    bindAmount(u.fld_25395, t.fld_25395);
    bindAmount(u.fld_254, t.fld_254);
    bindAmount(u.fld_255, t.fld_255);
    bindWorksheetLine(u.fld_256, t.fld_256, 25600);
    bindText(u.fld_256_specify, t.fld_256_specify);
    bindAmount(u.fld_257, t.fld_257);
    bindShownAmount(u.fld_257_1, t.fld_257);
    bindAmount(u.fld_260, t.fld_260);
}

template <class Ui>
void T1FormPage::bindFederalCredit(Ui& u, TaxData_T1New& t)
{
    DoubleLineEdit* const bracketCells[] = {u.fld_33_1, u.fld_33_2, u.fld_33_3, u.fld_33_4, u.fld_33_5,
                                            u.fld_35_1, u.fld_35_2, u.fld_35_3, u.fld_35_4, u.fld_35_5,
                                            u.fld_37_1, u.fld_37_2, u.fld_37_3, u.fld_37_4, u.fld_37_5,
                                            u.fld_39_1, u.fld_39_2, u.fld_39_3, u.fld_39_4, u.fld_39_5};
    CFloatField* const bracketFields[] = {&t.fld_33_1, &t.fld_33_2, &t.fld_33_3, &t.fld_33_4, &t.fld_33_5,
                                          &t.fld_35_1, &t.fld_35_2, &t.fld_35_3, &t.fld_35_4, &t.fld_35_5,
                                          &t.fld_37_1, &t.fld_37_2, &t.fld_37_3, &t.fld_37_4, &t.fld_37_5,
                                          &t.fld_39_1, &t.fld_39_2, &t.fld_39_3, &t.fld_39_4, &t.fld_39_5};
    for (int i = 0; i < 20; ++i)
        bindAmount(bracketCells[i], *bracketFields[i]);
    bindAmount(u.fld_300, t.fld_300);
    bindAmount(u.fld_301, t.fld_301);
    bindAmount(u.fld_303, t.fld_303);
    bindAmount(u.fld_30400, t.fld_30400);
    bindAmount(u.fld_30425, t.fld_30425);
    bindAmount(u.fld_30450, t.fld_30450);
    u.fld_30499->m_decimals = 0;  // a number of children
    bindAmount(u.fld_30499, t.fld_30499);
    bindCheck(u.fld_ws_30499_overwrite, t.fld_ws_30499_overwrite);
    bindAmount(u.fld_30500, t.fld_30500);
    bindAmount(u.fld_After_F30500, t.fld_After_F30500);
}

template <class Ui>
void T1FormPage::bindFederalTax(Ui& u, TaxData_T1New& t)
{
    bindAmount(u.fld_After_F30500_1, t.fld_After_F30500_1);
    bindAmount(u.fld_308, t.fld_308);
    bindAmount(u.fld_310, t.fld_310);
    bindAmount(u.fld_312, t.fld_312);
    bindAmount(u.fld_317, t.fld_317);
    bindCheck(u.fld_ws_b31220, t.fld_ws_b31220);
    bindAmount(u.fld_31220, t.fld_31220);
    bindCheck(u.fld_ws_b31240, t.fld_ws_b31240);
    bindAmount(u.fld_31240, t.fld_31240);
    bindAmount(u.fld_CAN_emp_amt, t.fld_CAN_emp_amt);
    bindAmount(u.fld_31270, t.fld_31270);
    bindAmount(u.fld_31285, t.fld_31285);
    bindAmount(u.fld_313, t.fld_313);
    bindAmount(u.fld_b4_31400, t.fld_b4_31400);
    bindShownAmount(u.fld_b4_31400_1, t.fld_b4_31400);
    bindAmount(u.fld_314, t.fld_314);
    bindAmount(u.fld_after_31400, t.fld_after_31400);
    bindCheck(u.fld_ws_31600_fld_ws316_claim, t.fld_ws_31600.fld_ws316_claim);
    bindAmount(u.fld_316, t.fld_316);
    bindAmount(u.fld_318, t.fld_318);
    bindAmount(u.fld_after_31800, t.fld_after_31800);
    bindAmount(u.fld_319, t.fld_319);
    bindAmount(u.fld_323, t.fld_323);
    bindAmount(u.fld_324, t.fld_324);
    bindAmount(u.fld_326, t.fld_326);
    bindAmount(u.fld_after_32600, t.fld_after_32600);
    bindAmount(u.fld_33099, t.fld_33099);
    bindAmount(u.fld_T1F23600, t.fld_T1F23600);
    bindAmount(u.fld_T1F23600_threshold, t.fld_T1F23600_threshold);
    bindAmount(u.fld_330_a, t.fld_330_a);
    bindAmount(u.fld_330_b, t.fld_330_b);
    bindAmount(u.fld_33199, t.fld_33199);
    bindAmount(u.fld_332, t.fld_332);
    bindShownAmount(u.fld_332_1, t.fld_332);
    bindAmount(u.fld_335, t.fld_335);
    bindAmount(u.fld_338, t.fld_338);
    bindAmount(u.fld_349, t.fld_349);
    bindAmount(u.fld_34990, t.fld_34990);
    bindAmount(u.fld_350, t.fld_350);
    bindAmount(u.fld_B4_F40424, t.fld_B4_F40424);
    bindAmount(u.fld_40424, t.fld_40424);
    bindAmount(u.fld_40400, t.fld_40400);
    bindAmount(u.fld_350Maybe, t.fld_350Maybe);
    bindAmount(u.fld_40425, t.fld_40425);
    bindAmount(u.fld_40427, t.fld_40427);
    bindAmount(u.fld_b4_429, t.fld_b4_429);
    bindShownAmount(u.fld_b4_429_1, t.fld_b4_429);
    bindAmount(u.fld_429, t.fld_429);
    bindAmount(u.fld_nonresi_surtax, t.fld_nonresi_surtax);
    bindAmount(u.fld_nonresi_surtax_after, t.fld_nonresi_surtax_after);
    bindAmount(u.fld_405, t.fld_405);
    bindAmount(u.fld_after_40500, t.fld_after_40500);
    bindAmount(u.fld_RecapITC, t.fld_RecapITC);
    bindAmount(u.fld_after_RecapITC, t.fld_after_RecapITC);
    bindAmount(u.fld_fed_loggingcredit, t.fld_fed_loggingcredit);
    bindAmount(u.fld_406, t.fld_406);
    bindAmount(u.fld_409, t.fld_409);
    bindAmount(u.fld_410, t.fld_410);
    bindAmount(u.fld_412, t.fld_412);
    bindAmount(u.fld_413, t.fld_413);
    bindAmount(u.fld_414, t.fld_414);
    bindAmount(u.fld_41600, t.fld_41600);
    bindShownAmount(u.fld_41600_1, t.fld_41600);
    bindAmount(u.fld_417, t.fld_417);
    bindAmount(u.fld_41500, t.fld_41500);
    bindAmount(u.fld_418, t.fld_418);
    bindAmount(u.fld_fedtax, t.fld_fedtax);
}

template <class Ui>
void T1FormPage::bindRefund(Ui& u, TaxData_T1New& t)
{
    bindWorksheetLine(u.fld_437, t.fld_437, 43700);
    bindAmount(u.fld_440, t.fld_440);
    bindAmount(u.fld_448, t.fld_448);
    bindAmount(u.fld_450, t.fld_450);
    bindAmount(u.fld_452, t.fld_452);
    bindAmount(u.fld_453, t.fld_453);
    bindAmount(u.fld_45350, t.fld_45350);
    bindAmount(u.fld_45355, t.fld_45355);
    bindAmount(u.fld_454, t.fld_454);
    bindSlipLine(u.fld_456, t.fld_456, "Line 45600 comes from box 38 of your T3 slips.");
    bindAmount(u.fld_457, t.fld_457);
    bindAmount(u.fld_468, t.fld_468);
    bindAmount(u.fld_47555, t.fld_47555);
    bindAmount(u.fld_47556, t.fld_47556);
    bindAmount(u.fld_476, t.fld_476);
    bindAmount(u.fld_479, t.fld_479);
    bindShownAmount(u.fld_482_1, t.fld_482);
    bindText(u.fld_profname, t.fld_profname);
    bindText(u.fld_EfilerID, t.fld_EfilerID);
    bindText(u.fld_profphone, t.fld_profphone);
    bindChoice(u.fld_490, t.fld_490);
    bindChoice(u.fld_FileStatus, t.fld_FileStatus);
    bindText(u.fld_ConfirmCode, t.fld_ConfirmCode);
    bindText(u.fld_FileDate, t.fld_FileDate);
}
