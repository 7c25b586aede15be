#include "TaxData_T185.h"
#include "AnnexFilingXml.h"
#include "FormkitClock.h"
#include "FormkitFunctions.h"
#include "FormkitTemplates.h"
#include "FormkitValidators.h"
#include <algorithm>

TaxData_T185::TaxData_T185() : CTaxData_Form(ENUMTYPE_FORM(181))
{
    addField(fld_BusinessName, "fld_BusinessName");
    addField(fld_EFileNum, "fld_EFileNum");
    addField(fld_SoftwareCode, "fld_SoftwareCode");
    addField(fld_FirstName, "fld_FirstName");
    addField(fld_LastName, "fld_LastName");
    addField(fld_FullName, "fld_FullName");
    addField(fld_SIN, "fld_SIN");
    addField(fld_Phone, "fld_Phone");
    addField(fld_Address, "fld_Address");
    addField(fld_bOwnAmount, "fld_bOwnAmount");
    addField(fld_PadAmount, "fld_PadAmount");
    addField(fld_PadDate, "fld_PadDate");
    addField(fld_BankNum, "fld_BankNum");
    addField(fld_BranchNum, "fld_BranchNum");
    addField(fld_AccountNum, "fld_AccountNum");
    addField(fld_ConfirmNum, "fld_ConfirmNum");
    addField(fld_FileDate, "fld_FileDate");
    addField(fld_FileMessage, "fld_FileMessage");
}

TaxData_T185::~TaxData_T185()
{
    m_eFilePassword.fill('\0');
}

// A debit is never negative.
int TaxData_T185::Calculate()
{
    fld_PadAmount = std::max(0.0, fld_PadAmount.value);
    return 0;
}

void TaxData_T185::setEFilePassword(const CString& password)
{
    m_eFilePassword.fill('\0');
    m_eFilePassword = QByteArray::fromStdString(password.toStdStringUTF8());
}

CString TaxData_T185::eFilePassword() const
{
    return CString(m_eFilePassword.toStdString());
}

int TaxData_T185::ValidatePAD(unsigned char, std::list<CString>& messages) const
{
    const size_t before = messages.size();
    const auto allDigits = [](const CString& text, int least, int most) {
        const std::string& s = text.toStdStringUTF8();
        if (int(s.size()) < least || int(s.size()) > most)
            return false;
        for (char c : s)
            if (c < '0' || c > '9')
                return false;
        return true;
    };
    if (!CheckSIN(GetPureDigitStr(fld_SIN.value).c_str()))
        messages.push_back("T185: the taxpayer's social insurance number is missing or not valid.");
    if (fld_PadAmount.value < 0.009)
        messages.push_back("T185: there is no amount to debit.");
    if (!fld_PadDate.IsValid())
        messages.push_back("T185: enter the date of the debit.");
    else if (fld_PadDate.value < FormkitClock::currentDate())
        messages.push_back("T185: the date of the debit has passed.");
    if (!allDigits(fld_BankNum.value, 3, 3))
        messages.push_back("T185: the financial institution number has 3 digits.");
    if (!allDigits(fld_BranchNum.value, 5, 5))
        messages.push_back("T185: the branch number has 5 digits.");
    if (!allDigits(fld_AccountNum.value, 5, 12))
        messages.push_back("T185: the account number has 5 to 12 digits.");
    return int(messages.size() - before);
}

int TaxData_T185::getT185PadXMLContent(CString& xml, CString& info) const
{
    TemplateKeyMap k;
    k["paddate"] = CString(fld_PadDate.value.toString(QStringLiteral("yyyy-MM-dd")));
    k["padamount"] = AnnexFilingXml::amount(fld_PadAmount.value);
    k["padbank"] = fld_BankNum.value;
    k["padbranch"] = fld_BranchNum.value;
    k["padaccount"] = fld_AccountNum.value;
    const int code = processTemplatePartInString(xml, QStringLiteral(":/net/net/t183padpart1.xmt"), k, 64);
    if (code != kTemplateFilled)
        return code;

    const std::string& account = fld_AccountNum.value.toStdStringUTF8();
    const std::string shown = account.size() > 3 ? std::string(account.size() - 3, '*') + account.substr(account.size() - 3)
                                                 : account;
    info = CString::asprintf("A debit of $%s on %s from account %s (institution %s, branch %s).",
                             AnnexFilingXml::amount(fld_PadAmount.value).c_str(),
                             fld_PadDate.value.toString(QStringLiteral("yyyy-MM-dd")).toUtf8().constData(),
                             shown.c_str(), fld_BankNum.value.c_str(), fld_BranchNum.value.c_str());
    return 0;
}
