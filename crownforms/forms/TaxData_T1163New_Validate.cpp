#include "FormRowFields.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "IndustryCodeLists.h"
#include "StatementChecks.h"
#include "TaxData_T1163New.h"
#include "TaxForm_T1163New_CCA01.h"
#include "TaxForm_T1163New_CCA02.h"
#include "TaxForm_T1163New_tab1.h"
#include "TaxForm_T1163New_tab2.h"
#include "TaxForm_T1163New_tab3.h"
#include "TaxForm_T1163New_tab4.h"
#include <cmath>

namespace {

const char kInvalidChars[] = "|@%^:;\"?~";

bool present(double v) { return std::fabs(v) >= formkit::kMinAmount; }

// A program identification number: eight digits.
bool checkProgramPin(const CString& pin)
{
    const std::string& s = pin.toStdStringUTF8();
    if (s.size() != 8)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A phone entry holding a well-formed number.
bool checkPhone(const CStringField& phone) { return CheckPhoneFlatEditNumber(phone.value, false); }

bool hasInvalidChars(const CStringField& f) { return StringHasChars(f.value, kInvalidChars); }

} // namespace

int TaxData_T1163New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto say = [&](const char* text) { messages.push_back(CString(text)); };

    if ((ChkPhoneStrHasSomething(fld_telephone.value) && !checkPhone(fld_telephone))
        || (ChkPhoneStrHasSomething(fld_fax.value) && !checkPhone(fld_fax)))
        say("Telephone and/or fax number is not correct.");
    if (fld_hasContact.isChecked()) {
        if (fld_contact_fn.IsEmptyIfRemoveBlank() || fld_contact_ln.IsEmptyIfRemoveBlank())
            say("Please complete contact person firstname and lastname.");
        if (fld_iContactProv.value < 1)
            say("The province of contact person is not answered.");
        if (!checkPhone(fld_contact_tel) || !checkPhone(fld_contact_fax))
            say("Contact person's telephone and/or fax number is not correct.");
    }
    if (fld_CompleteCycle.value != 0 && fld_CompleteCycle.value != 1)
        say("Answer whether a production cycle on at least one of the commodities was completed.");
    else if (fld_CompleteCycle.value == 1 && fld_UnableDisaster.value == -1)
        say("Answer whether you are unable to complete a production cycle due to disaster circumstances.");
    if (fld_bPublicOfficer.value != 0 && fld_bPublicOfficer.value != 1)
        say("Answer whether any current or former federal public office holder or employee of Agriculture and "
            "Agri-Food Canada participated in the preparation of this form.");
    if (fld_farmsteadprov.value == 0)
        say("Please choose the province of main farmstead on page 1.");
    if (fld_farmname.IsEmptyIfRemoveBlank() || fld_farmname.GetTrimedString().GetLength() > 24)
        say("Please enter the farm name and make sure the name is less than 24 characters.");
    if (fld_addr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank())
        say("Please enter the address and postcode of the farm.");
    if (fld_soleowner.value < 0) {
        say("Please specify the ownership type on page 2.");
    } else if (fld_soleowner.value == 1) {
        bool anyPin = false;
        for (int n = 1; n <= 5; ++n)
            anyPin = anyPin || !rowField<CStringField>(*this, "fld_partner_PIN_%d", n).IsEmptyIfRemoveBlank();
        if (!anyPin)
            say("Fill the partnership name, number and partner information on page 4.");
    }
    if (!fld_partnernumber.IsEmptyIfRemoveBlank()) {
        if (!CheckPartnershipNumber(fld_partnernumber.value))
            say("Invalid partnership number was entered. It should be of format NNNNNNNNN.");
    } else if (fld_soleowner.value == 1) {
        say("Please enter partnership number on page 4, and make sure it's in format NNNNNNNNN.");
    }
    if (fld_accountmethod.value != 0 && fld_accountmethod.value != 1)
        say("Select the accounting method on page 2.");
    if (fld_accountmethod.value != 1
        && (present(fld_9937.value) || present(fld_9938.value) || present(fld_9941.value) || present(fld_9942.value)))
        say("Accounting method should be Cash since field 9937, 9938, 9941, and/or 9942 is claimed.");
    if (!CheckNAICS(fld_industry_code.value.c_str()))
        messages.push_back(CString::asprintf("The industry code %s is empty or invalid.", fld_industry_code.value.c_str()));
    if (!checkProgramPin(fld_NISA_number.value))
        say("AgriStability and AgriInvest PIN is invalid, make sure it's 8 digits.");

