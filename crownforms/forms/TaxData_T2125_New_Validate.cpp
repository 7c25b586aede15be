// The statement's checks before filing: each failed check appends its message.
#include "CPostCodeInfo.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "GlobalTables.h"
#include "IndustryCodeLists.h"
#include "StatementChecks.h"
#include "TaxData_T2125_New.h"
#include <QString>
#include <cmath>

namespace {

bool isZero(double v) { return std::fabs(v) < formkit::kMinAmount; }

const char kPostCodeMessage[] = "Postal code should be in format of ANA NAN, leaving a space in the middle.";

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

    statementchecks::checkIdentificationNumbers(fld_GSTNumber, fld_taxshelter_num, fld_partnerID, messages);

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

    if (!statementchecks::periodIsValid(fld_beginperiod, fld_endperiod))
        add("Invalid business period dates were entered in form T2125 or Commission.");

    if (isZero(fld_percentowner.value))
        add("Business ownership percentage on page 1 must be greater than zero.");

    if (statementchecks::anyHasInvalidChars(
            {&fld_partnerID, &fld_taxshelter_num, &fld_businessname, &fld_businessaddr, &fld_town}))
        add("Business name/address, business number, partnership ID and tax shelter ID have invalid characters.");

    if (!CheckAddress(fld_businessaddr.value) || !CheckAddress(fld_town.value))
        add("Business address or city name is invalid.");

    for (const CoOwnerRow& c : kCoOwners) {
        if (statementchecks::anyHasInvalidChars({&(this->*c.firstName), &(this->*c.lastName)})) {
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

    statementchecks::CoOwner rows[kCoOwnerCount];
    for (int k = 0; k < kCoOwnerCount; ++k) {
        const CoOwnerRow& c = kCoOwners[k];
        rows[k] = {&(this->*c.firstName), &(this->*c.lastName), (this->*c.percent).value};
    }
    statementchecks::checkCoOwners(fld_percentowner.value, rows, kCoOwnerCount, messages);
    return int(messages.size() - before);
}
