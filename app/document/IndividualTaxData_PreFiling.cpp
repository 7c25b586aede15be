// The warnings of one person before filing: each a yes/no question, and the first No stops the
// filing. Nothing in the return changes.
#include "DependantInfoStruct.h"
#include "FormFieldsByName.h"
#include "FormkitMessages.h"
#include "IndividualTaxData.h"
#include "SlipTotals.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1New.h"
#include "TaxData_T936New.h"
#include "TaxFormEntry.h"
#include "ValidationModes.h"
#include <QString>
#include <cmath>
#include <set>

namespace {

constexpr double kTolerance = 0.009;

bool isZero(double a) { return std::fabs(a) < kTolerance; }
bool present(double a) { return !isZero(a); }

const char* const kWarningTitle = "Brindlewharf Warning Message";

// Addresses of the tax authority's pages the warnings link to.
const char* const kDirectDepositUrl =
    "https://www.canada.ca/en/revenue-agency/services/about-canada-revenue-agency-cra/direct-deposit.html";
const char* const kDirectDepositLinkText = "Direct deposit enrolment form";
const char* const kSignInUrl = "https://www.canada.ca/en/revenue-agency/services/e-services/cra-login-services.html";
const char* const kSignInLinkText = "Register for the CRA My Account";
const char* const kT1135Url = "https://www.canada.ca/en/revenue-agency/services/forms-publications/forms/t1135.html";

bool warn(const QString& text) { return gMsgQuestion(CString(text), CString(kWarningTitle)); }

// A warning of several parts: a heading, the main text, a further text and a closing line
// that may be a link. Parts left empty are left out.
struct ComposedWarning {
    QString heading;
    QString main;
    QString further;
    QString closing;
    QString closingUrl;

    bool ask() const
    {
        QStringList parts;
        if (!heading.isEmpty() && heading != QLatin1String(kWarningTitle))
            parts << QStringLiteral("<b>%1</b>").arg(heading.toHtmlEscaped());
        for (const QString& p : {main, further})
            if (!p.isEmpty())
                parts << p.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
        if (!closing.isEmpty())
            parts << (closingUrl.isEmpty()
                          ? closing.toHtmlEscaped()
                          : QStringLiteral("<a href=\"%1\">%2</a>").arg(closingUrl, closing.toHtmlEscaped()));
        return warn(parts.join(QLatin1String("<br><br>")));
    }
};

enum FormId : int {
    kSch2 = 3,
    kSch5 = 6,
    kSch7 = 7,
    kT691 = 31,
    kT936 = 32,
    kCPT20 = 57,
    kSch6 = 119,
    kSch12Multigenerational = 133,
    kSch15 = 205,
    kT1248SchD = 207
};
enum SlipKind : int { kSlipT4AP = 3, kSlipT4AOAS = 6 };

} // namespace

bool IndividualTaxData::IsAgeForFhsa() const
{
    const TaxData_T1New* t1 = GetT1();
    return t1 && unsigned(t1->GetAge() - 18) < 54u;
}

