// The HTML report of a delivered record: everything delivered for the taxpayer, for the
// rich-text views of the stored tax data. Delivered texts are escaped; the markup is ours.
#include "FormkitHtmlReport.h"
#include "TDDTaxDataOnePerson.h"

namespace {

// The GST/HST filing page named in the refunds-held notice.
const char kGstHstFilingPage[] = "https://www.canada.ca/en/revenue-agency/services/e-services/digital-services-businesses/gst-hst-netfile.html";

void line(CString& report, const char* label, const std::string& value, const char* omit = "")
{
    toHtmlOneLineItem(report, CString(value), CString(label), CString(omit));
}

CString esc(const std::string& text) { return htmlEscaped(CString(text)); }

void writeCarryOver(CString& report, const std::vector<std::unique_ptr<CarryOverEntry>>& list, const char* heading,
                    const char* open, const char* close, std::initializer_list<const char*> labels)
{
    if (list.empty())
        return;
    toHtmlNewLine(report);
    report += CString::asprintf(heading, int(list.size()));
    report += open;
    for (const auto& entry : list) {
        size_t i = 0;
        for (const char* label : labels) {
            if (i < entry->texts.size())
                line(report, label, entry->texts[i]);
            ++i;
        }
        toHtmlNewLine(report);
    }
    report += close;
}

void writePlan(CString& report, const char* prefix, const std::string& updateDate,
               std::initializer_list<std::pair<const char*, std::pair<const std::string*, const char*>>> lines,
               const YearAmount* required, int count)
{
    const bool framed = !updateDate.empty();
    if (framed)
        toHtmlNewLine(report);
    for (const auto& l : lines)
        line(report, l.first, *l.second.first, l.second.second);
    const std::string label = std::string(prefix) + " Required Repayment";
    for (int i = 0; i < count; ++i) {
        const QString value = QStringLiteral("tax year: %1, required amount: %2")
                                  .arg(QString::fromStdString(required[i].year), QString::fromStdString(required[i].amount));
        toHtmlOneLineItem(report, CString(value), CString(label), CString());
    }
    if (framed)
        toHtmlNewLine(report);
}

} // namespace

