#include "GlobalTables.h"
#include <QDir>

const GlobalFormInfoRow Global_Forms_Info[] = {
    {1, "T1 General", "T1", FormFlag_Mandatory | FormFlag_Printable},
    {3, "Schedule 2 Federal Amounts Transferred from Your Spouse or Common-law Partner", "Sch2", FormFlag_Printable},
    {6, "Schedule 5 Amounts for Spouse or Common-law Partner and Dependants", "Sch5",
     FormFlag_NeedsDependants | FormFlag_Printable},
    {7, "Schedule 7 RRSP, PRPP and SPP Unused Contributions, Transfers, and HBP or LLP Activities", "Sch7",
     FormFlag_Printable},
    {9, "Schedule 9 Donations and Gifts", "Sch9", FormFlag_Printable},
    {10, "Schedule 10 Employment Insurance Premiums", "Sch10", FormFlag_Printable},
    {11, "Schedule 11 Federal Tuition, Education, and Textbook Amounts and Canada Training Credit", "Sch11",
     FormFlag_Printable},
    {17, "T1172 Additional Tax on Accumulated Income Payments from RESPs", "T1172", FormFlag_Printable},
    {18, "T1212 Statement of Deferred Security Options Benefits", "T1212", FormFlag_Printable},
    {20, "T2038(IND) Investment Tax Credit", "T2038", FormFlag_Printable},
    {29, "T1206 Tax on Split Income", "T1206", FormFlag_Printable},
    {30, "T626 Overseas Employment Tax Credit", "T626", FormFlag_Printable},
    {31, "T691 Alternative Minimum Tax", "T691", FormFlag_Printable},
    {32, "T936 Calculation of Cumulative Net Investment Loss", "T936", FormFlag_Printable},
    {35, "T2209 Federal Foreign Tax Credits", "T2209", FormFlag_Multiple | FormFlag_Printable},
    {40, "T657 Calculation of Capital Gains Deduction", "T657", FormFlag_Printable},
    {52, "T1DD Direct Deposit Request", "T1DD", FormFlag_Printable},
    {53, "RC71 Statement of Discount Transaction", "RC71", FormFlag_Printable},
    {55, "T5004 Claim for Tax Shelter Loss or Deduction", "T5004", FormFlag_Multiple | FormFlag_Printable},
    {89, "T1219 Provincial and Territorial Alternative Minimum Tax", "T1219", FormFlag_Printable},
    {93, "Tax Summary", "T1KS", FormFlag_Mandatory},
    {96, "T183 Information Return for Electronic Filing", "T183", FormFlag_Mandatory | FormFlag_Printable},
    {97, "T1153 Discounter Client Record", "T1153", 0},
    {101, "T1135 Foreign Income Verification Statement", "T1135", FormFlag_Printable},
    {105, "T746 Calculating Your Deduction for Refund of Unused RRSP, PRPP and SPP Contributions", "T746",
     FormFlag_Printable},
    {116, "T1-ADJ T1 Adjustment Request", "T1ADJ", FormFlag_Printable},
    {117, "AUT-01 Authorize a Representative for Access by Phone and Mail", "T1013", FormFlag_Printable},
    {118, "T1032 Joint Election to Split Pension Income", "T1032", FormFlag_Printable},
    {119, "Schedule 6 Canada Workers Benefit", "Sch6", FormFlag_Printable},
    {124, "T2205 Amounts from a Spousal or Common-law Partner RRSP, RRIF or SPP", "T2205",
     FormFlag_Multiple | FormFlag_Printable},
    {133, "Schedule 12 Multigenerational Home Renovation Tax Credit", "Sch12MHR", FormFlag_Printable},
    {139, "Schedule 13 Employment Insurance Premiums on Self-Employment and Other Eligible Earnings", "Sch13",
     FormFlag_Printable},
    {150, "Schedule 8 Canada Pension Plan Contributions and Overpayment", "Sch8", FormFlag_Printable},
    {157, "Schedule 12 Home Accessibility Expenses", "Sch12", FormFlag_Printable},
    {179, "T777S Statement of Employment Expenses for Working at Home", "T777S", FormFlag_Printable},
    {181, "T185 Pre-authorized Debit Agreement", "T185", FormFlag_Printable},
    {184, "RC59 Business Consent", "RC59", FormFlag_Printable},
    {185, "RC59X Cancel Business Consent", "RC59X", FormFlag_Printable},
    {186, "T1044 Non-Profit Organization Information Return", "T1044", FormFlag_Printable},
    {193, "T2043 Return of Fuel Charge Proceeds to Farmers Tax Credit", "T2043", FormFlag_Printable},
    {199, "T2039 Air Quality Improvement Tax Credit", "T2039", FormFlag_Printable},
    {200, "Retired form", "Unused", FormFlag_Expired},
    {205, "Schedule 15 FHSA Contributions, Transfers and Activities", "Sch15", FormFlag_Printable},
    {207, "T1248 Schedule D Information About Your Residency Status", "T1248D", FormFlag_Printable},
    {209, "Instalment Calculation", "Instalment", 0},
    {212, "T2048 Qualifying Business Transfer", "T2048", FormFlag_Printable},
    {213, "T1198 Statement of Qualifying Retroactive Lump-Sum Payment", "T1198", FormFlag_Printable},
};
const int Global_Forms_Num = int(sizeof(Global_Forms_Info) / sizeof(Global_Forms_Info[0]));