bool IndividualTaxData::CheckBeforeFiling(int mode)
{
    SlipTotals totals;
    std::set<int> required;
    TotalSlipsIfAny(totals, required, false);

    for (const TaxFormEntry* e : slips()) {
        std::list<CString> messages;
        if (e->pForm)
            e->pForm->Warning(messages);
        for (const CString& m : messages)
            if (!warn(m))
                return false;
    }

    TaxData_T1New* t1 = GetT1();
    if (!t1)
        return false;
    const TaxData_T1New& r = *t1;
    const bool preparer = ValidationModes::has(mode, ValidationModes::kEfile);

    if (r.fld_m_iSameNameAddrAsLastYear != 0) {
        ComposedWarning w;
        w.main = QStringLiteral("According to the answer to question 4 on page 1 of T1, tax payer's name, address, "
                                "phone number or direct deposit information have changed.");
        w.further = ValidationModes::has(mode, ValidationModes::kNetfile)
                        ? QStringLiteral("You cannot change your name or direct deposit information using NETFILE. Your "
                                         "name or direct deposit information will not be transmitted with your return. "
                                         "Please visit the CRA Web site or contact CRA by phone at 1-800-959-8281 "
                                         "prior to using NETFILE.\n\nYou cannot change your address or phone number "
                                         "using NETFILE. Your address will not be transmitted with your return. To "
                                         "change your address and phone number, please visit the CRA Web site or "
                                         "contact CRA by phone at 1-800-714-7257 prior to using NETFILE.")
                        : QStringLiteral("Please make sure that tax payer's new address, and/or direct deposit "
                                         "information are updated in form T183 and T1DD.");
        if (!w.ask())
            return false;
    }
    if (preparer) {
        ComposedWarning w;
        w.heading = QLatin1String(kWarningTitle);
        w.main = QStringLiteral("Taxpayers will be able to register for Direct Deposit through the following methods:");
        w.further = QStringLiteral(
            "My Account online, through a Canadian bank or credit union, or by completing and mailing a Direct "
            "Deposit enrolment form(paper) available at the following link. If the Direct Deposit enrolment form is "
            "printed from the link provided, the form must be signed, and a void cheque must be attached.");
        w.closing = QLatin1String(kDirectDepositLinkText);
        w.closingUrl = QLatin1String(kDirectDepositUrl);
        if (!w.ask())
            return false;
    } else if (r.fld_nac.IsEmptyIfRemoveBlank()) {
        ComposedWarning w;
        w.heading = QStringLiteral("NetFile Access Code");
        w.main = QStringLiteral("Your unique Access code can be found on your Notice of Assessment (NOA) for a "
                                "previous tax year. This eight-character Access code is made up of numbers and "
                                "letters.");
        w.further = QStringLiteral("Are you sure you want to file your tax return without entering your Access code? "
                                   "If you do not enter your Access code, you will not be able to use information "
                                   "from your 2025 tax return when confirming your identity with the CRA.");
        w.closing = QStringLiteral("You can enter NetFile Access Code on page 1 of T1, under tax payer's name.");
        if (!w.ask())
            return false;
    }
    if (r.fld_nForeignProperty == 0) {
        ComposedWarning w;
        w.heading = QLatin1String(kWarningTitle);
        w.main = QStringLiteral("You answered 'Yes' to the question 'Did you own or hold specified foreign property "
                                "where the total cost amount of all such property, at any time in the year, was more "
                                "than CAN$100,000?' Therefore, you are required to file form T1135, Foreign Income "
                                "Verification Statement, if you have not already done so.");
        w.further = QStringLiteral("There are substantial penalties for not completing and filing Form T1135 by the due "
                                   "date. If you have provided incomplete information, omitted information, or have "
                                   "not filed form T1135 in prior years, the Canada Revenue Agency (CRA) encourages "
                                   "you to come forward and correct your tax affairs through the Voluntary "
                                   "Disclosures Program (VDP).");
        w.closing = QStringLiteral("For more information, see Form T1135.");
        w.closingUrl = QLatin1String(kT1135Url);
        if (!w.ask())
            return false;
    }
    if (r.fld_TPEmail.value.GetLength() > 1) {
        ComposedWarning w;
        w.heading = QLatin1String(kWarningTitle);
        w.main = preparer
                     ? QStringLiteral("By providing your client's email address, they will stop receiving paper mail "
                                      "from the CRA and will instead receive an email notification when mail is "
                                      "available in My Account. You will need to advise your client to register for a "
                                      "CRA account to access My Account to view their Notice of Assessment or "
                                      "Reassessment, and any other CRA mail that is available online.")
                     : QStringLiteral("By providing your email address, you will stop receiving paper mail from the "
                                      "CRA and will instead receive an email notification when mail is available in "
                                      "My Account. You will need to register for My Account to access your Notice of "
                                      "Assessment or Reassessment, and any other CRA mail that is available online.");
        w.closing = QLatin1String(kSignInLinkText);
        w.closingUrl = QLatin1String(kSignInUrl);
        if (!w.ask())
            return false;
    }

    auto hasSlip = [this](int kind) {
        for (const TaxFormEntry* e : slips())
            if (e->nType == kind)
                return true;
        return false;
    };
    const DependantInfoStruct* deps = GetDepInfo();
    const int age = r.GetAge();

    if (HasForm(kT1248SchD)
        && !warn(QStringLiteral("Please make sure to select the correct Residency Type for the tax payer in form "
                                "T1248 Schedule D.")))
        return false;
    if (r.IsAgeNotUnder65() && isZero(r.fld_113)
        && !warn(QStringLiteral("Please confirm that you did not receive the old age security (OAS) pension.")))
        return false;
    if (deps && deps->GetDepNumberBetweenAges(0, 6) > 0) {
        if (isZero(r.fld_SpouseUUCB) && isZero(r.fld_UUCB) && isZero(r.fld_185)
            && !warn(QStringLiteral("Press 'OK' button to confirm you and your spouse (if applicable), didn't receive "
                                    "Universal Child Care Benefit (UCCB) in the tax year.")))
            return false;
        if (isZero(r.fld_SpouseUCCBRepayment) && isZero(r.fld_213)
            && !warn(QStringLiteral("Press 'OK' button to confirm you and your spouse(if applicable), didn't have any "
                                    "repayment for Universal Child Care Benefit (UCCB) in the tax year.")))
            return false;
    }
    if ((r.fld_122 <= -kTolerance || r.fld_126 <= -kTolerance) && isZero(r.m_dLPLossCarryForward)
        && !warn(QStringLiteral("You reported an amount at field 12200/12600 in T1. If you have any limited "
                                "partnership loss carry forward amount as supporting field 5354, please enter it in "
                                "box 31 of T5013 slip; or supporting fields in form T776 or form T5013.")))
        return false;
    const double farmLoss = r.m_dActualFarmingLoss;
    const bool restrictedClaimed = r.fld_ws141_farmincome_section31.isChecked();
    if (-2500.0 - farmLoss >= kTolerance && !restrictedClaimed
        && !warn(QStringLiteral("Please confirm you don't want to claim restricted farm loss (section 31) on page 2 "
                                "of form T1.")))
        return false;
    if (restrictedClaimed && isZero(r.fld_141 - farmLoss)
        && !warn(QStringLiteral("You made a claim of restricted farm loss (section 31) on page 2 of form T1. However "
                                "it doesn't make difference if you don't claim it.")))
        return false;
    if (isZero(r.fld_150) && !warn(QStringLiteral("Please confirm that you reported no income in tax return.")))
        return false;
    if (HasSpouse()) {
        if (isZero(r.fld_ws_spouseinc.fld_SpouseIncomeLine236)) {
            if (!warn(QStringLiteral("Please confirm that there is no income reported from your spouse or common-law "
                                     "partner. Spouse net-income should be entered on page 1 of form T1.")))
                return false;
        } else if (isZero(r.fld_ws_spouseinc.fld_SpouseIncomeLine260)
                   && !warn(QStringLiteral("Please confirm spouse's taxable income is zero. Click spouse's income "
                                           "field on page 1 of T1, there are both spouse's net income and taxable "
                                           "income fields.")))
            return false;
    }
    if (r.HasSpouse()) {
        auto* sch5 = qobject_cast<TaxData_Sch5*>(GetTaxForm(kSch5, 0, false));
        if ((!sch5 || (!sch5->fld_ws_303_apply.isChecked() && sch5->fld_idxDep == 0))
            && !warn(QStringLiteral("You have a spouse, however not claiming spouse amount at field 30300, maybe you "
                                    "choose to claim the \nequivalent-to-spouse amount at field 30400, or your spouse "
                                    "already claimed this amount for you.")))
            return false;
    }
    if (present(r.fld_207) && isZero(r.fld_206)
        && !warn(QStringLiteral("Please confirm you have claimed RPP deduction at field 20700 of T1, however there is "
                                "no pension adjustment amount at field 206. It comes from box 52 of T4 slip.")))
        return false;
    if (present(r.fld_PensionSplitDeduction) && (hasSlip(kSlipT4AP) || hasSlip(kSlipT4AOAS))
        && !warn(QStringLiteral("Please confirm Old Age Security Pension from T4A(OAS) slip and CPP/QPP benefits from "
                                "T4A(P) slip are not included for pension split purpose, e.g. in field 11500, 12900 of "
                                "T1 and Field 68020 of T1032.")))
        return false;
    if (auto* t936 = qobject_cast<TaxData_T936New*>(GetTaxForm(kT936, 0, false)))
        if (present(t936->fld_AccumNetCapLoss) && isZero(r.fld_253)
            && !warn(QStringLiteral("You might be able to claim capital loss at line 25300 on page 3 of T1, since you "
                                    "have accumulated capital loss in form T936, and you have capital gain in this "
                                    "year.")))
            return false;
    if (!warn(QStringLiteral("If you or your spouse receive an RC210 slip with an amount in Box 10, the person, who is "
                             "claiming the basic CWB, must report the spouse's Box 10 amount in Schedule 6. if neither "
                             "spouse is claiming the basic CWB, they can choose who reports the amounts of Box 10 of "
                             "RC210 slip.")))
        return false;
    if (!HasForm(kSch2) && r.HasSpouse()
        && !warn(QStringLiteral("You don't have Schedule 2 Amounts Transferred From Your Spouse in tax return. You "
                                "might want to include it to optimize your tax return result.")))
        return false;
    if (HasForm(kSch12Multigenerational) && age < 18 && HasSpouse() && r.GetSpouseAge() <= 64
        && !warn(QStringLiteral("Please confirm that spouse is eligible for disability amount, so that Schedule 12 "
                                "multigenerational home renovation tax credit can be claimed.")))
        return false;
    {
        auto* sch15 = qobject_cast<TaxData_Sch15*>(GetTaxForm(kSch15, 0, false));
        const bool firstFhsaTicked = sch15 && sch15->fld_68930.isChecked();
        if (!firstFhsaTicked && IsAgeForFhsa()
            && !warn(QStringLiteral("If the taxpayer opened their first FHSA in %1; or became a successor holder in "
                                    "the %1 tax year and did not open another FHSA of their own in %1 or a prior "
                                    "year, please tick the box at field 68930 of Schedule 15.")
                         .arg(formkit::kTaxYear)))
            return false;
    }
    for (const TaxFormEntry* e : forms()) {
        std::list<CString> messages;
        if (e->pForm)
            e->pForm->Warning(messages);
        for (const CString& m : messages)
            if (!warn(m))
                return false;
    }
    if (!HasForm(kSch6) && MayClaimWorkersBenefit()
        && !warn(QStringLiteral("According to your work income, you may qualify CWB (Canada Workers Benefit) by adding "
                                "schedule 6 into return; otherwise confirm schedule 6 is not needed.")))
        return false;
    if (const CTaxData_Form* sch7 = GetTaxForm(kSch7, 0, false)) {
        using FormFieldsByName::number;
        if (isZero(number(sch7, "fld_246")) && isZero(number(sch7, "fld_262")) && isZero(r.fld_ws_129.fld_ws_5508)
            && isZero(r.fld_ws_129.fld_ws_5511) && isZero(r.fld_RRSP_HBPRepay_LYA) && isZero(r.fld_RRSP_LLPRepay_LYA)
            && !warn(QStringLiteral("Please confirm that there is no requirement for HBP or LLP repayment. If you "
                                    "withdrew RRSP for HBP or LLP in prior year, you need to check and verify.")))
            return false;
    }
    if (!HasForm(kT691)
        && (present(r.fld_ws_6782) || present(r.fld_ws_6783) || present(r.fld_ws_6784) || present(r.fld_ws_6786))
        && !warn(QStringLiteral("Alternative minimum tax may apply since supporting field 67820, 67830, 67840 and "
                                "67860 are being claimed in the tax return. Please add form T691 to calculate minimum "
                                "tax.")))
        return false;
    if (!m_TaxMgr.AnyMsgBeforeNetfile(t1, qobject_cast<TaxData_Sch11*>(GetTaxForm(11, 0, false))))
        return false;
    if (const auto* cpt20 = qobject_cast<const TaxData_CPT20_New*>(GetTaxForm(kCPT20, 0, false))) {
        if (!cpt20->hadElectedIncomeToPayCPP()
            && !warn(QStringLiteral("Please remove form CPT20 if you don't elect any income to make CPP contribution at "
                                    "line 16 or 17 of the form.")))
            return false;
    }

    QStringList last;
    if (present(totals.Get("T4.85")))
        last << QStringLiteral("Please confirm that medical expense is claimed for box 85 of T4 slip.");
    if (present(totals.Get("T4A.135")))
        last << QStringLiteral("Please confirm that medical expense is claimed for box 135 of T4A slip.");
    if (totals.m_nT1204Count > 0)
        last << QStringLiteral("Can you confirm that T2125 is completed properly to report government contract income "
                               "from T1204 tax slip?");
    for (const QString& text : last)
        if (!warn(text))
            return false;
    return true;
}
