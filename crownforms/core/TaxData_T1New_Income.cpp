// Total, net and taxable income, total payable, the refundable medical expense supplement and
// the refund or balance owing; also the tidying of the identification data before each
// calculation.
#include "FirstNationTable.h"
#include "FormkitAddressText.h"
#include "FormkitMessages.h"
#include "TaxData_T1New.h"
#include <algorithm>

namespace {
constexpr int kYear = formkit::kTaxYear;
constexpr double kLine25000IncomeLimit = 93454.0;
constexpr double kMedicalSupplementMinimumIncome = 4390.0;

double floorAtZero(CFloatField& f)
{
    if (f.value < 0.0)
        f.value = 0.0;
    return f.value;
}

double limitTo(CFloatField& f, double maximum)
{
    if (f.value > maximum)
        f.value = maximum;
    return f.value;
}

bool present(double amount) { return amount >= formkit::kMinAmount; }
bool exceeds(double a, double b) { return a - b >= formkit::kMinAmount; }
double presentOrZero(double amount) { return present(amount) ? amount : 0.0; }
} // namespace

// ---------------------------------------------------------------------------------------------
// The line worksheets

int TaxData_T1New::CalculateLine101ByWorkSheet()
{
    // Beside T4 slips the typed amount moves the line from the slips' total and may be negative.
    if (m_dT4EmploymentIncome == 0.0)
        fld_101 = floorAtZero(fld_ws_101);
    else
        fld_101 = std::max(0.0, m_dT4EmploymentIncome + fld_ws_101.value);
    return 0;
}