    const QDate& begin = fld_beginperiod.value;
    const QDate& end = fld_endperiod.value;
    const int beginYear = fld_beginperiod.getYear();
    if ((beginYear != 2024 && beginYear != 2025) || fld_endperiod.getYear() != 2025 || !(end > begin)
        || GetMonthsBetween(begin, end) > 12)
        say("Invalid business period dates were entered.");

    const char postcodeMessage[] = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
    if (!fld_contact_postcode.value.IsEmpty() && !CheckCAPostCode(fld_contact_postcode.value))
        say(postcodeMessage);
    if (!CheckCAPostCode(fld_postcode.value))
        say(postcodeMessage);

    for (int n = 29; n >= 1; --n)
        if (!IsValidSection4Code(rowField<CStringField>(*this, "fld_qualifypayment_code_%d", n).value)) {
            say("There is invalid commodity or program payment code in page 2 section 4.");
            break;
        }
    for (int n = 29; n >= 1; --n)
        if (present(rowField<CFloatField>(*this, "fld_qualifypayment_sales_%d", n).value)
            && rowField<CStringField>(*this, "fld_qualifypayment_code_%d", n).value.IsEmpty()) {
            say("Some qualifying commodities and program payments code is missing.");
            break;
        }
    for (int n = 15; n >= 1; --n)
        if (!IsValidSection4Code(rowField<CStringField>(*this, "fld_qualifypur_code_%d", n).value)) {
            say("There is invalid commodity or program payment code in page 3 section 5.");
            break;
        }
    for (int n = 15; n >= 1; --n)
        if (present(rowField<CFloatField>(*this, "fld_qualifypur_%d", n).value)
            && rowField<CStringField>(*this, "fld_qualifypur_code_%d", n).value.IsEmpty()) {
            say("Some qualifying commodities and repayments of program benefits code is missing.");
            break;
        }
    if (!fld_bReviewSupportFld.isChecked())
        say("Please review the supporting fields for net farm income. Check the checkbox of reviewing supporting "
            "fields on page 4.");
    if (hasInvalidChars(fld_BusinessNumber) || hasInvalidChars(fld_partnernumber) || hasInvalidChars(fld_farmname)
        || hasInvalidChars(fld_addr) || !CheckAddress(fld_addr.value))
        say("Farm name/address, business number and partnership ID have invalid characters.");
    if (hasInvalidChars(fld_contact_fn) || hasInvalidChars(fld_contact_ln) || hasInvalidChars(fld_contact_addr)
        || hasInvalidChars(fld_contact_city) || !CheckAddress(fld_contact_addr.value))
        say("AgriStability and AgriInvest contact person's name, address and city have invalid characters.");
    bool partnerChars = false;
    for (int n = 1; n <= 5; ++n)
        for (const char* p : {"fld_partner_PIN_%d", "fld_partner_firstname_%d", "fld_partner_lastname_%d",
                              "fld_partner_businame_%d"})
            partnerChars = partnerChars || hasInvalidChars(rowField<CStringField>(*this, p, n));
    if (partnerChars)
        say("Partner's names and numbers have invalid characters.");

    std::list<CString> pins;
    for (int n = 1; n <= 5; ++n) {
        const CStringField& pin = rowField<CStringField>(*this, "fld_partner_PIN_%d", n);
        if (!pin.IsEmptyIfRemoveBlank())
            pins.push_back(pin.value);
    }
    pins.push_back(fld_NISA_number.value);
    if (!CheckIfAllSomeStringsAreSame(pins, {}))
        say("Duplicate partners' PIN. numbers were entered.");

