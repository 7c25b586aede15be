#include "FarmingFishingStatement.h"
#include "AmountRules.h"
#include "CPostCodeInfo.h"
#include "FormkitFunctions.h"
#include "FormkitValidators.h"
#include "GlobalTables.h"
#include "NetfileWriters.h"
#include "StatementChecks.h"
#include "StatementFiling.h"
#include "StatementRegistration.h"
#include "StatementYearRoll.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2121New.h"
#include "TaxForm_T2125_New_Vehicle01.h"
#include "TaxForm_T2125_New_Vehicle02.h"
#include "TaxForm_T2125_New_Vehicle03.h"
#include <QDate>
#include <algorithm>
#include <cmath>
#include <string>

using amountrules::capAt;
using amountrules::isZero;

FarmingFishingStatement::FarmingFishingStatement(ENUMTYPE_FORM formId, CStringField& nameField)
    : CSharableTaxData_Form(formId), m_nameField(nameField)
{
    fld_beginperiod = QDate(formkit::kTaxYear, 1, 1);
    fld_endperiod = QDate(formkit::kTaxYear, 12, 31);
    fld_percentowner = 100.0;
}

void FarmingFishingStatement::PartnerRow::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row,
                 {{&name, "fld_coowner_name_"},
                  {&lastname, "fld_coowner_lastname_"},
                  {&iprov, "fld_coowner_iprov_"},
                  {&postcode, "fld_coowner_postcode_"},
                  {&addr, "fld_coowner_addr_"},
                  {&netincome, "fld_coowner_netincome_"},
                  {&percent, "fld_coowner_percent_"}});
}

void FarmingFishingStatement::DeductionRow::registerWith(CTaxData_Form& form, int row)
{
    addRowFields(form, row, {{&description, "fld_deduct_partnership_spec_"}, {&amount, "fld_deduct_partnership_"}});
}

void FarmingFishingStatement::addFormerNames()
{
    for (int r = 1; r <= kChartRows; ++r) {
        const std::string n = std::to_string(r);
        addFieldOldName(("fld_a_UCC1_" + n).c_str(), ("fld_a_2_" + n).c_str());
        addFieldOldName(("fld_a_Add_" + n).c_str(), ("fld_a_3_" + n).c_str());
        addFieldOldName(("fld_a_End_" + n).c_str(), ("fld_a_10_" + n).c_str());
        addFieldOldName(("fld_a_Rate_" + n).c_str(), ("fld_a_8_" + n).c_str());
    }
    AddFirstVehicleOldNames(*this);
}

void FarmingFishingStatement::GetDisplayName(CString& name)
{
    if (m_nameField.value.GetLength() > 0)
        name = m_nameField.value;
    else
        CSharableTaxData_Form::GetDisplayName(name);
}

template <class Statement>
void FarmingFishingStatement::appendVehiclePages(Statement* statement, std::list<BaseTaxPage*>& pages,
                                                 QWidget* parent)
{
    pages.push_back(new TaxForm_T2125_New_Vehicle01("Vehicle 1", statement, parent));
    pages.push_back(new TaxForm_T2125_New_Vehicle02("Vehicle 2", statement, parent));
    pages.push_back(new TaxForm_T2125_New_Vehicle03("Vehicle 3", statement, parent));
}
template void FarmingFishingStatement::appendVehiclePages(TaxData_T2042New*, std::list<BaseTaxPage*>&, QWidget*);
template void FarmingFishingStatement::appendVehiclePages(TaxData_T2121New*, std::list<BaseTaxPage*>&, QWidget*);

#define FIELD(member) STATEMENT_FIELD(member)
void FarmingFishingStatement::registerDeductionsToChart(CFloatField& deductionsTotal)
{
    using statementfields::addFields;
    using statementfields::addRows;
    addRows(*this, deductions);
    addField(deductionsTotal, "fld_deduct_partnership_6");
    home.registerWith(*this);
    addRows(*this, coOwners);
    addFields(*this, {FIELD(fld_9931), FIELD(fld_9932), FIELD(fld_9933)});
    addRows(*this, chartStart);
    addFields(*this, {FIELD(fld_total_immExp)});
    addRows(*this, chartRest);
    addFields(*this, {FIELD(fld_extra_cca), FIELD(fld_extra_cca_count), FIELD(fld_cca_usehome), FIELD(fld_a_cca),
                      FIELD(fld_a_cca_forprint)});
}

