// The statement's checks before filing: each failed check appends its message.
#include "CPostCodeInfo.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "GlobalTables.h"
#include "IndustryCodeLists.h"
#include "TaxData_T2125_New.h"
#include <QString>
#include <cmath>

namespace {

// Characters the filing refuses in names, addresses and identifiers.
const char kInvalidChars[] = "|@%^:;\"?~";

bool isZero(double v) { return std::fabs(v) < formkit::kMinAmount; }

const char kPostCodeMessage[] = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
const char kZeroOwnershipMessage[] = "Tax payer's ownership or partner's ownership percentage can NOT be zero.";

} // namespace

int TaxData_T2125_New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const CString& text) { messages.push_back(text); };

    if (fld_IsBusiOrProf.value != 0 && fld_IsBusiOrProf.value != 1)
        add("Please choose if it's for business or professional income.");

    const int nameLength = fld_businessname.value.GetLength();
    if (nameLength == 0)
        add("Please enter the business name.");
    else if (nameLength > 24)
        add("Please shorten the business name to no more than 24 letters.");

    const CString businessNumber = fld_GSTNumber.GetTrimedString();
    if (!businessNumber.IsEmpty() && !CheckGSTAccountNumber(businessNumber))
        add("Business number has the format of 123456789RT0001.");
    const CString shelter = fld_taxshelter_num.GetTrimedString();
    if (!shelter.IsEmpty() && !CheckTaxShelterNumber(shelter))
        add("Tax shelter number has the format of TS999999.");
    const CString partnership = fld_partnerID.GetTrimedString();
    if (!partnership.IsEmpty() && !CheckPartnershipNumber(partnership))
        add("Partnership ID is a 9 digit number.");

    if (fld_businessaddr.IsEmptyIfRemoveBlank() || fld_town.IsEmptyIfRemoveBlank())
        add("Please enter the address, city, province and postcode of the business.");

    const int prov = fld_iProv.value;
    if (isCanProvince(prov)) {
        // A blank postal code fails both checks and is reported twice.
        if (fld_postcode.IsEmptyIfRemoveBlank())
            add(kPostCodeMessage);
        if (!CheckCAPostCode(fld_postcode.value)
            || !CPostCodeInfo::GetInstance()->IsPostCodeFromProv(fld_postcode.value.c_str(), prov))
            add(kPostCodeMessage);
    }

    if (!CheckNAICS(fld_industrycode.value.c_str()))
        add(CString(QString::asprintf("The industry code %s is empty or invalid.", fld_industrycode.value.c_str())));

    const QDate& begin = fld_beginperiod.value;
    const QDate& end = fld_endperiod.value;
    const int beginYear = fld_beginperiod.getYear();
    const int endYear = fld_endperiod.getYear();
    if ((beginYear != 2024 && beginYear != 2025) || (endYear != 2025 && endYear != 2026) || !(begin < end)
        || GetMonthsBetween(begin, end) > 12)
        add("Invalid business period dates were entered in form T2125 or Commission.");

    if (isZero(fld_percentowner.value))
        add("Business ownership percentage on page 1 must be greater than zero.");

    for (const CStringField* f : {&fld_partnerID, &fld_taxshelter_num, &fld_businessname, &fld_businessaddr, &fld_town}) {
        if (StringHasChars(f->value, kInvalidChars)) {
            add("Business name/address, business number, partnership ID and tax shelter ID have invalid characters.");
            break;
        }
    }

    if (!CheckAddress(fld_businessaddr.value) || !CheckAddress(fld_town.value))
        add("Business address or city name is invalid.");

    for (const CoOwnerRow& c : kCoOwners) {
        if (StringHasChars((this->*c.firstName).value, kInvalidChars)
            || StringHasChars((this->*c.lastName).value, kInvalidChars)) {
            add("Partner's name have invalid characters.");
            break;
        }
    }

    int addresses = 0;
    for (const CStringField* f : {&fld_http_1, &fld_http_2, &fld_http_3, &fld_http_4, &fld_http_5})
        if (!f->IsEmptyIfRemoveBlank())
            ++addresses;
    const int websites = int(fld_websites.value);
    if (addresses != websites && websites <= 5)
        add("Income-related website count is entered incorrectly.");

    if (fld_8000.value <= -formkit::kMinAmount)
        add("Field 8000 on page 1 cannot be negative.");

    double ownership = fld_percentowner.value;
    for (const CoOwnerRow& c : kCoOwners)
        ownership += (this->*c.percent).value;
    if (ownership - 100.0 >= formkit::kMinAmount)
        add("The total of partners' ownership percentage is more than 100%.");

    for (const CoOwnerRow& c : kCoOwners) {
        const bool named = !(this->*c.firstName).IsEmptyIfRemoveBlank() || !(this->*c.lastName).IsEmptyIfRemoveBlank();
        if (named && isZero((this->*c.percent).value))
            add(kZeroOwnershipMessage);
    }
    if (isZero(fld_percentowner.value))
        add(kZeroOwnershipMessage);

    for (int k = 0; k < kCoOwnerCount; ++k) {
        const CoOwnerRow& c = kCoOwners[k];
        if ((this->*c.percent).value < formkit::kMinAmount)
            continue;
        if ((this->*c.lastName).IsEmptyIfRemoveBlank())
            add(CString(QString::asprintf("Partner's firstname or lastname, or business name is missing at row %d.",
                                          k + 1)));
        if ((this->*c.firstName).value.GetLength() > 30 || (this->*c.lastName).value.GetLength() > 30)
            add(CString(QString::asprintf("Make sure co-owner %d first/last name length is less than 30 characters",
                                          k + 1)));
    }
    return int(messages.size() - before);
}
