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
    FormFlag_Mandatory = 0x10,      // every person holds it
    FormFlag_SFD = 0x20,            // a statement form; IsSFDForm reads SFD_Forms_Info, which lists the same
    FormFlag_Printable = 0x40
};

// A federal form as the return's form list sees it. flags bit 0: the user may add it
// (FederalFormFlag_Addable); programMade non-zero: the program adds and removes it itself,
// so it is never offered for adding.
struct FederalFormInfo {
    int type;
    unsigned char flags;
    unsigned char programMade;
};
enum FederalFormFlag : unsigned char { FederalFormFlag_Addable = 0x01 };

// A form of one jurisdiction's plug-in. flag non-zero: every resident of the jurisdiction
// holds it (the program adds it and refuses to remove it); 0: the user may add it.
struct ProvinceFormInfo {
    int type;
    unsigned char flag;
};
// The forms of one jurisdiction, in the order they are added.
struct ProvinceFormsRow {
    const ProvinceFormInfo* forms;
    int count;
};

extern const GlobalFormInfoRow Global_Forms_Info[];
extern const int Global_Forms_Num;
extern const GlobalSlipInfoRow Global_Slips_Info[];
extern const int Global_Slips_Num;
extern const GlobalTaxWizardInfoRow Global_TaxWizard_Info[];
extern const int Global_TaxWizard_Num;
extern const GlobalProvInfoRow Global_Provs_Info[];
extern const int Global_Provs_Num;
extern const FederalFormInfo Federal_Forms_Info[];
extern const int Federal_Forms_Num;
// Indexed by jurisdiction code 0 to 13; codes above 13 have no forms of their own.
extern const ProvinceFormsRow Province_Forms_Info[];
extern const int Province_Forms_Num;
// The statement forms (business, professional, commission, rental, farming and fishing
// income): the person may hold several of each, and the year roll treats them apart.
extern const int SFD_Forms_Info[];
extern const int SFD_Forms_Num;

namespace GlobalTables {
const GlobalFormInfoRow* formRow(int type);
const char* formCaption(int type);
const char* slipCaption(int type);
const char* taxWizardCaption(int type);
const GlobalProvInfoRow* provRow(int code);
// The forms of a jurisdiction; null for a code outside 0 to 13.
const ProvinceFormsRow* provinceForms(int code);
} // namespace GlobalTables

bool IsMultipleForm(int formType);
bool IsSFDForm(int formType);
bool IsFormSharable(int formType);
bool IsSlipSharable(int slipType);
bool IsFormExpired(int formType, int province);
// Whether every person of the jurisdiction holds the form: the forms every return holds, the
// T183 of the edition that files for a client, and the jurisdiction's own mandatory forms.
bool IsFormMandatory(unsigned char edition, int province, int formType);
bool FormNeedsDependants(int formType);
// Jurisdictions with a plug-in of their own: 1 to 10, 12 and 13.
bool IsProvinceSupported(int code);
bool isCanProvince(int code);
// Turns a library base name into this system's file name of the library, in place.
void getOSLibFilename(const QString& folder, QString& inOut);