    double shares = fld_yourshare.value;
    for (int n = 1; n <= 5; ++n)
        shares += rowField<CFloatField>(*this, "fld_partnershare_%d", n).value;
    if (99.9995 - shares >= formkit::kMinAmount || shares - 100.0 >= formkit::kMinAmount)
        say("The total of all partners' ownership percentage doesn't equal 100 percent.");
    const char zeroShare[] = "Tax payer's ownership or partner's ownership percentage can NOT be zero.";
    for (int n = 1; n <= 5; ++n) {
        const bool named = !rowField<CStringField>(*this, "fld_partner_firstname_%d", n).IsEmptyIfRemoveBlank()
                           || !rowField<CStringField>(*this, "fld_partner_lastname_%d", n).IsEmptyIfRemoveBlank()
                           || !rowField<CStringField>(*this, "fld_partner_businame_%d", n).IsEmptyIfRemoveBlank();
        if (named && !present(rowField<CFloatField>(*this, "fld_partnershare_%d", n).value))
            say(zeroShare);
    }
    if (!present(fld_yourshare.value))
        say(zeroShare);
    for (int n = 1; n <= 5; ++n) {
        if (rowField<CFloatField>(*this, "fld_partnershare_%d", n).value < formkit::kMinAmount)
            continue;
        if (rowField<CStringField>(*this, "fld_partner_businame_%d", n).IsEmptyIfRemoveBlank()
            && (rowField<CStringField>(*this, "fld_partner_firstname_%d", n).IsEmptyIfRemoveBlank()
                || rowField<CStringField>(*this, "fld_partner_lastname_%d", n).IsEmptyIfRemoveBlank()))
            messages.push_back(CString::asprintf("Partner's firstname or lastname, or business name is missing at row %d.", n));
        const CStringField& pin = rowField<CStringField>(*this, "fld_partner_PIN_%d", n);
        if (pin.IsEmptyIfRemoveBlank())
            messages.push_back(CString::asprintf("Partner's PIN at row %d is empty.", n));
        else if (!checkProgramPin(pin.value))
            messages.push_back(CString::asprintf("Partner's PIN at row %d invalid", n));
    }
    return int(messages.size() - before);
}

int TaxData_T1163New::Warning(std::list<CString>& messages)
{
    if (fld_NISA_number.value.CompareNoCase(CString("00000000")) == 0)
        messages.push_back("Please confirm you want the AgriStability and AgriInvest PIN entered as 8 zeros on page 1 "
                           "of form T1163?");
    return 0;
}

bool TaxData_T1163New::IsShared()
{
    const double s = fld_yourshare.value;
    return s < 100.0 && 100.0 - s >= formkit::kMinAmount;
}

CTaxData_Form& TaxData_T1163New::operator=(CTaxData_Form& other)
{
    CTaxData_Form::operator=(other);
    if (auto* o = dynamic_cast<TaxData_T1163New*>(&other)) {
        m_dTotal9600 = o->m_dTotal9600;
        m_dTotal9896 = o->m_dTotal9896;
    }
    return *this;
}

int TaxData_T1163New::SyncSharedData(CTaxData_Form* other)
{
    const double ownShare = fld_yourshare.value;
    const CString first = fld_partner_firstname_1.value, last = fld_partner_lastname_1.value;
    const CString business = fld_partner_businame_1.value, pin = fld_partner_PIN_1.value;
    const double partnerShare = fld_partnershare_1.value;
    const CString programPin = fld_NISA_number.value;
    auto* o = dynamic_cast<TaxData_T1163New*>(other);
    if (!o || o == this)
        return 0;
    operator=(static_cast<CTaxData_Form&>(*o));
    fld_yourshare.value = fld_bOverwritePercentIfShared.isChecked() ? ownShare : 100.0 - o->fld_yourshare.value;
    fld_partner_firstname_1 = first;
    fld_partner_lastname_1 = last;
    fld_partner_businame_1 = business;
    fld_partner_PIN_1 = pin;
    fld_NISA_number = programPin;
    fld_partnershare_1.value = partnerShare;
    return 0;
}

bool TaxData_T1163New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

void TaxData_T1163New::ChangeToNewYearData(bool keep)
{
    double closing[kClassRows];
    for (int n = 1; n <= kClassRows; ++n)
        closing[n - 1] = rowField<CFloatField>(*this, "fld_a_End_%d", n).value;
    CTaxData_Form::ChangeToNewYearData(keep);
    if (keep)
        return;
    for (int n = 1; n <= kClassRows; ++n)
        rowField<CFloatField>(*this, "fld_a_UCC1_%d", n).value = closing[n - 1];
}

void TaxData_T1163New::Serialize(unsigned int version, const CString& text, MyDataStream& ar)
{
    CTaxData_Form::Serialize(version, text, ar);
}

void TaxData_T1163New::GetDisplayName(CString& name)
{
    if (fld_farmname.value.GetLength() > 0)
        name = fld_farmname.value;
    else
        CTaxData_Form::GetDisplayName(name);
}

int TaxData_T1163New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    pages.push_back(new TaxForm_T1163New_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1163New_tab2(2, this, parent));
    pages.push_back(new TaxForm_T1163New_tab3(3, this, parent));
    pages.push_back(new TaxForm_T1163New_tab4(4, this, parent));
    pages.push_back(new TaxForm_T1163New_CCA01(5, this, parent));
    pages.push_back(new TaxForm_T1163New_CCA02(6, this, parent));
    return 1;
}
