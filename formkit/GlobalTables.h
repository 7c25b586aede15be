#pragma once
#include "FormkitTypes.h"
#include <QString>

// The global tables of forms, slips, interview data and jurisdictions, and the predicates
// over them. Rows are added as the classes they describe come into the program.

struct GlobalFormInfoRow {
    int type;                 // form id
    const char* caption;      // shown in the form tree and messages
    const char* shortName;    // the form's name ("T1", "T183", ...)
    unsigned char flags;      // see the FormFlag values
};

struct GlobalSlipInfoRow {
    int type;
    const char* caption;
};

struct GlobalTaxWizardInfoRow {
    int type;
    const char* caption;
    bool alwaysPresent;
};

struct GlobalProvInfoRow {
    int code;
    const char* name;         // jurisdiction name (goes into the T1's fld_Province)
    const char* abbreviation; // two-letter code filed
    const char* unused;
    const char* libraryBase;  // plug-in library base name; empty: no plug-in
};

enum FormFlag : unsigned char {
    FormFlag_Multiple = 0x01,       // may occur several times per person
    FormFlag_NeedsDependants = 0x02,
    FormFlag_Sharable = 0x04,
    FormFlag_Expired = 0x08,
    FormFlag_Mandatory = 0x10,
    FormFlag_SFD = 0x20,            // statement form (selected financial data)
    FormFlag_Printable = 0x40
};

extern const GlobalFormInfoRow Global_Forms_Info[];
extern const int Global_Forms_Num;
extern const GlobalSlipInfoRow Global_Slips_Info[];
extern const int Global_Slips_Num;
extern const GlobalTaxWizardInfoRow Global_TaxWizard_Info[];
extern const int Global_TaxWizard_Num;
extern const GlobalProvInfoRow Global_Provs_Info[];
extern const int Global_Provs_Num;

namespace GlobalTables {
const GlobalFormInfoRow* formRow(int type);
const char* formCaption(int type);
const char* slipCaption(int type);
const char* taxWizardCaption(int type);
const GlobalProvInfoRow* provRow(int code);
} // namespace GlobalTables

bool IsMultipleForm(int formType);
bool IsSFDForm(int formType);
bool IsFormSharable(int formType);
bool IsSlipSharable(int slipType);
bool IsFormExpired(int formType, int province);
bool IsFormMandatory(unsigned char edition, int province, int formType);
bool FormNeedsDependants(int formType);
// Jurisdictions with a plug-in of their own: 1 to 10, 12 and 13.
bool IsProvinceSupported(int code);
bool isCanProvince(int code);
// Turns a library base name into this system's file name of the library, in place.
void getOSLibFilename(const QString& folder, QString& inOut);