void FarmingFishingStatement::registerAreasToAgreement(const char* const (&prefixes)[4],
                                                       CFloatField* const (&printCopies)[4])
{
    using statementfields::addFields;
    using statementfields::addRows;
    addRows(*this, equipmentAdditions, prefixes[0]);
    addFields(*this, {FIELD(fld_9925), {printCopies[0], "fld_9925_forprint"}});
    addRows(*this, buildingAdditions, prefixes[1]);
    addFields(*this, {FIELD(fld_9927), {printCopies[1], "fld_9927_forprint"}});
    addRows(*this, equipmentDispositions, prefixes[2]);
    addFields(*this, {FIELD(fld_9926), {printCopies[2], "fld_9926_forprint"}});
    addRows(*this, buildingDispositions, prefixes[3]);
    addFields(*this, {FIELD(fld_9928), {printCopies[3], "fld_9928_forprint"}, FIELD(fld_9923), FIELD(fld_9924),
                      FIELD(fld_elect_105)});
    addRows(*this, epop);
    addFields(*this, {FIELD(fld_epop_pcnt_total), FIELD(fld_epop_limit)});
}
#undef FIELD

bool FarmingFishingStatement::IsShared() { return statementfiling::ownedInPart(fld_percentowner.value); }

bool FarmingFishingStatement::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return true; }

int FarmingFishingStatement::SyncSharedData(CTaxData_Form* other)
{
    // Only the other copy of the same kind of statement.
    auto* source = qobject_cast<FarmingFishingStatement*>(other);
    if (!source || source == this || source->metaObject() != metaObject())
        return 0;
    // This side keeps its own share and the partner it lists first (normally the
    // spouse).
    const double ownPercent = fld_percentowner.value;
    const CString firstName = coOwners[0].name.value;
    const CString lastName = coOwners[0].lastname.value;
    const CString address = coOwners[0].addr.value;
    const double firstPercent = coOwners[0].percent.value;

    // Every registered field, the shared-form base's two first.
    CTaxData_Form::operator=(*source);

    fld_percentowner = fld_bOverwritePercentIfShared.isChecked() ? ownPercent : 100.0 - source->fld_percentowner.value;
    coOwners[0].name = firstName;
    coOwners[0].lastname = lastName;
    coOwners[0].addr = address;
    coOwners[0].percent = firstPercent;
    fld_epop_pcnt_total = EpopPercentTotal(epop, kEpopRows);
    return 0;
}

void FarmingFishingStatement::ChangeToNewYearData(bool keep)
{
    StatementYearRoll roll(*this);
    roll.carryChart(chartStart, chartRest, kChartRows);
    roll.carry(home.fld_usehome_16, home.fld_usehome_13);
    CSharableTaxData_Form::ChangeToNewYearData(keep);
    roll.finish(keep);
}

void FarmingFishingStatement::calculateProvince()
{
    const int prov = CPostCodeInfo::GetInstance()->ProvFromPostCode(fld_postcode.value.c_str());
    if (isCanProvince(prov))
        fld_iProv = prov;
}

void FarmingFishingStatement::holdOwnership() { fld_percentowner = std::clamp(fld_percentowner.value, 0.0, 100.0); }

void FarmingFishingStatement::calculateAreas(CFloatField& copyB, CFloatField& copyC, CFloatField& copyD,
                                             CFloatField& copyE)
{
    CalculateCCAArea(equipmentAdditions, kAreaRows, fld_9925);
    CalculateCCAArea(buildingAdditions, kAreaRows, fld_9927);
    CalculateCCAArea(equipmentDispositions, kAreaRows, fld_9926);
    CalculateCCAArea(buildingDispositions, kAreaRows, fld_9928);
    copyB = fld_9925.value;
    copyC = fld_9927.value;
    copyD = fld_9926.value;
    copyE = fld_9928.value;
}

void FarmingFishingStatement::calculateChart()
{
    CCAChartRow rows[kChartRows];
    for (int r = 0; r < kChartRows; ++r)
        rows[r] = chartRowOf(chartStart[r], chartRest[r]);
    CalculateCCAChart(rows, kChartRows, {&fld_cca_usehome, &fld_a_cca, &fld_a_cca_forprint});
}