const GlobalSlipInfoRow Global_Slips_Info[] = {
    {1, "T4"}, {2, "T4A"}, {3, "T4A(P)"}, {4, "T4RSP"}, {5, "T4E"}, {6, "T4A(OAS)"}, {7, "T4RIF"},
    {8, "T5"}, {9, "T3"}, {10, "T5003"}, {11, "T5007"}, {13, "T5013"}, {14, "T4PS"}, {15, "T4ARCA"},
    {16, "T5006"}, {17, "RC62"}, {18, "RC210"}, {21, "Shelter Assistance"}, {22, "PRPP"}, {23, "T1204"},
    {24, "NR4"}, {25, "T2202"}, {26, "T4FHSA"},
};
const int Global_Slips_Num = int(sizeof(Global_Slips_Info) / sizeof(Global_Slips_Info[0]));

const GlobalTaxWizardInfoRow Global_TaxWizard_Info[] = {
    {1, "General Questions", true},
    {2, "Last Year Amounts", true},
    {3, "Dependants", true},
    {4, "Medical Expenses", true},
    {5, "RRSP Contributions", true},
    {6, "Provincial Questions", false},
};
const int Global_TaxWizard_Num = int(sizeof(Global_TaxWizard_Info) / sizeof(Global_TaxWizard_Info[0]));

const GlobalProvInfoRow Global_Provs_Info[] = {
    {0, "", "", "", ""},
    {1, "Alberta", "AB", "", "prov01"},
    {2, "British Columbia", "BC", "", "prov02"},
    {3, "Manitoba", "MB", "", "prov03"},
    {4, "New Brunswick", "NB", "", "prov04"},
    {5, "Newfoundland and Labrador", "NL", "", "prov05"},
    {6, "Nova Scotia", "NS", "", "prov06"},
    {7, "Northwest Territories", "NT", "", "prov07"},
    {8, "Nunavut", "NU", "", "prov08"},
    {9, "Ontario", "ON", "", "prov09"},
    {10, "Prince Edward Island", "PE", "", "prov10"},
    {11, "Quebec", "QC", "", ""},
    {12, "Saskatchewan", "SK", "", "prov12"},
    {13, "Yukon", "YT", "", "prov13"},
    {14, "Non-resident", "NR", "", ""},
    {15, "Non-resident (section 216)", "NR", "", ""},
    {16, "Non-resident (section 217)", "NR", "", ""},
};
const int Global_Provs_Num = int(sizeof(Global_Provs_Info) / sizeof(Global_Provs_Info[0]));

namespace GlobalTables {
const GlobalFormInfoRow* formRow(int type)
{
    for (int i = 0; i < Global_Forms_Num; ++i)
        if (Global_Forms_Info[i].type == type)
            return &Global_Forms_Info[i];
    return nullptr;
}

const char* formCaption(int type)
{
    const GlobalFormInfoRow* r = formRow(type);
    return r ? r->caption : nullptr;
}

const char* slipCaption(int type)
{
    for (int i = 0; i < Global_Slips_Num; ++i)
        if (Global_Slips_Info[i].type == type)
            return Global_Slips_Info[i].caption;
    return nullptr;
}

const char* taxWizardCaption(int type)
{
    for (int i = 0; i < Global_TaxWizard_Num; ++i)
        if (Global_TaxWizard_Info[i].type == type)
            return Global_TaxWizard_Info[i].caption;
    return nullptr;
}

const GlobalProvInfoRow* provRow(int code)
{
    if (code < 0 || code >= Global_Provs_Num)
        return nullptr;
    return &Global_Provs_Info[code];
}
} // namespace GlobalTables

static bool formHasFlag(int type, unsigned char flag)
{
    const GlobalFormInfoRow* r = GlobalTables::formRow(type);
    return r && (r->flags & flag);
}

bool IsMultipleForm(int formType) { return formHasFlag(formType, FormFlag_Multiple); }
bool IsSFDForm(int formType) { return formHasFlag(formType, FormFlag_SFD); }
bool IsFormSharable(int formType) { return formHasFlag(formType, FormFlag_Sharable); }
bool IsSlipSharable(int slipType) { return slipType == SLIP_T3 || slipType == SLIP_T5; }
bool IsFormExpired(int formType, int) { return formHasFlag(formType, FormFlag_Expired); }
bool FormNeedsDependants(int formType) { return formHasFlag(formType, FormFlag_NeedsDependants); }

bool IsFormMandatory(unsigned char edition, int, int formType)
{
    if (formType == FORM_T183New)
        return edition == formkit::kEditionCode;
    return formHasFlag(formType, FormFlag_Mandatory);
}

bool IsProvinceSupported(int code) { return code >= 1 && code <= 13 && code != PROV_QC; }
bool isCanProvince(int code) { return code >= 1 && code <= 13; }

void getOSLibFilename(const QString& folder, QString& inOut)
{
    QString file = QStringLiteral("lib") + inOut + QStringLiteral(".so");
    inOut = folder.isEmpty() ? file : QDir(folder).filePath(file);
}
