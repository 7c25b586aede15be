#include "GlobalTables.h"
#include <QDir>
#include <cstddef>

const GlobalFormInfoRow Global_Forms_Info[] = {
    {1, "T1 General", "T1", FormFlag_Mandatory | FormFlag_Printable},
    // Ids of retired forms: an old file's record is read into a placeholder and dropped.
    {2, "Retired form", "Unused2", FormFlag_Expired},
    {3, "Schedule 2 Federal Amounts Transferred from Your Spouse or Common-law Partner", "Sch2", FormFlag_Printable},
    {4, "Schedule 3 Capital Gains (or Losses)", "Sch3", FormFlag_Printable},
    {5, "Retired form", "Unused5", FormFlag_Expired},
    {6, "Schedule 5 Amounts for Spouse or Common-law Partner and Dependants", "Sch5",
     FormFlag_NeedsDependants | FormFlag_Printable},
    {7, "Schedule 7 RRSP, PRPP and SPP Unused Contributions, Transfers, and HBP or LLP Activities", "Sch7",
     FormFlag_Printable},
    {9, "Schedule 9 Donations and Gifts", "Sch9", FormFlag_Printable},
    {10, "Schedule 10 Employment Insurance Premiums", "Sch10", FormFlag_Printable},
    {11, "Schedule 11 Federal Tuition, Education, and Textbook Amounts and Canada Training Credit", "Sch11",
     FormFlag_Printable},
    {12, "T776 Statement of Real Estate Rentals", "T776",
     FormFlag_Multiple | FormFlag_Sharable | FormFlag_SFD | FormFlag_Printable},
    {13, "T778 Child Care Expenses Deduction", "T778", FormFlag_NeedsDependants | FormFlag_Printable},
    {14, "T929 Disability Supports Deduction", "T929", FormFlag_Printable},
    {15,
     "T1163 Statement A - AgriStability and AgriInvest Programs Information and Statement of Farming Activities "
     "for Individuals",
     "T1163",
     FormFlag_Multiple | FormFlag_Sharable | FormFlag_SFD | FormFlag_Printable},
    {17, "T1172 Additional Tax on Accumulated Income Payments from RESPs", "T1172", FormFlag_Printable},
    {18, "T1212 Statement of Deferred Security Options Benefits", "T1212", FormFlag_Printable},
    {20, "T2038(IND) Investment Tax Credit", "T2038", FormFlag_Printable},
    {21, "T2042 Statement of Farming Activities", "T2042",
     FormFlag_Multiple | FormFlag_Sharable | FormFlag_SFD | FormFlag_Printable},
    {23, "T2204 Employee Overpayment of Employment Insurance Premiums", "T2204", FormFlag_Printable},
    {24, "ON428 Ontario Tax", "ON428", 0},
    {25, "ON479 Ontario Credits", "ON479", 0},
    {26, "Ontario Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "ON(S2)",
     0},
    {27, "Ontario Schedule 11 Ontario Tuition Amount", "ON(S11)", 0},
    {28, "GST370 Employee and Partner GST/HST Rebate Application", "GST370", FormFlag_Printable},
    {29, "T1206 Tax on Split Income", "T1206", FormFlag_Printable},
    {30, "T626 Overseas Employment Tax Credit", "T626", FormFlag_Printable},
    {31, "T691 Alternative Minimum Tax", "T691", FormFlag_Printable},
    {32, "T936 Calculation of Cumulative Net Investment Loss", "T936", FormFlag_Printable},
    {35, "T2209 Federal Foreign Tax Credits", "T2209", FormFlag_Multiple | FormFlag_Printable},
    {37, "T2017 Summary of Reserves on Dispositions of Capital Property", "T2017", FormFlag_Printable},
    {38, "T5013 Partnership Income Summary", "T5013", FormFlag_Printable},
    {39, "T1A Request for Loss Carryback", "T1A", FormFlag_Printable},
    {40, "T657 Calculation of Capital Gains Deduction", "T657", FormFlag_Printable},
    {41, "BC428 British Columbia Tax", "BC428", 0},
    {42, "BC479 British Columbia Credits", "BC479", 0},
    {43, "British Columbia Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "BC(S2)",
     0},
    {44, "British Columbia Schedule 11 Tuition and Education Amounts", "BC(S11)", 0},
    {45, "AB428 Alberta Tax", "AB428", 0},
    {47, "Alberta Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "AB(S2)", 0},
    {48, "Alberta Schedule 11 Tuition and Education Amounts", "AB(S11)", 0},
    {49, "T2222 Northern Residents Deductions", "T2222", FormFlag_Printable},
    {50, "T1231 British Columbia Mining Flow-Through Share Tax Credit", "T1231", 0},
    {51, "T2121 Statement of Fishing Activities", "T2121",
     FormFlag_Multiple | FormFlag_Sharable | FormFlag_SFD | FormFlag_Printable},
    {52, "T1DD Direct Deposit Request", "T1DD", FormFlag_Printable},
    {53, "RC71 Statement of Discount Transaction", "RC71", FormFlag_Printable},
    {55, "T5004 Claim for Tax Shelter Loss or Deduction", "T5004", FormFlag_Multiple | FormFlag_Printable},
    {56, "FIN 542 British Columbia Supplementary Information", "FIN542", 0},
    {57, "CPT20 Election to Pay Canada Pension Plan Contributions", "CPT20", FormFlag_Printable},
    {58, "T1219-ON Ontario Minimum Tax Carryover", "T1219ON", 0},
    {59, "T777 Statement of Employment Expenses", "T777", FormFlag_Multiple | FormFlag_SFD | FormFlag_Printable},
    {60, "MB428 Manitoba Tax", "MB428", 0},
    {61, "MB479 Manitoba Credits", "MB479", 0},
    {62, "NB428 New Brunswick Tax", "NB428", 0},
    {63, "NL428 Newfoundland and Labrador Tax", "NL428", 0},
    {64, "Newfoundland and Labrador Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "NL(S2)",
     0},
    {65, "Newfoundland and Labrador Schedule 11 Tuition and Education Amounts", "NL(S11)", 0},
    {66, "NT428 Northwest Territories Tax", "NT428", 0},
    {67, "NT479 Northwest Territories Credits", "NT479", 0},
    {68, "Northwest Territories Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "NT(S2)",
     0},
    {69, "Northwest Territories Schedule 11 Tuition and Education Amounts", "NT(S11)", 0},
    {70, "NS428 Nova Scotia Tax", "NS428", 0},
    {71, "NS479 Nova Scotia Credits", "NS479", 0},
    {72, "Nova Scotia Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "NS(S2)", 0},
    {73, "Nova Scotia Schedule 11 Tuition and Education Amounts", "NS(S11)", 0},
    {74, "NU428 Nunavut Tax", "NU428", 0},
    {75, "NU479 Nunavut Credits", "NU479", 0},
    {76, "Nunavut Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "NU(S2)", 0},
    {77, "Nunavut Schedule 11 Tuition, Education, and Textbook Amounts", "NU(S11)", 0},
    {78, "PE428 Prince Edward Island Tax and Credits", "PE428", 0},
    {79, "Prince Edward Island Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "PE(S2)",
     0},
    {80, "Prince Edward Island Schedule 11 Tuition and Education Amounts", "PE(S11)", 0},
    {81, "SK428 Saskatchewan Tax", "SK428", 0},
    {82, "Saskatchewan Schedule 2 Provincial Amounts Transferred From Your Spouse or Common-Law Partner", "SK(S2)",
     0},
    {83, "Saskatchewan Schedule 11 Unused Saskatchewan Tuition and Education Amounts", "SK(S11)", 0},
    {84, "YT428 Yukon Tax", "YT428", 0},
    {85, "YT432 Yukon First Nations Tax", "YT432", 0},
    {86, "YT479 Yukon Credits", "YT479", 0},
    {87, "T1241 Manitoba Mineral Exploration Tax Credit", "T1241", 0},
    {88, "T1237 Saskatchewan Farm and Small Business Capital Gains Tax Credit", "T1237", 0},
    {89, "T1219 Provincial and Territorial Alternative Minimum Tax", "T1219", FormFlag_Printable},
    {90, "Manitoba Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "MB(S2)", 0},
    {91, "Manitoba Schedule 11 Tuition and Education Amounts", "MB(S11)", 0},
    {92, "TL2 Claim for Meals and Lodging Expenses", "TL2", FormFlag_Multiple | FormFlag_SFD | FormFlag_Printable},
    {93, "Tax Summary", "T1KS", FormFlag_Mandatory},
    {94, "New Brunswick Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "NB(S2)", 0},
    {95, "New Brunswick Schedule 11 Tuition and Education Amounts", "NB(S11)", 0},
    {96, "T183 Information Return for Electronic Filing", "T183", FormFlag_Mandatory | FormFlag_Printable},
    {97, "T1153 Discounter Client Record", "T1153", 0},
    {98, "T1256 Manitoba Community Enterprise Development Tax Credit", "T1256", 0},
    {99, "T1258 New Brunswick Small Business Investor Tax Credit", "T1258", 0},
    {101, "T1135 Foreign Income Verification Statement", "T1135", FormFlag_Printable},
    {102, "T1M Moving Expenses Deduction", "T1M", FormFlag_Multiple | FormFlag_Printable},
    {103, "T1223 Clergy Residence Deduction", "T1223", FormFlag_Printable},
    {105, "T746 Calculating Your Deduction for Refund of Unused RRSP, PRPP and SPP Contributions", "T746",
     FormFlag_Printable},
    {106, "T1221 Ontario Focused Flow-Through Share Resource Expenses", "T1221", 0},
    {107, "T1229 Statement of Resource Expenses and Depletion Allowance", "T1229", FormFlag_Printable},
    {108, "T1272 Newfoundland and Labrador Direct Equity Tax Credit", "T1272", 0},
    {110, "Yukon Schedule 2 Amounts Transferred from Your Spouse or Common-law Partner", "YT(S2)", 0},
    {111, "Yukon Schedule 11 Tuition, Education, and Textbook Amounts", "YT(S11)", 0},
    {112, "T1285 Nova Scotia Equity Tax Credit", "T1285", 0},
    {113, "T1170 Capital Gains on Gifts of Certain Capital Property", "T1170", FormFlag_Printable},
    {114, "T4164 Manitoba Odour-Control Tax Credit Amounts", "T4164", 0},
    {116, "T1-ADJ T1 Adjustment Request", "T1ADJ", FormFlag_Printable},
    {117, "AUT-01 Authorize a Representative for Access by Phone and Mail", "T1013", FormFlag_Printable},
    {118, "T1032 Joint Election to Split Pension Income", "T1032", FormFlag_Printable},
    {119, "Schedule 6 Canada Workers Benefit", "Sch6", FormFlag_Printable},
    {120, "T1005 Manitoba Tuition Fee Income Tax Rebate", "T1005", 0},
    {121, "T1014 British Columbia Training Tax Credit (Individuals)", "T1014", 0},
    {122, "T1014-1 British Columbia Training Tax Credit (Employers)", "T1014-1", 0},
    {124, "T2205 Amounts from a Spousal or Common-law Partner RRSP, RRIF or SPP", "T2205",
     FormFlag_Multiple | FormFlag_Printable},
    {125, "T2125 Statement of Business or Professional Activities", "T2125",
     FormFlag_Multiple | FormFlag_Sharable | FormFlag_SFD | FormFlag_Printable},
    {126, "MB428-A Manitoba Family Tax Benefit", "MB428A", 0},
    {127, "SK479 Saskatchewan Credits", "SK479", 0},
    {128, "T1129 Newfoundland and Labrador Research and Development Tax Credit", "T1129", 0},
    {129, "T1297 Newfoundland and Labrador Resort Property Investment Tax Credit", "T1297", 0},
    {130, "T1256-1 Manitoba Small Business Venture Capital Tax Credit", "T1256-1", 0},
    {131, "T2125 Statement of Commission Income", "T2125C",
     FormFlag_Multiple | FormFlag_Sharable | FormFlag_SFD | FormFlag_Printable},
    {132, "T1299 Manitoba Book Publishing Tax Credit", "T1299", 0},
    {133, "Schedule 12 Multigenerational Home Renovation Tax Credit", "Sch12MHR", FormFlag_Printable},
    {134, "Retired form", "Unused134", FormFlag_Expired},
    {135, "T1232 Yukon Research and Development Tax Credit", "T1232", 0},
    {136, "RC267 Employee Contributions to a United States Retirement Plan - Temporary Assignments", "RC267",
     FormFlag_Printable},
    {137, "RC268 Employee Contributions to a United States Retirement Plan - Cross-Border Commuters", "RC268",
     FormFlag_Printable},
    {138, "RC269 Employee Contributions to a Foreign Pension Plan or Social Security Arrangement", "RC269",
     FormFlag_Printable},
    {139, "Schedule 13 Employment Insurance Premiums on Self-Employment and Other Eligible Earnings", "Sch13",
     FormFlag_Printable},
    {140, "ON-BEN Application for the Ontario Trillium Benefit", "ON-BEN", 0},
    {143, "British Columbia Schedule 12 Home Renovation Expenses", "BC(S12)", 0},
    {144, "RC360 Saskatchewan Graduate Retention Program Tuition Tax Credit", "RC360", 0},
    {145, "RC359 Tax on Excess Employees Profit Sharing Plan Amounts", "RC359", FormFlag_Printable},
    {146, "T1014-2 British Columbia Shipbuilding and Ship Repair Industry Tax Credit", "T1014-2", 0},
    {147, "T2091(IND) Designation of a Property as a Principal Residence by an Individual", "T2091",
     FormFlag_Multiple | FormFlag_SFD | FormFlag_Printable},
    {148, "RC381 Inter-provincial Calculation for CPP and QPP Contributions and Overpayments", "RC381",
     FormFlag_Printable},
    {149, "RC383 Tax-Exempt Earned Income and Contributions for a Pooled Registered Pension Plan", "RC383",
     FormFlag_Printable},
    {150, "Schedule 8 Canada Pension Plan Contributions and Overpayment", "Sch8", FormFlag_Printable},
    {151, "Retired form", "Unused151", FormFlag_Expired},
    {152, "T1256-2 Manitoba Employee Share Purchase Tax Credit", "T1256-2", 0},
    {153, "New Brunswick Schedule 12 Seniors' Home Renovation Tax Credit", "NB(S12)", 0},
    {156, "T2203 Provincial and Territorial Taxes - Multiple Jurisdictions", "T2203", 0},
    {157, "Schedule 12 Home Accessibility Expenses", "Sch12", FormFlag_Printable},
    {159, "Tax Summary (Re-filing)", "T1KSRefile", 0},
    {160, "T2091(IND) Designation of a Principal Residence for the Estate of a Deceased Individual", "T2091E",
     FormFlag_Multiple | FormFlag_SFD | FormFlag_Printable},
    {161, "Section 216 Return of Income", "T1159", 0},
    {165, "Tax Summary (Prior Year)", "T1KSPrior", 0},
    {166, "Retired form", "Unused166", FormFlag_Expired},
    {167, "Schedules A and B Statement of World Income and Allowable Federal Credits", "SchA/B", 0},
    {168, "Schedule C Electing under Section 217", "SchC", 0},
    {169, "ON428-A Low-income Individuals and Families Tax Credit", "ON428A", 0},
    {170, "ON479-A Childcare Access and Relief from Expenses Tax Credit", "ON479A", 0},
    {171, "T90 Income Exempt from Tax under the Indian Act", "T90", FormFlag_Printable},
    {172, "Yukon Schedule 14 Yukon Business Carbon Price Rebate", "YT(S14)", 0},
    {173, "T224 Nova Scotia Venture Capital Tax Credit", "T224", FormFlag_Printable},
    {174, "T225 Nova Scotia Innovation Equity Tax Credit", "T225", FormFlag_Printable},
    {179, "T777S Statement of Employment Expenses for Working at Home", "T777S", FormFlag_Printable},
    {181, "T185 Pre-authorized Debit Agreement", "T185", FormFlag_Printable},
    {184, "RC59 Business Consent", "RC59", FormFlag_Printable},
    {185, "RC59X Cancel Business Consent", "RC59X", FormFlag_Printable},
    {186, "T1044 Non-Profit Organization Information Return", "T1044", FormFlag_Printable},
    {188, "NL479 Newfoundland and Labrador Credits", "NL479", 0},
    {189, "Saskatchewan Schedule 12 Saskatchewan Home Renovation Tax Credit", "SK(S12)", 0},
    {193, "T2043 Return of Fuel Charge Proceeds to Farmers Tax Credit", "T2043", FormFlag_Printable},
    {198, "Retired form", "Unused198", FormFlag_Expired},
    {199, "T2039 Air Quality Improvement Tax Credit", "T2039", FormFlag_Printable},
    {200, "Retired form", "Unused", FormFlag_Expired},
    {205, "Schedule 15 FHSA Contributions, Transfers and Activities", "Sch15", FormFlag_Printable},
    {206, "T1279 Saskatchewan Mineral Exploration Tax Credit", "T1279", 0},
    {207, "T1248 Schedule D Information About Your Residency Status", "T1248D", FormFlag_Printable},
    {208, "T1356 British Columbia Clean Buildings Tax Credit", "T1356", 0},
    {209, "Instalment Calculation", "Instalment", 0},
    {210, "Worksheet WS-D1 Dividends, Interest and Carrying Charges", "WS-D1", FormFlag_Printable},
    {211, "T1294 Manitoba Green Energy Equipment Tax Credit", "T1294", 0},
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

// The federal forms of the return's form list, in form-id order.
const FederalFormInfo Federal_Forms_Info[] = {
    {1, FederalFormFlag_Addable, 1},   // T1
    {3, FederalFormFlag_Addable, 0},   // Schedule 2
    {4, FederalFormFlag_Addable, 0},   // Schedule 3
    {6, FederalFormFlag_Addable, 0},   // Schedule 5
    {7, FederalFormFlag_Addable, 0},   // Schedule 7
    {9, FederalFormFlag_Addable, 0},   // Schedule 9
    {10, FederalFormFlag_Addable, 0},  // Schedule 10
    {11, FederalFormFlag_Addable, 0},  // Schedule 11
    {13, FederalFormFlag_Addable, 0},  // T778
    {14, FederalFormFlag_Addable, 0},  // T929
    {17, FederalFormFlag_Addable, 0},  // T1172
    {18, FederalFormFlag_Addable, 0},  // T1212
    {20, FederalFormFlag_Addable, 0},  // T2038
    {23, FederalFormFlag_Addable, 0},  // T2204
    {28, FederalFormFlag_Addable, 0},  // GST370
    {29, FederalFormFlag_Addable, 0},  // T1206
    {30, FederalFormFlag_Addable, 0},  // T626
    {31, FederalFormFlag_Addable, 0},  // T691
    {32, FederalFormFlag_Addable, 0},  // T936
    {35, FederalFormFlag_Addable, 0},  // T2209
    {37, FederalFormFlag_Addable, 0},  // T2017
    {38, FederalFormFlag_Addable, 0},  // T5013 partnership summary
    {39, FederalFormFlag_Addable, 0},  // T1A
    {40, FederalFormFlag_Addable, 0},  // T657
    {49, FederalFormFlag_Addable, 0},  // T2222
    {52, FederalFormFlag_Addable, 0},  // T1DD
    {53, FederalFormFlag_Addable, 0},  // RC71
    {55, FederalFormFlag_Addable, 0},  // T5004
    {57, FederalFormFlag_Addable, 0},  // CPT20
    {89, FederalFormFlag_Addable, 0},  // T1219
    {93, FederalFormFlag_Addable, 1},  // summary
    {96, FederalFormFlag_Addable, 0},  // T183
    {97, FederalFormFlag_Addable, 0},  // T1153
    {101, FederalFormFlag_Addable, 0}, // T1135
    {102, FederalFormFlag_Addable, 0}, // T1M
    {103, FederalFormFlag_Addable, 0}, // T1223
    {105, FederalFormFlag_Addable, 0}, // T746
    {107, FederalFormFlag_Addable, 0}, // T1229
    {113, FederalFormFlag_Addable, 0}, // T1170
    {116, FederalFormFlag_Addable, 0}, // T1-ADJ
    {117, FederalFormFlag_Addable, 0}, // T1013
    {118, FederalFormFlag_Addable, 0}, // T1032
    {119, FederalFormFlag_Addable, 0}, // Schedule 6
    {124, FederalFormFlag_Addable, 0}, // T2205
    {133, FederalFormFlag_Addable, 0}, // Schedule 12 multigenerational renovation
    {136, FederalFormFlag_Addable, 0}, // RC267
    {137, FederalFormFlag_Addable, 0}, // RC268
    {138, FederalFormFlag_Addable, 0}, // RC269
    {139, FederalFormFlag_Addable, 0}, // Schedule 13
    {145, FederalFormFlag_Addable, 0}, // RC359
    {147, FederalFormFlag_Addable, 0}, // T2091
    {148, FederalFormFlag_Addable, 0}, // RC381
    {149, FederalFormFlag_Addable, 0}, // RC383
    {150, FederalFormFlag_Addable, 0}, // Schedule 8
    {156, FederalFormFlag_Addable, 0}, // T2203
    {157, FederalFormFlag_Addable, 0}, // Schedule 12 home accessibility
    {159, 0, 1},                       // summary of the re-filed return
    {160, FederalFormFlag_Addable, 0}, // T2091 for an estate
    {161, 0, 1},                       // T1159, the return of jurisdiction 15
    {165, 0, 1},                       // prior-year summary
    {167, 0, 1},                       // Schedule A/B, by jurisdiction
    {168, 0, 1},                       // Schedule C, by jurisdiction
    {171, FederalFormFlag_Addable, 0}, // T90
    {173, FederalFormFlag_Addable, 0}, // T224
    {174, FederalFormFlag_Addable, 0}, // T225
    {179, FederalFormFlag_Addable, 0}, // T777S
    {181, FederalFormFlag_Addable, 0}, // T185
    {184, FederalFormFlag_Addable, 0}, // RC59
    {185, FederalFormFlag_Addable, 0}, // RC59X
    {186, FederalFormFlag_Addable, 0}, // T1044
    {193, FederalFormFlag_Addable, 0}, // T2043
    {199, FederalFormFlag_Addable, 0}, // T2039
    {205, FederalFormFlag_Addable, 0}, // Schedule 15
    {207, FederalFormFlag_Addable, 0}, // T1248 Schedule D
    {209, FederalFormFlag_Addable, 0}, // instalment calculation
    {210, FederalFormFlag_Addable, 0}, // WS-D1
    {212, FederalFormFlag_Addable, 0}, // T2048
    {213, FederalFormFlag_Addable, 0}, // T1198
};
const int Federal_Forms_Num = int(sizeof(Federal_Forms_Info) / sizeof(Federal_Forms_Info[0]));

// The forms of each jurisdiction's plug-in: first the forms every resident holds, then the
// ones the user may add. Each province's plug-in brings its rows.
namespace {
const ProvinceFormInfo kFormsAB[] = {
    {45, 1},  // AB428
    {47, 0},  // AB(S2)
    {48, 0},  // AB(S11)
};
const ProvinceFormInfo kFormsBC[] = {
    {41, 1},   // BC428
    {42, 1},   // BC479
    {43, 0},   // BC(S2)
    {44, 0},   // BC(S11)
    {50, 0},   // T1231
    {56, 0},   // FIN 542
    {121, 0},  // T1014
    {122, 0},  // T1014-1
    {143, 0},  // BC(S12)
    {146, 0},  // T1014-2
    {208, 0},  // T1356
};
const ProvinceFormInfo kFormsMB[] = {
    {60, 1},   // MB428
    {126, 1},  // MB428-A
    {61, 1},   // MB479
    {90, 0},   // MB(S2)
    {91, 0},   // MB(S11)
    {87, 0},   // T1241
    {98, 0},   // T1256
    {130, 0},  // T1256-1
    {152, 0},  // T1256-2
    {120, 0},  // T1005
    {211, 0},  // T1294
    {132, 0},  // T1299
};
const ProvinceFormInfo kFormsNB[] = {
    {62, 1},   // NB428
    {94, 0},   // NB(S2)
    {95, 0},   // NB(S11)
    {153, 0},  // NB(S12)
    {99, 0},   // T1258
};
const ProvinceFormInfo kFormsNL[] = {
    {63, 1},   // NL428
    {188, 1},  // NL479
    {64, 0},   // NL(S2)
    {65, 0},   // NL(S11)
    {128, 0},  // T1129
    {108, 0},  // T1272
    {129, 0},  // T1297
};
const ProvinceFormInfo kFormsNS[] = {
    {70, 1},   // NS428
    {71, 0},   // NS479
    {72, 0},   // NS(S2)
    {73, 0},   // NS(S11)
    {112, 0},  // T1285
};
const ProvinceFormInfo kFormsNT[] = {
    {66, 1},  // NT428
    {67, 1},  // NT479
    {68, 0},  // NT(S2)
    {69, 0},  // NT(S11)
};
const ProvinceFormInfo kFormsNU[] = {
    {74, 1},  // NU428
    {75, 1},  // NU479
    {76, 0},  // NU(S2)
    {77, 0},  // NU(S11)
};
const ProvinceFormInfo kFormsON[] = {
    {24, 1},   // ON428
    {25, 1},   // ON479
    {140, 1},  // ON-BEN
    {26, 0},   // ON(S2)
    {27, 0},   // ON(S11)
    {58, 0},   // T1219-ON
    {106, 0},  // T1221
    {169, 0},  // ON428-A
    {170, 0},  // ON479-A
};
const ProvinceFormInfo kFormsPE[] = {
    {78, 1},  // PE428
    {79, 0},  // PE(S2)
    {80, 0},  // PE(S11)
};
const ProvinceFormInfo kFormsSK[] = {
    {81, 1},   // SK428
    {127, 1},  // SK479
    {82, 0},   // SK(S2)
    {83, 0},   // SK(S11)
    {189, 0},  // SK(S12)
    {206, 0},  // T1279
    {88, 0},   // T1237
    {144, 0},  // RC360
};
const ProvinceFormInfo kFormsYT[] = {
    {84, 1},   // YT428
    {86, 1},   // YT479
    {85, 1},   // YT432
    {110, 0},  // YT(S2)
    {111, 0},  // YT(S11)
    {172, 0},  // YT(S14)
    {135, 0},  // T1232
};

template <std::size_t N>
constexpr ProvinceFormsRow rowOf(const ProvinceFormInfo (&forms)[N])
{
    return {forms, int(N)};
}
} // namespace

const ProvinceFormsRow Province_Forms_Info[] = {
    {nullptr, 0},       // 0
    rowOf(kFormsAB),    // 1
    rowOf(kFormsBC),    // 2
    rowOf(kFormsMB),    // 3
    rowOf(kFormsNB),    // 4
    rowOf(kFormsNL),    // 5
    rowOf(kFormsNS),    // 6
    rowOf(kFormsNT),    // 7
    rowOf(kFormsNU),    // 8
    rowOf(kFormsON),    // 9
    rowOf(kFormsPE),    // 10
    {nullptr, 0},       // 11, Quebec: no plug-in
    rowOf(kFormsSK),    // 12
    rowOf(kFormsYT),    // 13
};
const int Province_Forms_Num = int(sizeof(Province_Forms_Info) / sizeof(Province_Forms_Info[0]));

// T776, T1163, T2042, T2121, T2125 (business or professional), T2125 (commission).
const int SFD_Forms_Info[] = {12, 15, 21, 51, 59, 92, 125, 131, 147, 160};
const int SFD_Forms_Num = int(sizeof(SFD_Forms_Info) / sizeof(SFD_Forms_Info[0]));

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

const ProvinceFormsRow* provinceForms(int code)
{
    if (code < 0 || code >= Province_Forms_Num)
        return nullptr;
    return &Province_Forms_Info[code];
}
} // namespace GlobalTables

static bool formHasFlag(int type, unsigned char flag)
{
    const GlobalFormInfoRow* r = GlobalTables::formRow(type);
    return r && (r->flags & flag);
}

bool IsMultipleForm(int formType) { return formHasFlag(formType, FormFlag_Multiple); }
bool IsSFDForm(int formType)
{
    for (int i = 0; i < SFD_Forms_Num; ++i)
        if (SFD_Forms_Info[i] == formType)
            return true;
    return false;
}
bool IsFormSharable(int formType) { return formHasFlag(formType, FormFlag_Sharable); }
bool IsSlipSharable(int slipType) { return slipType == SLIP_T3 || slipType == SLIP_T5; }
bool IsFormExpired(int formType, int) { return formHasFlag(formType, FormFlag_Expired); }
bool FormNeedsDependants(int formType) { return formHasFlag(formType, FormFlag_NeedsDependants); }

bool IsFormMandatory(unsigned char edition, int province, int formType)
{
    if (formType == FORM_T183New)
        return edition == formkit::kEditionCode;
    if (formHasFlag(formType, FormFlag_Mandatory))
        return true;
    if (const ProvinceFormsRow* row = GlobalTables::provinceForms(province))
        for (int i = 0; i < row->count; ++i)
            if (row->forms[i].type == formType)
                return row->forms[i].flag != 0;
    return false;
}

bool IsProvinceSupported(int code) { return code >= 1 && code <= 13 && code != PROV_QC; }
bool isCanProvince(int code) { return code >= 1 && code <= 13; }

void getOSLibFilename(const QString& folder, QString& inOut)
{
    QString file = QStringLiteral("lib") + inOut + QStringLiteral(".so");
    inOut = folder.isEmpty() ? file : QDir(folder).filePath(file);
}
