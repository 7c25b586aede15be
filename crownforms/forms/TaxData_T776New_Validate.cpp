// The statement's checks before filing, in their fixed order: each failed check appends its
// message, none stops a later one.
#include "AmountRules.h"
#include "FormkitValidators.h"
#include "IndustryCodeLists.h"
#include "StatementChecks.h"
#include "TaxData_T776New.h"
#include <QString>

using namespace statementchecks;
using amountrules::exceeds;
using amountrules::isZero;

int TaxData_T776New::Validate(unsigned char, std::list<CString>& messages)
{
    const size_t before = messages.size();
    auto add = [&messages](const CString& text) { messages.push_back(text); };

    checkIdentificationNumbers(fld_GSTNumber, fld_taxshelter_ID, fld_partnership_ID, messages);

    if (fld_addr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank() || fld_cityprov.IsEmptyIfRemoveBlank())
        add("Please enter the address, city, province and postcode of the rental business.");

    if (!CheckNAICS(fld_industrycode.value.c_str()))
        add(CString(QString::asprintf("The industry code %s is empty or invalid.", fld_industrycode.value.c_str())));

    // Whatever the province, and also when the code is blank.
    if (!CheckCAPostCode(fld_postcode.value))
        add("Postal code should be in format of ANA NAN, leaving a space in the middle.");

    if (!periodIsValid(fld_begindate, fld_enddate))
        add("Invalid business period dates were entered in form T776.");

    if (fld_bReviewSupportFld.value == 0)
        add("Please review the supporting field for net rental income. Check the checkbox of reviewing supporting "
            "fields on page 1 of form T776.");

    if (anyHasInvalidChars({&fld_partnership_ID, &fld_taxshelter_ID, &fld_businessname, &fld_addr, &fld_cityprov})
        || !CheckAddress(fld_addr.value) || !CheckAddress(fld_cityprov.value))
        add("Business name/address, business number, partnership ID and tax shelter ID have invalid characters.");

    for (const CoOwnerRow& c : coOwners) {
        if (anyHasInvalidChars({&c.firstname, &c.lastname})) {
            add("Co-owner's name have invalid characters.");
            break;
        }
    }

    if (isZero(fld_ownership_percent.value))
        add("Rental ownership percentage on page 1 must be greater than zero.");

    if (exceeds(fld_8140.value, fld_property_total_income.value))
        add(CString(QString::asprintf("%s cannot be greater than %s.", "field 8140", "field 8299")));
    if (exceeds(fld_9366.value, fld_9365.value))
        add(CString(QString::asprintf("%s cannot be greater than %s.", "field 9366", "field 9365")));

    if (!CheckIfAllSomeStringsAreSame({fld_SIN.value}, {CString("000000000")}))
        add("Duplicate partners' PIN. numbers were entered.");

    CoOwner rows[kCoOwnerRows];
    for (int r = 0; r < kCoOwnerRows; ++r)
        rows[r] = {&coOwners[r].firstname, &coOwners[r].lastname, coOwners[r].percent.value};
    checkCoOwners(fld_ownership_percent.value, rows, kCoOwnerRows, messages);
    return int(messages.size() - before);
}
