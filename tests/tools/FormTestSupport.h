// Helpers the form suites share: storage round trips, filing records, field-list fixtures
// and their comparison with a form's registered fields. Generic over CTaxData_Form/CField.
#pragma once
#include "CString.h"
#include "FormkitTypes.h"
#include <QByteArray>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class CField;
class CTaxData_Form;
struct NetfileGenObjParamStru;

namespace formtest {

// The text the return file passes to a form's record (the record does not encode it).
extern const char* const kFileText;

// --- Storage --------------------------------------------------------------------------------

// Stores the form as the return file does. `ok`, when given, tells whether the stream stayed sound.
QByteArray store(CTaxData_Form& form, unsigned int version = formkit::kCurrentFileVersion, bool* ok = nullptr);
// Loads the form from bytes; returns whether the stream stayed sound. `atEnd`, when given,
// tells whether every byte was used.
bool loadStream(CTaxData_Form& form, const QByteArray& bytes, unsigned int version, bool* atEnd);
// Loads the form from bytes; true when the stream stayed sound and every byte was used.
bool load(CTaxData_Form& form, const QByteArray& bytes, unsigned int version = formkit::kCurrentFileVersion);

// Gives every field of a list a value of its own, different from its default, counting on from seed.
void fillFields(const std::vector<CField*>& fields, int seed);
// Gives every field of the form and of its worksheets a value of its own.
void fillEverything(CTaxData_Form& form);

using FormMaker = std::function<std::unique_ptr<CTaxData_Form>()>;
// A filled form, stored and read into a new one, reads back every value, and stores the same
// bytes again.
void expectReadsBackWhatItWrote(const FormMaker& make);
// Half of a filled form's record and a few bytes of garbage are refused without a crash.
void expectDamagedRecordsRefused(const FormMaker& make);

// Sets amounts (percentages too) of a form by field name; a name the form lacks fails the test.
void setAmounts(CTaxData_Form& form, const std::vector<std::pair<const char*, double>>& amounts);
// Expects amounts of a form by field name, each exactly.
void expectAmounts(const CTaxData_Form& form, const std::vector<std::pair<const char*, double>>& amounts);

// Expects every field of the form but the named ones at zero: amounts and percentages 0,
// whole numbers and boxes 0, texts empty.
void expectZeroExcept(const CTaxData_Form& form, const std::set<std::string>& names);

// A form record as an older program wrote it: the named amounts and no worksheets.
QByteArray recordOfAmounts(const std::vector<std::pair<const char*, double>>& amounts,
                           unsigned int version = formkit::kCurrentFileVersion);

// --- Filing records -------------------------------------------------------------------------

using FiledRecord = std::pair<int, std::string>;

// The (code, value) pairs of filing record text, in order.
std::vector<FiledRecord> parseFiledRecords(const CString& text);
// What the form files in that mode through param (its record text is collected here), in order.
std::vector<FiledRecord> filedRecords(CTaxData_Form& form, unsigned char mode, NetfileGenObjParamStru& param);
// What the form files in that mode with a fresh param, in order.
std::vector<FiledRecord> filedRecords(CTaxData_Form& form, unsigned char mode = 1);

// A statement's selected-financial-data element as WriteNetfile writes it in that mode: the
// text, its records in order, and the codes the parameter record collected.
struct FiledElement {
    std::string xml;
    std::vector<FiledRecord> records;
    std::map<int, CString> codes;
};
FiledElement fileElement(CTaxData_Form& form, unsigned char mode = 1);

// Filed XML read back by an XML reader inside a root that declares the filing's prefixes; a
// text that is not well-formed fails the test. The texts of the elements of that name, in
// order, and the names of the elements at a depth (1: the top elements of the text).
std::vector<std::string> xmlTexts(const std::string& xml, const char* element);
std::vector<std::string> xmlElementsAt(const std::string& xml, int depth);

// What Validate reports, checking that its count matches the messages.
std::vector<CString> validationMessages(CTaxData_Form& form);

// --- Field-list fixtures (tests/data) -------------------------------------------------------

// Lenient skips what it cannot read; Strict also fails the test on it.
enum class FixtureCheck { Lenient, Strict };

// A row fixture: "position name kind line max-length first-version entry calculated", and
// "W position name class" for worksheets.
struct FieldRow {
    int position;
    std::string name;
    std::string kind;
    int line;
    std::string maxLength;
    unsigned int version;
    std::string entry;
    std::string calculated;
};

struct WorksheetRow {
    int position;
    std::string name;
    std::string className;
};

struct RowFixture {
    std::vector<FieldRow> fields;
    std::vector<WorksheetRow> worksheets;
};

// Strict: the file must open and every line must be a field row.
RowFixture readRowFixture(const char* fileName, FixtureCheck check = FixtureCheck::Lenient);

// A name fixture: names in registration order under "[fields]" and "[worksheets]".
struct NameFixture {
    std::vector<std::string> fields;
    std::vector<std::string> worksheets;
};

// The file must open; Strict: a name before a section marker fails the test too.
NameFixture readNameFixture(const char* fileName, FixtureCheck check = FixtureCheck::Lenient);

// The kind of a field as the row fixtures name it (amount, choice, check, text, date, percent).
std::string fieldKindName(const CField& f);

// Which kinds the entry and calculated columns are checked for.
enum class EntryFlagsOf { Amounts, AmountsAndPercents };

// Expects the field registered at index to match its row: position, name, kind, line id,
// first version, and the text length or the entry/calculated flags where the row has them.
void expectFieldMatchesRow(const CField& f, const FieldRow& row, size_t index,
                           EntryFlagsOf flags = EntryFlagsOf::AmountsAndPercents);

// Expects the form's fields from index `first` on to match the fixture's rows one by one, each
// name registered once and still current, with the attribute attributeOf gives for its row.
void expectFieldsMatchFixture(const CTaxData_Form& form, size_t first, const RowFixture& fx,
                              int (*attributeOf)(const FieldRow& row));

// Expects the form's fields and worksheets to carry the fixture's names, in order.
void expectNamesInOrder(const CTaxData_Form& form, const NameFixture& fx);

} // namespace formtest