double FarmingFishingStatement::partnershipDeductions() const
{
    double total = 0.0;
    for (const DeductionRow& d : deductions)
        total += d.amount.value;
    return total;
}

double FarmingFishingStatement::calculateVehicles()
{
    double total = 0.0;
    for (MotorVehicleChartFields& v : vehicles)
        total += CalculateMotorVehicleChart(v.chart());
    return total;
}

void FarmingFishingStatement::calculateHomeUse(double netAfterAdjustments, CFloatField& netIncome)
{
    fld_9945 =
        CalculateBusinessUseOfHome(homeUseOf(home), {netAfterAdjustments, fld_percentowner.value, IsShared()});
    netIncome = netAfterAdjustments - fld_9945.value;
}

void FarmingFishingStatement::calculatePartnerShares(double base)
{
    for (PartnerRow& c : coOwners) {
        c.percent = std::clamp(c.percent.value, 0.0, 100.0);
        c.netincome = base * c.percent.value / 100.0;
    }
}

void FarmingFishingStatement::checkPostalCode(std::list<CString>& messages) const
{
    if (!isCanProvince(fld_iProv.value))
        return;
    const char message[] = "Postal code should be in format of ANA NAN, leaving "
                           "a space in the middle.";
    if (fld_postcode.IsEmptyIfRemoveBlank())
        messages.push_back(message);
    const CString& code = fld_postcode.value;
    if (!CheckCAPostCode(code) || !CPostCodeInfo::GetInstance()->IsPostCodeFromProv(code.c_str(), fld_iProv.value))
        messages.push_back(message);
}

void FarmingFishingStatement::checkAccountingMethod(std::list<CString>& messages) const
{
    if (fld_accountmethod.value < 0)
        messages.push_back("Please choose the accounting method on page 1.");
}

void FarmingFishingStatement::checkPartners(const char* invalidChars, std::list<CString>& messages) const
{
    for (const PartnerRow& c : coOwners) {
        if (statementchecks::anyHasInvalidChars({&c.name, &c.lastname}, invalidChars)) {
            messages.push_back("Partner's name have invalid characters.");
            break;
        }
    }
    statementchecks::CoOwner rows[kCoOwnerRows];
    for (int r = 0; r < kCoOwnerRows; ++r)
        rows[r] = {&coOwners[r].name, &coOwners[r].lastname, coOwners[r].percent.value};
    statementchecks::checkCoOwners(fld_percentowner.value, rows, kCoOwnerRows, messages, false);
}

void FarmingFishingStatement::writeIdentification(CString& out, const char* nameElement, bool trimTaxShelter) const
{
    writeXMLString(out, "sfd:AccountingMethodCode", fld_accountmethod.value == 1 ? "2" : "1", 0);
    writeXMLString(out, "sfd:BusinessNumber", fld_GSTNumber.GetTrimedString(), 0);
    writeXMLString(out, "sfd:NAICSCode", fld_industrycode.GetTrimedString(), 0);
    writeXMLString(out, nameElement, m_nameField.GetTrimedString(), 0);
    writeXMLString(out, "sfd:PartnershipNumber", fld_partnerID.GetTrimedString(), 0);
    writeXMLString(out, "sfd:TaxShelterNumber",
                   trimTaxShelter ? fld_taxshelterID.GetTrimedString() : fld_taxshelterID.value, 0);
}

void FarmingFishingStatement::writeOwnership(CString& out) const
{
    const bool partOwned = statementfiling::ownedInPart(fld_percentowner.value);
    // Truncated, with nothing added first.
    if (partOwned)
        writeXMLString(out, "sfd:BusinessOwnershipPercent",
                       statementfiling::percentText(fld_percentowner.value, 100.0, "%04d"), 0);
    if (fld_bLastYear.isChecked())
        writeXMLString(out, "sfd:FinalBusinessYearIndicator", "1", 0);
    if (!partOwned)
        return;
    for (const PartnerRow& c : coOwners) {
        if (std::fabs(c.percent.value) < formkit::kMinAmount)
            continue;
        statementfiling::writePartnerCoOwner(out, c.name.value, c.lastname.value,
                                             statementfiling::percentText(c.percent.value, 10000.0, "%06d"));
    }
}