int TaxData_T1New::CalculateLine104ByWorkSheet()
{
    fld_ws_10400.Calculate();
    fld_104 = fld_ws_10400.fld_ws_104_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine114ByWorkSheet()
{
    limitTo(fld_ws_5555, 12.0);
    limitTo(fld_ws_5540, 12.0);
    return 0;
}

int TaxData_T1New::CalculateLine115ByWorkSheet()
{
    fld_ws_11500.Calculate();
    fld_115 = fld_ws_11500.fld_ws_115_total.value;
    return 0;
}

// The benefit goes to line 11701 instead of 11700 when the user says so.
int TaxData_T1New::CalculateLine117ByWorkSheet()
{
    fld_ws_11700.Calculate();
    if (fld_185_apply.isChecked()) {
        fld_185 = fld_ws_11700.fld_ws_11700.value;
        fld_UUCB = 0.0;
    } else {
        fld_UUCB = fld_ws_11700.fld_ws_11700.value;
        fld_185 = 0.0;
    }
    return 0;
}

int TaxData_T1New::CalculateLine119ByWorkSheet()
{
    limitTo(fld_ws_ei_repay_rate, 100.0);
    return 0;
}

int TaxData_T1New::CalculateLine122ByWorkSheet()
{
    fld_ws_12200.Calculate();
    fld_122 = fld_ws_12200.fld_ws_12200.value;
    return 0;
}

int TaxData_T1New::CalculateLine129ByWorkSheet()
{
    // A bankrupt person's RRSP income of these two kinds belongs to the trustee's return.
    if (IsBankrupt()) {
        fld_ws_129.fld_ws_5508 = 0.0;
        fld_ws_129.fld_ws_5511 = 0.0;
    } else {
        floorAtZero(fld_ws_129.fld_ws_5508);
        floorAtZero(fld_ws_129.fld_ws_5511);
    }
    fld_ws_129.Calculate();
    fld_129 = fld_ws_129.fld_ws_12900.value;
    return 0;
}

int TaxData_T1New::CalculateLine130ByWorkSheet()
{
    fld_ws_13000.Calculate();
    fld_130 = fld_ws_13000.fld_ws_130_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine144ByWorkSheet()
{
    fld_ws_14400.Calculate();
    fld_144 = fld_ws_14400.fld_ws_144_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine145ByWorkSheet()
{
    fld_ws_14500.Calculate();
    fld_145 = fld_ws_14500.fld_ws_145_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine207ByWorkSheet()
{
    fld_ws_207.Calculate();
    fld_207 = fld_ws_207.fld_ws_207.value;
    return 0;
}

int TaxData_T1New::CalculateLine212ByWorkSheet()
{
    fld_ws_212.Calculate();
    fld_212 = fld_ws_212.fld_ws_212.value;
    return 0;
}

int TaxData_T1New::CalculateLine213ByWorkSheet()
{
    fld_ws_213.Calculate();
    fld_213 = fld_ws_213.fld_ws_213.value;
    return 0;
}

int TaxData_T1New::CalculateLine217ByWorkSheet()
{
    floorAtZero(fld_21699);
    fld_ws_217.fld_21698 = 0.0;
    fld_ws_217.fld_21699 = fld_21699.value;
    fld_ws_217.Calculate();
    fld_21700 = fld_ws_217.fld_21700.value;
    return 0;
}

int TaxData_T1New::CalculateLine229ByWorkSheet()
{
    fld_229 = fld_ws_229_fromslip.value + fld_ws_229_other.value;
    return 0;
}

int TaxData_T1New::CalculateLine232ByWorkSheet()
{
    fld_ws_23200.Calculate();
    fld_232 = fld_ws_23200.fld_ws_23200.value;
    return 0;
}

int TaxData_T1New::CalculateLine249ByWorkSheet()
{
    fld_ws_24900.Calculate();
    fld_249 = fld_ws_24900.fld_ws_249_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine251ByWorkSheet()
{
    fld_ws_25100.Calculate();
    fld_251 = fld_ws_25100.fld_ws_251.value;
    return 0;
}

int TaxData_T1New::CalculateLine252ByWorkSheet()
{
    fld_ws_25200.CalcResult(fld_Section31FarmLoss_LYA.value);
    fld_252 = fld_ws_25200.fld_ws_25200.value;
    return 0;
}

int TaxData_T1New::CalculateLine256ByWorkSheet()
{
    fld_ws_25600.Calculate();
    fld_256 = fld_ws_25600.fld_ws256_total.value;
    return 0;
}

int TaxData_T1New::CalculateLine437ByWorkSheet()
{
    fld_ws_43700.Calculate();
    fld_437 = std::max(0.0, fld_ws_43700.fld_ws437.value);
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Total income

int TaxData_T1New::CalculateTotalIncome(bool warnForeignPostCode)
{
    // 1. A foreign postal code outside the United States belongs in the street line.
    if (fld_bUseForeignAddr.isChecked()) {
        if (fld_CountryCode3.value.CompareNoCase("USA") != 0 && !fld_PostCode.IsEmptyIfRemoveBlank()) {
            if (warnForeignPostCode)
                gMsgWarning(kForeignPostCodeText, kForeignPostCodeTitle);
            fld_PostCode.value.Empty();
        }
    } else {
        fld_USAStateCode2.value.Empty();
        fld_CountryCode3 = "CAN";
    }

    // 2. Yukon: the First Nation chosen, row 0 (none) for anything outside the table.
    if (getMainTaxProvince() == PROV_YT) {
        int row = fld_iFirstNation;
        if (row < 0 || row >= g_FirstNationTotal)
            row = 0;
        fld_iFirstNation = row;
        fld_FirstNationID = g_FirstNationInfo[row].id;
        fld_FirstNationName = g_FirstNationInfo[row].name;
        m_dFirstNationFactor = g_FirstNationInfo[row].value;
    }

    // 3. The date of a marital change is a day of the tax year.
    if (fld_m_bMarritalChange.isChecked()) {
        if (fld_ws_maritalchg_date.IsValid()) {
            const int month = fld_ws_maritalchg_date.getMonth();
            int day = fld_ws_maritalchg_date.getDay();
            if (!QDate::isValid(kYear, month, day))  // February 29
                day = QDate(kYear, month, 1).daysInMonth();
            fld_ws_maritalchg_date = QDate(kYear, month, day);
        }
    } else {
        fld_ws_maritalchg_date.Clear();
    }

    // 4. The e-mail address counts only with the consent.
    if (fld_ws_TPEmail.fld_bAgreeTPEmail.isChecked())
        fld_TPEmail = fld_ws_TPEmail.fld_TPEmail1.value;
    else
        fld_TPEmail.value.Empty();

    // 5. No spouse at the end of the year: no spouse questions.
    const int status = fld_nMaritalStatus;
    if ((status == 5 || (status >= 2 && !fld_m_bMarritalChange.isChecked())) && !fld_m_bSepLess90Days.isChecked()) {
        fld_bSpouseSelfEmp = false;
        fld_bSpouseNonResident = false;
    }

    // 6. Address text. The care-of line keeps its text; only a typed "c/o" goes, since the
    // address builders and the filing records add their own.
    fld_AddrCareOf = removeCOInAddr(fld_AddrCareOf.value);
    fld_Addr = removeCOInAddr(fld_Addr.value);
    GetFullAddressWithoutPostcode(11, fld_AddrForPrint.value);

    // 7. Jurisdiction and home province.
    fld_iTaxProv = getMainTaxProvince();
    if (fld_iHomeAddrSameAsMailAddr == 0 && !fld_bUseForeignAddr.isChecked())
        fld_iProvOtherThanMailAddr = fld_iProvResidence.value;
    if (HasSpouse())
        fld_m_bSepLess90Days = false;

    // 8. The spouse's income. The bankruptcy answers are the user's and stay.
    fld_ws_spouseinc.Calculate();
    fld_SpouseF236 = fld_ws_spouseinc.fld_SpouseIncomeLine236.value;

    // 9. Residency answers that do not apply to the status.
    if (fld_177 == 0 || fld_177 == 1) {
        fld_ws_DM_ForQC = false;
        fld_ws_DM_FilingQRO = -1;
    } else {
        fld_ws_NR_Section116 = false;
        if (!fld_ws_DM_ForQC.isChecked())
            fld_ws_DM_FilingQRO = -1;
    }
    if (!isDonorInfoNeeded())
        fld_nOrganDonor = -1;

    // 10. Worksheets and limits.
    CalculateLine144ByWorkSheet();
    CalculateLine145ByWorkSheet();
    fld_147 = fld_144.value + fld_145.value + fld_146.value;
    CalculateLine101ByWorkSheet();
    CalculateLine104ByWorkSheet();
    CalculateLine114ByWorkSheet();
    CalculateLine115ByWorkSheet();
    CalculateLine117ByWorkSheet();
    CalculateLine119ByWorkSheet();
    CalculateLine122ByWorkSheet();
    CalculateLine129ByWorkSheet();
    CalculateLine130ByWorkSheet();
    floorAtZero(fld_12800);
    floorAtZero(fld_12799);
    limitTo(fld_12800, fld_12799.value);

    // 11. and 12. The income lines.
    fld_after_13010 = fld_101.value + fld_104.value + fld_113.value + fld_114.value + fld_115.value
                      + fld_PensionSplitInc.value + fld_UUCB.value + fld_119.value + fld_12000.value + fld_121.value
                      + fld_122.value + fld_125.value + fld_126.value + fld_127.value + fld_12800.value + fld_129.value
                      + fld_12905.value + fld_12906.value + fld_130.value + fld_13010.value;
    fld_net_selfinc = fld_135.value + fld_137.value + fld_139.value + fld_141.value + fld_143.value;
    fld_after_selfinc = fld_after_13010.value + fld_net_selfinc.value;
    fld_150 = fld_after_selfinc.value + fld_147.value;
    fld_150_1 = fld_150.value;

    // 13. Income that the pension amount may not count on.
    DataWST1F11500& ws115 = fld_ws_11500;
    fld_ws_25600.fld_ws256_15percentUSSecurity =
        (ws115.fld_ussec_50percent.isChecked() ? 0.5 : 0.15) * ws115.fld_ws_ussec.value;
    m_dSpecialIncomeTotal = fld_ws_25600.fld_ws256_15percentUSSecurity.value + ws115.fld_ws_115_IRA.value
                            + fld_ws_129.fld_ws_129_otherslip.value + fld_ws_129.fld_ws_129_fromT2205.value
                            + fld_ws_129.fld_ws_129_other.value + m_dSpouseDeathRRSPIncome + m_dSplitPensionReceived;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Net income

int TaxData_T1New::CalculateNetIncomeBeforeF21700()
{
    CalculateLine207ByWorkSheet();
    CalculateLine212ByWorkSheet();
    return 0;
}

namespace {
// Lines 20700 to 23200 that make up line 23300, line 21400 aside.
double deductionsWithoutChildCare(const TaxData_T1New& t)
{
    return t.fld_207.value + t.fld_208.value + t.fld_20805.value + t.fld_PensionSplitDeduction.value + t.fld_212.value
           + t.fld_213.value + t.fld_215.value + t.fld_21700.value + t.fld_219.value + t.fld_220.value
           + t.fld_221.value + t.fld_222.value + t.fld_22215.value + t.fld_22230.value + t.fld_224.value
           + t.fld_229.value + t.fld_231.value + t.fld_232.value;
}
} // namespace

// The first net income, before the child care deduction is known: the deduction forms need it.
int TaxData_T1New::CalculateNetIncomeBeforeCCT()
{
    CalculateLine217ByWorkSheet();
    CalculateLine229ByWorkSheet();
    floorAtZero(fld_219);
    floorAtZero(fld_220);
    limitTo(fld_220, fld_21999.value);
    CalculateLine232ByWorkSheet();
    fld_233 = deductionsWithoutChildCare(*this);
    fld_234 = fld_150.value - fld_233.value;
    fld_236 = fld_234.value;
    return 0;
}

int TaxData_T1New::CalculateNetIncomeBeforeF23500()
{
    fld_233 = deductionsWithoutChildCare(*this) + fld_214.value;
    fld_234 = fld_150.value - fld_233.value;
    return 0;
}

int TaxData_T1New::CalculateNetIncomeAfterCCT()
{
    fld_236 = fld_234.value - fld_235.value;
    m_dNetIncome = fld_236.value;
    fld_236_1 = fld_236.value;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Taxable income

int TaxData_T1New::CalculateTaxableIncome()
{
    CalculateLine249ByWorkSheet();
    CalculateLine251ByWorkSheet();
    CalculateLine252ByWorkSheet();
    CalculateLine256ByWorkSheet();

    // Other payments deduction: in full below the income limit, as entered above it.
    if (!present(fld_146.value)) {
        fld_250 = fld_147.value;
    } else {
        const double x = fld_234.value - fld_UUCB.value - fld_125.value + fld_213.value
                         + fld_ws_23200.fld_ws232_RDSP_repayment.value;
        if (!exceeds(x, kLine25000IncomeLimit))
            fld_250 = fld_147.value;
        else
            limitTo(fld_250, fld_147.value);
    }
    floorAtZero(fld_250);

    // Net capital losses of other years: only against this year's taxable capital gains, except
    // in the year of death; never more than the balance carried forward.
    if (!IsDeceased())
        limitTo(fld_253, fld_127.value);
    floorAtZero(fld_253);
    if (present(fld_NetCapitalLoss_LYA.value))
        limitTo(fld_253, fld_NetCapitalLoss_LYA.value);

    fld_257 = fld_244.value + fld_249.value + fld_250.value + fld_251.value + fld_252.value + fld_253.value
              + fld_25395.value + fld_254.value + fld_255.value + fld_256.value;
    fld_260 = std::max(0.0, fld_236.value - fld_257.value);
    m_dTaxableIncomeRaw = m_dNetIncome - fld_257.value;
    adjustSomeLossCarryforwardAmounts();
    return 0;
}

// Raises the loss claims once taxable income is known, so that the next pass uses the balances.
int TaxData_T1New::adjustSomeLossCarryforwardAmounts()
{
    if (!present(fld_260.value))
        return 0;
    CFloatField& farmClaim = fld_ws_25200.fld_ws_5496;
    if (exceeds(fld_Section31FarmLoss_LYA.value, farmClaim.value)) {
        farmClaim = farmClaim.value + std::min(fld_Section31FarmLoss_LYA.value - farmClaim.value, fld_260.value);
        limitTo(farmClaim, fld_141.value);
        floorAtZero(farmClaim);
    }
    if (!present(fld_260.value))
        return 0;
    if (exceeds(fld_NetCapitalLoss_LYA.value, fld_253.value)) {
        fld_253 = fld_253.value + std::min(fld_NetCapitalLoss_LYA.value - fld_253.value, fld_260.value);
        limitTo(fld_253, fld_127.value);
        floorAtZero(fld_253);
    }
    return 0;
}

double TaxData_T1New::CalculateDefaultForSchAAmtB4F16900() const
{
    return fld_249.value + fld_250.value + fld_251.value + fld_252.value + fld_253.value + fld_25395.value
           + fld_254.value + fld_255.value + fld_256.value;
}

bool TaxData_T1New::CalculateLine250IfEqLine14700() const
{
    if (!present(fld_146.value))
        return true;
    const double x = fld_234.value - fld_UUCB.value - fld_125.value + fld_213.value
                     + fld_ws_23200.fld_ws232_RDSP_repayment.value;
    return !exceeds(x, kLine25000IncomeLimit);
}

// ---------------------------------------------------------------------------------------------
// Total payable and the medical expense supplement

int TaxData_T1New::CalculateBeforeLine437()
{
    fld_422 = fld_235.value;
    fld_435 = fld_420.value + fld_421.value + fld_42120.value + fld_422.value + fld_428.value;
    if (getMainTaxProvince() == PROV_YT)
        fld_435 = fld_435.value + fld_432.value;
    floorAtZero(fld_435);
    fld_435_1 = fld_435.value;
    CalculateLine452ByWorkSheet();
    return 0;
}

int TaxData_T1New::CalculateLine452ByWorkSheet()
{
    // 1. Working income.
    double working = presentOrZero(fld_135.value) + presentOrZero(fld_137.value) + presentOrZero(fld_139.value)
                     + presentOrZero(fld_141.value) + presentOrZero(fld_143.value);
    working += presentOrZero(fld_101.value + fld_104.value - fld_ws_10400.fld_ws_104_fromslip_wagelossrep.value
                             - fld_207.value - fld_212.value - fld_229.value - fld_231.value);

    // 2. and 3. Family net income and the family amounts.
    DataWST1F45200& ws = fld_ws45200;
    ws.fld_ws452_1 = std::max(0.0, m_dAdjNetIncome - m_dForeclosureGains);
    if (HasSpouse() && !IsDeceased())
        ws.fld_ws452_2 = std::max(0.0, m_dSpouseAdjNetIncome - fld_ws_spouseinc.fld_5230.value);
    else
        ws.fld_ws452_2 = 0.0;
    ws.fld_ws452_UCCB_total = fld_UUCB.value + fld_SpouseUUCB.value;
    ws.fld_ws452_RDSP_income = fld_125.value + fld_spouse_RDSP_income.value;
    ws.fld_UCCBRepayment = fld_213.value + fld_SpouseUCCBRepayment.value;
    ws.fld_RDSPRepayment = fld_ws_23200.fld_ws232_RDSP_repayment.value + fld_spouse_RDSP_repayment.value;

    // 4. The supplement.
    const bool eligible = working >= kMedicalSupplementMinimumIncome && !IsBankrupt() && GetAge() > 17;
    ws.fld_F33200 = eligible ? fld_332.value : 0.0;
    ws.fld_F21500 = eligible ? fld_215.value : 0.0;
    ws.Calculate();
    fld_452 = eligible ? std::max(0.0, ws.fld_F45200.value) : 0.0;

    // 5. Not for a bankrupt person, an immigrant or an emigrant.
    if (IsBankrupt() || IsImmigrant() || IsEmmigrant())
        fld_452 = 0.0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Refund or balance owing

int TaxData_T1New::CalculateBalance()
{
    const int j = getMainTaxProvince();

    CalculateLine437ByWorkSheet();
    limitTo(fld_468, 1000.0);
    fld_469 = 0.25 * fld_468.value;
    floorAtZero(fld_476);

    if (j > PROV_YT || j == PROV_QC) {
        if (j == PROV_QC)
            floorAtZero(fld_438);
        fld_After438 = std::max(0.0, fld_437.value - fld_438.value);
        fld_451 = std::max(0.0, fld_450.value - fld_450_after.value);
        fld_479 = 0.0;
        fld_482 = fld_After438.value + fld_440.value + fld_448.value + fld_451.value + fld_452.value + fld_453.value
                  + fld_45355.value + fld_454.value + fld_456.value + fld_457.value + fld_469.value + fld_476.value;
        if (j == PROV_QC)
            fld_482 = fld_482.value + fld_45350.value;
    } else {
        fld_438 = 0.0;
        fld_After438 = 0.0;
        fld_451 = 0.0;
        if (j != PROV_YT)
            fld_441 = 0.0;
        fld_482 = fld_437.value + fld_440.value + fld_441.value + fld_448.value + fld_450.value + fld_452.value
                  + fld_453.value + fld_45350.value + fld_45355.value + fld_454.value + fld_456.value + fld_457.value
                  + fld_469.value + fld_47555.value + fld_47556.value + fld_476.value + fld_479.value;
    }

    fld_483 = fld_435.value - fld_482.value;
    if (fld_483.value <= -formkit::kMinAmount) {
        const double refund = -fld_483.value;
        fld_484 = refund;
        fld_485 = 0.0;
        if (j == PROV_ON) {
            limitTo(fld_465, refund);
            fld_466 = refund - fld_465.value;
        } else {
            fld_465 = 0.0;
            fld_466 = 0.0;
        }
    } else {
        fld_485 = fld_483.value;
        fld_484 = 0.0;
        fld_465 = 0.0;
        fld_466 = 0.0;
    }
    return 0;
}