int TDDTaxDataOnePerson::BuildHtmlReport(CString& report, const CString& sin, const CString& updateTime) const
{
    report = "<body>\n";
    report += "<h3>SIN: " + htmlEscaped(sin) + ", update time: " + htmlEscaped(updateTime) + "</h3>";
    toHtmlNewLine(report);
    report += "<h3>Summary</h3>";

    line(report, "Client may be able to claim disability tax credit", summaryDisabilityCode);
    line(report, "Instalment", instalmentAmount, "0.0");
    line(report, "Access Code", accessCode);
    line(report, "Canada Training Credit Limit", trainingCreditLimit);
    line(report, "EI Election on self-employment", eiSelfEmploymentElection);

    if (unfiledYearCount > 0) {
        toHtmlNewLine(report);
        report += "<font>Unfiled Return(s) for the Following Tax Year(s):</font><br>\n";
        report += "<font>";
        for (int i = 0; i < unfiledYearCount; ++i)
            report += esc(unfiledYears[size_t(i)]) + " ";
        report += "</font>";
        toHtmlNewLine(report);
    }

    if (rrspHistoryCount > 0) {
        toHtmlNewLine(report);
        report += "<h4>RRSP History, RRSP Limit, HBP/LLP:</h4>\n";
        for (int i = 0; i < rrspHistoryCount; ++i) {
            const RRSPContributionRecord& r = rrspHistory[size_t(i)];
            if (IsRRSPRecordEmpty(r))
                continue;
            line(report, "Tax Year", r.taxYear);
            line(report, "Undeducted Contribution Amount", r.undeducted);
            line(report, "Current Year Contribution Amount", r.currentYear);
            line(report, "Total Contribution Amount", r.totalAvailable);
            line(report, "Repayment to HBP/LLP Amount", r.repaymentToHBPorLLP);
            line(report, "Contribution Deducted Amount", r.deducted);
            line(report, "Total Unclaimed Contribution Amount", r.totalUnclaimed);
            toHtmlNewLine(report);
        }
        toHtmlNewLine(report);
    }

    if (fhsaPresent) {
        static const char* const kFhsaLabels[kFhsaItems] = {
            "FHSA Variable 'B' Prior Year Amount",
            "FHSA Prior Year Transfer from RRSP Amount",
            "FHSA Prior Year Designated to RRSP/RRIF Amount",
            "FHSA Annual Limit Amount",
            "FHSA Prior Year Deduction Amount",
            "FHSA Unused Contribution Amount Available to Deduct in Future Years",
            "FHSA Carry Forward Amount for Current Year",
            "FHSA Carry Forward Amount for Prior Year",
            "FHSA Variable 'F' Prior Year Amount",
            "FHSA Variable 'H' Prior Year Amount",
            "Total Contribution Made to FHSA in Prior Year",
            "Contribution to FHSA in Prior Year before First Withdraw",
        };
        toHtmlNewLine(report);
        report += "<h4>FHSA Plan:</h4>\n";
        for (int i = 0; i < kFhsaItems; ++i)
            line(report, kFhsaLabels[i], fhsaTexts[size_t(i)]);
        toHtmlNewLine(report);
    }

    writePlan(report, "HBP", hbpUpdateDate,
              {{"HBP Update Time", {&hbpUpdateDate, ""}},
               {"HBP Repayable Balance", {&hbpRepayableBalance, ""}},
               {"HBP Repayment up-to-date", {&hbpRepaidToDate, "0.0"}},
               {"HBP Required Repayment Remaining", {&hbpRepaymentRemaining, "0.0"}}},
              hbpRequired.data(), hbpRequiredCount);
    writePlan(report, "LLP", llpUpdateDate,
              {{"LLP Update Time", {&llpUpdateDate, ""}},
               {"LLP Outstanding Balance", {&llpRepayableBalance, "0.0"}},
               {"LLP Repayment up-to-date", {&llpRepaidToDate, "0.0"}},
               {"LLP Remaining Balance", {&llpRepaymentRemaining, "0.0"}}},
              llpRequired.data(), llpRequiredCount);

    const bool rrspFramed = !rrspUpdateDate.empty();
    if (rrspFramed)
        toHtmlNewLine(report);
    line(report, "RRSP Update Time", rrspUpdateDate);
    line(report, "RRSP Deduction Limit", rrspDeductionLimit);
    line(report, "RRSP Unused Amount", rrspUnusedContributions);
    if (rrspFramed) {
        toHtmlNewLine(report);
        toHtmlNewLine(report);
    }

    report += "<ul>";
    if (uncashedCheque) {
        report += "<li>- has uncashed cheque(s)";
        toHtmlNewLine(report);
    }
    if (gstHstReturnOutstanding) {
        report += "<li>- All future refunds will be held until all outstanding returns have been filed.This may include, "
                  "but is not limited to, any outstanding GST/HST returns. For information on how to file your business "
                  "GST/HST returns, visit ";
        report += kGstHstFilingPage;
        report += ".";
        toHtmlNewLine(report);
    }
    if (manageOnlineMail) {
        report += "<li>- Manage Online Mail Elected";
        toHtmlNewLine(report);
    }
    if (returnedMail) {
        report += "<li>- Return Mail Elected";
        toHtmlNewLine(report);
    }
    if (foreignPropertyDeclared) {
        report += "<li>- Foreign Property Declared";
        toHtmlNewLine(report);
    }
    if (!electronicCorrespondence.empty()) {
        report += "<li>- Electronic Correspondence Preference Indicator = " + esc(electronicCorrespondence);
        toHtmlNewLine(report);
    }
    report += "</ul>";
    report += "</h3>";
    toHtmlNewLine(report);

    report += "<h3>Client Information</h3><br>";
    report += "<h4>";
    if (nonResidentAccountLinked)
        report += "- Part XIII Non-Resident account is linked to this client.<br>";
    if (bankrupt)
        report += "- Maybe bankrupt.<br>";
    if (currentYearReturnFiled)
        report += "- Current year return filed.<br>";
    if (myAccountRegistered)
        report += "- Client has full My Account access.<br>";
    if (!myAccountAccessLevel.empty())
        report += "- My Account access level = " + esc(myAccountAccessLevel) + "<br>";
    if (cebDebtOwing)
        report += "- Client has Canada Emergency Benefits (CEB) debt owing.<br>";
    report += CString::asprintf("- Receive WITB benefit: %s<br>", canadaWorkersBenefit ? "Yes" : "No");
    report += CString::asprintf("- CRA may review tax return: %s<br>", refundExamination ? "Yes" : "No");
    line(report, "Emigrate date", emigrationDate);
    line(report, "Immigrate date", immigrationDate);
    line(report, "Disability Eligible code", clientDisabilityCode);
    toHtmlNewLine(report);
    report += "</h4>";

    if (refundSetoffCount > 0 || !refundSetoffCode.empty()) {
        report += "<b>Client may have an outstanding debt with another federal, provincial,             or territorial "
                  "government program. For more information about this debt, see Refund set-off</b><br>\n";
        line(report, "Refund Set-off", refundSetoffCode);
    }
    if (refundSetoffCount > 0) {
        report += CString::asprintf("<h3>Total records: %d - Refund Set-off Codes</h3><br>\n", refundSetoffCount);
        for (int i = 0; i < refundSetoffCount; ++i) {
            const RefundSetoffRecord& r = refundSetoffs[size_t(i)];
            if (!r.programId.empty())
                report += "Refund Setoff Program :(" + esc(r.programId) + ")<br>";
            if (!r.phone.empty()) {
                CString phone(r.phone);
                phone.Replace(" Ext", "");
                report += "Code:(" + esc(r.programCode) + ")  Amount:($" + esc(r.amount) + ") Phone:(" + htmlEscaped(phone)
                          + ")<br><br>";
            } else {
                report += "Code:(" + esc(r.programCode) + ")  Amount:($" + esc(r.amount) + ")<br><br>";
            }
        }
        toHtmlNewLine(report);
    }

    toHtmlNewLine(report);
    report += "<h3>Re-Assessment</h3>\n";
    line(report, "Re-assessment in progress", reassessmentInProgress ? "Yes" : "No");
    if (reassessmentYearCount > 0) {
        report += CString::asprintf("Total records: %d - Re-Assessment In Progress<br>\n", reassessmentYearCount);
        report += "<h4>";
        report += "Tax Year: ";
        for (int i = 0; i < reassessmentYearCount; ++i)
            report += "(" + esc(reassessmentYears[size_t(i)]) + ") ";
        report += "</h4>";
        toHtmlNewLine(report);
    }
    if (reassessmentCount > 0) {
        toHtmlNewLine(report);
        report += CString::asprintf("Total records: %d - Re-Assessment<br>\n", reassessmentCount);
        for (int i = 0; i < reassessmentCount; ++i) {
            line(report, "Tax Year", reassessments[size_t(i)].taxYear);
            line(report, "ReAssessment Date", reassessments[size_t(i)].date);
            toHtmlNewLine(report);
        }
        report += "<br>";
    }
    if (clientUnfiledYearCount > 0) {
        toHtmlNewLine(report);
        report += CString::asprintf("<h3>Total records: %d - Unfiled Returns</h3><br>\n", clientUnfiledYearCount);
        report += "<h4>";
        report += "Tax Year: ";
        for (int i = 0; i < clientUnfiledYearCount; ++i)
            report += "(" + esc(clientUnfiledYears[size_t(i)]) + ") ";
        report += "</h4>";
        toHtmlNewLine(report);
    }

    toHtmlNewLine(report);
    report += "<h3>CarryOver Amounts</h3><br>";
    writeCarryOver(report, nonCapitalLosses, "<h4>Total records: %d - Non-Capital Loss</h4>\n", "<p>", "</p>",
                   {"Tax Year", "Current Year Non-Capital Loss Amount", "Prior Year Non-Capital Loss Amount",
                    "Subsequent Year Non-Capital Loss Amount"});
    writeCarryOver(report, capitalGainLosses, "<h4>Total records: %d - Capital Gain Loss</h4>\n", "<p>", "</p>",
                   {"Tax Year", " Inclusion Rate %", " Taxable Capital Gain Amount (12700)", "Unapplied Net Loss Amount",
                    "Prior Year Net Loss Amount", "Subsequent Year Net Loss Amount"});
    writeCarryOver(report, capitalGainDeductions, "<h4>Total records: %d - Capital Gain Deduction</h4>\n", "<p>", "</p>",
                   {"Tax Year", "Capital Gain Deduction (25400)", "Net Capital Gain Loss (10700)",
                    "Net Farm Property Disposition", "Net Small Business Share Disposition (10699)"});
    writeCarryOver(report, federalTuition, "<h4>Total records: %d - Federal Tuition Education Textbook Amounts</h4>\n",
                   "<font>", "</font>", {"Tax Year", "Carryforward Available Amount"});
    writeCarryOver(report, provincialTuition,
                   "<h4>Total records: %d - Provincial Tuition Education Textbook Amounts</h4>\n",
                   "<font color=\"#000000\">", "</font>", {"Tax Year", "Carryforward Available Amount"});
    writeCarryOver(report, businessInvestmentLosses, "<h4>Total records: %d - Business Investment Loss Amounts</h4>\n",
                   "<font color=\"#000000\">", "</font>", {"Tax Year", "Loss Amount"});

    report += "<br>";
    toHtmlNewLine(report);

    if (slipCount > 0) {
        report += CString::asprintf("<h3>Tax Slips, number of slips = %d</h3><br>\n", slipCount);
        int index = 0;
        for (const auto& slip : slips) {
            ++index;
            slip->WriteHtmlHeader(report, index);
            slip->WriteHtml(report, index);
            slip->WriteLabelledBoxes(report);
            toHtmlNewLine(report);
        }
    }
    if (!slipsRemark.empty())
        report += "<h3>Tax Slips, remarked as " + esc(slipsRemark) + "</h3><br>\n";
    report += "</body>\n";
    return 0;
}
