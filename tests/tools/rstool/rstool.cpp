// rstool: builds and lists return files for tests and examples, through the program's own
// return document.
//
//   rstool new --juris N [--spouse-juris M] [--set FIELD=VALUE ...] [--set2 FIELD=VALUE ...]
//              [--password TEXT] [--plugins FOLDER] -o FILE.r25
//   rstool dump FILE.r25 [--password TEXT] [--plugins FOLDER]
//   rstool calc FILE.r25 --print FIELD[,FIELD...] [--person 1|2] [--password TEXT] [--plugins FOLDER]
//   rstool autofill FILE.r25 DELIVERY.xml [--person 1|2] [--password TEXT] [--plugins FOLDER]
//
// autofill applies a delivered tax data item (the item element as the document's root) to the
// person, taking everything, as the auto-fill wizard does with all chosen, and saves the file.
//
// calc reads the file, calculates the whole return and prints each field asked for as
// "FIELD=VALUE", one per line; amounts are written with every digit needed to read back the
// same double.
//
// FIELD is a field of the return form, "WORKSHEET.FIELD" for a field of one of its worksheets,
// or "FORMID:FIELD" for a field of another form (created when the person has none).
#include "CFloatField.h"
#include "CMultiProvsTaxMgr.h"
#include "CTaxData_Form.h"
#include "CWSBaseData.h"
#include "DataAFR.h"
#include "DataNewReturnBasic.h"
#include "FormkitMessages.h"
#include "FormkitPrompts.h"
#include "GlobalTables.h"
#include "IndividualTaxData.h"
#include "ReturnFileData.h"
#include "TDDTaxDataOnePerson.h"
#include "TaxDataFactory.h"
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: rstool new --juris N [--spouse-juris M] [--set FIELD=VALUE ...] [--set2 FIELD=VALUE ...]\n"
                 "                  [--password TEXT] [--plugins FOLDER] -o FILE.r25\n"
                 "       rstool dump FILE.r25 [--password TEXT] [--plugins FOLDER]\n"
                 "       rstool calc FILE.r25 --print FIELD[,FIELD...] [--person 1|2] [--password TEXT]\n"
                 "                  [--plugins FOLDER]\n"
                 "       rstool autofill FILE.r25 DELIVERY.xml [--person 1|2] [--password TEXT] [--plugins FOLDER]\n");
    return 1;
}

CField* findField(CTaxData_Form* form, const QString& name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return form->findField(CString(name));
    CWSBaseData* ws = form->findWorksheet(CString(name.left(dot)));
    return ws ? ws->findField(CString(name.mid(dot + 1))) : nullptr;
}

// "FIELD=VALUE" or "FORMID:FIELD=VALUE" on one person; false with a message when it cannot be set.
bool applyAssignment(IndividualTaxData& person, const QString& assignment)
{
    const int eq = assignment.indexOf(QLatin1Char('='));
    if (eq <= 0) {
        std::fprintf(stderr, "rstool: not FIELD=VALUE: %s\n", qPrintable(assignment));
        return false;
    }
    QString target = assignment.left(eq);
    const QString value = assignment.mid(eq + 1);
    int formId = FORM_T1New;
    const int colon = target.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        bool ok = false;
        formId = target.left(colon).toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "rstool: not a form id: %s\n", qPrintable(target.left(colon)));
            return false;
        }
        target = target.mid(colon + 1);
    }
    CTaxData_Form* form = person.GetTaxForm(formId, 0, true);
    if (!form) {
        std::fprintf(stderr, "rstool: form %d cannot be made for this person\n", formId);
        return false;
    }
    CField* field = findField(form, target);
    if (!field) {
        std::fprintf(stderr, "rstool: form %d has no field %s\n", formId, qPrintable(target));
        return false;
    }
    field->fromText(CString(value));
    return true;
}

int commandNew(const QStringList& args)
{
    int juris = 0;
    int spouseJuris = 0;
    QString output;
    QString password;
    QStringList set1, set2;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--juris") && hasValue)
            juris = args[++i].toInt();
        else if (a == QLatin1String("--spouse-juris") && hasValue)
            spouseJuris = args[++i].toInt();
        else if (a == QLatin1String("--set") && hasValue)
            set1 << args[++i];
        else if (a == QLatin1String("--set2") && hasValue)
            set2 << args[++i];
        else if (a == QLatin1String("--password") && hasValue)
            password = args[++i];
        else if (a == QLatin1String("--plugins") && hasValue)
            CMultiProvsTaxMgr::SetPluginFolder(args[++i]);
        else if (a == QLatin1String("-o") && hasValue)
            output = args[++i];
        else
            return usage();
    }
    if (juris <= 0 || output.isEmpty() || (!set2.isEmpty() && spouseJuris <= 0))
        return usage();

    const bool coupled = spouseJuris > 0;
    DataNewReturnBasic answers;
    answers.nJurisdiction = juris;
    answers.nMaritalStatus = coupled ? 0 : 5;
    ReturnFileData data(1);
    if (data.InitNewReturn(answers) != 0) {
        std::fprintf(stderr, "rstool: a return of jurisdiction %d cannot be set up\n", juris);
        return 3;
    }
    if (coupled) {
        DataNewReturnBasic spouseAnswers;
        spouseAnswers.nJurisdiction = spouseJuris;
        spouseAnswers.nMaritalStatus = 0;
        ReturnFileData spouse(1);
        if (spouse.InitNewReturn(spouseAnswers) != 0) {
            std::fprintf(stderr, "rstool: a return of jurisdiction %d cannot be set up\n", spouseJuris);
            return 3;
        }
        data.CoupleWith(spouse);
    }
    for (const QString& s : set1)
        if (!applyAssignment(*data.GetTaxDataByIndex(ReturnFileData::kPerson1), s))
            return 2;
    for (const QString& s : set2)
        if (!applyAssignment(*data.GetTaxDataByIndex(ReturnFileData::kPerson2), s))
            return 2;
    if (!password.isEmpty()) {
        data.GetTaxDataByIndex(ReturnFileData::kPerson1)->SetReturnPassword(CString(password));
        if (coupled)
            data.GetTaxDataByIndex(ReturnFileData::kPerson2)->SetReturnPassword(CString(password));
    }
    const int saved = data.SaveFile(output, formkit::kEditionCode);
    if (saved != 0) {
        std::fprintf(stderr, "rstool: %s not written (%d)\n", qPrintable(output), saved);
        return 3;
    }
    return 0;
}

void dumpFields(const std::vector<CField*>& fields, const std::vector<CField*>* defaults, const QString& prefix)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        const CField* f = fields[i];
        if (defaults && i < defaults->size() && f->sameValue(*(*defaults)[i]))
            continue;
        std::printf("    %s%s = %s\n", qPrintable(prefix), f->name().c_str(), f->toText().c_str());
    }
}

void dumpForm(CTaxData_Form* form, const char* what, const TaxFormEntry& e)
{
    const char* caption = std::string(what) == "form" ? GlobalTables::formCaption(e.nType)
                                                      : GlobalTables::slipCaption(e.nType);
    std::printf("  %s %d instance %d share %d \"%s\"\n", what, e.nType, e.nInstance, e.nShareId,
                caption ? caption : "");
    if (!form)
        return;
    std::unique_ptr<CTaxData_Form> fresh(std::string(what) == "form" ? CreateTaxFormData(unsigned(e.nType))
                                                                      : CreateSlipData(unsigned(e.nType)));
    const bool comparable = fresh && fresh->fields().size() == form->fields().size()
                            && fresh->worksheets().size() == form->worksheets().size();
    dumpFields(form->fields(), comparable ? &fresh->fields() : nullptr, QString());
    for (size_t w = 0; w < form->worksheets().size(); ++w) {
        CWSBaseData* ws = form->worksheets()[w];
        dumpFields(ws->fields(), comparable ? &fresh->worksheets()[w]->fields() : nullptr,
                   QString(ws->getName()) + QLatin1Char('.'));
    }
}

int commandDump(const QStringList& args)
{
    QString input;
    QString password;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--password") && i + 1 < args.size())
            password = args[++i];
        else if (a == QLatin1String("--plugins") && i + 1 < args.size())
            CMultiProvsTaxMgr::SetPluginFolder(args[++i]);
        else if (input.isEmpty() && !a.startsWith(QLatin1String("--")))
            input = a;
        else
            return usage();
    }
    if (input.isEmpty())
        return usage();
    setTextAnswerer([password](const CString&, const CString&, CString& out, bool) {
        out = CString(password);
        return !password.isEmpty();
    });
    int result = 0;
    std::unique_ptr<ReturnFileData> data(ReadReturnFile(input, result));
    std::printf("result %d\n", result);
    if (result != 0)
        return 4;
    for (int index : {ReturnFileData::kPerson1, ReturnFileData::kPerson2}) {
        const IndividualTaxData* p = data->GetTaxDataByIndex(index);
        std::printf("person %d: jurisdiction %d version %u year %d next %d password %s coupled %d\n",
                    index == ReturnFileData::kPerson1 ? 1 : 2, p->m_nProvince, p->m_nFileVersion, p->m_nTaxYear,
                    p->m_nNextId, p->IsPasswordProtected() ? "yes" : "no", p->IsCoupledReturn() ? 1 : 0);
        for (const TaxFormEntry* e : p->forms())
            dumpForm(e->pForm, "form", *e);
        for (const TaxFormEntry* e : p->slips())
            dumpForm(e->pForm, "slip", *e);
        for (const TaxDataEntry* e : p->notes())
            std::printf("  note %d\n", e->nType);
        for (const IndividualTaxData::KeptRecord& r : p->keptRecords())
            std::printf("  kept %s %d instance %d share %d (%d bytes)\n",
                        r.kind == IndividualTaxData::KeptRecord::Form ? "form"
                        : r.kind == IndividualTaxData::KeptRecord::Slip ? "slip"
                                                                        : "note",
                        r.nType, r.nInstance, r.nShareId, int(r.bytes.size()));
    }
    std::printf("dependants %d\n", data->Dependants().count());
    return 0;
}

// The shortest text without an exponent that reads back as the same double.
std::string fullPrecision(double value)
{
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, r.ptr);
}

// "FIELD" of the return form, "WORKSHEET.FIELD" of one of its worksheets, or "FORMID:FIELD"
// of another form the person holds; null with a message when there is no such field.
CField* fieldToPrint(IndividualTaxData& person, const QString& fieldSpec)
{
    QString name = fieldSpec;
    int formId = FORM_T1New;
    const int colon = fieldSpec.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        bool ok = false;
        formId = fieldSpec.left(colon).toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "rstool: not a form id: %s\n", qPrintable(fieldSpec.left(colon)));
            return nullptr;
        }
        name = fieldSpec.mid(colon + 1);
    }
    CTaxData_Form* form = person.GetTaxForm(formId, 0, false);
    if (!form) {
        std::fprintf(stderr, "rstool: the person holds no form %d\n", formId);
        return nullptr;
    }
    CField* field = findField(form, name);
    if (!field)
        std::fprintf(stderr, "rstool: form %d has no field %s\n", formId, qPrintable(name));
    return field;
}

int commandCalc(const QStringList& args)
{
    QString input;
    QString password;
    QStringList wanted;
    int personNumber = 1;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--print") && hasValue)
            wanted << args[++i].split(QLatin1Char(','), Qt::SkipEmptyParts);
        else if (a == QLatin1String("--person") && hasValue)
            personNumber = args[++i].toInt();
        else if (a == QLatin1String("--password") && hasValue)
            password = args[++i];
        else if (a == QLatin1String("--plugins") && hasValue)
            CMultiProvsTaxMgr::SetPluginFolder(args[++i]);
        else if (input.isEmpty() && !a.startsWith(QLatin1String("--")))
            input = a;
        else
            return usage();
    }
    if (input.isEmpty() || wanted.isEmpty() || (personNumber != 1 && personNumber != 2))
        return usage();
    setTextAnswerer([password](const CString&, const CString&, CString& out, bool) {
        out = CString(password);
        return !password.isEmpty();
    });
    int result = 0;
    std::unique_ptr<ReturnFileData> data(ReadReturnFile(input, result));
    if (result != 0) {
        std::fprintf(stderr, "rstool: %s not read (%d)\n", qPrintable(input), result);
        return 4;
    }
    if (personNumber == 2 && !data->IsCoupled()) {
        std::fprintf(stderr, "rstool: the return has no second person\n");
        return 2;
    }
    data->Calculate(-1, nullptr);
    IndividualTaxData& person =
        *data->GetTaxDataByIndex(personNumber == 1 ? ReturnFileData::kPerson1 : ReturnFileData::kPerson2);
    std::vector<std::pair<QString, CField*>> fields;
    for (const QString& fieldSpec : wanted) {
        CField* field = fieldToPrint(person, fieldSpec.trimmed());
        if (!field)
            return 2;
        fields.emplace_back(fieldSpec.trimmed(), field);
    }
    for (const auto& [fieldSpec, field] : fields) {
        const auto* amount = dynamic_cast<const CFloatField*>(field);
        const std::string value = amount ? fullPrecision(amount->value) : field->toText().toStdStringUTF8();
        std::printf("%s=%s\n", qPrintable(fieldSpec), value.c_str());
    }
    return 0;
}

int commandAutofill(const QStringList& args)
{
    QStringList files;
    QString password;
    int personNumber = 1;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--person") && hasValue)
            personNumber = args[++i].toInt();
        else if (a == QLatin1String("--password") && hasValue)
            password = args[++i];
        else if (a == QLatin1String("--plugins") && hasValue)
            CMultiProvsTaxMgr::SetPluginFolder(args[++i]);
        else if (!a.startsWith(QLatin1String("--")))
            files << a;
        else
            return usage();
    }
    if (files.size() != 2 || (personNumber != 1 && personNumber != 2))
        return usage();
    QFile deliveryFile(files[1]);
    if (!deliveryFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "rstool: %s cannot be read\n", qPrintable(files[1]));
        return 3;
    }
    TDDTaxDataOnePerson delivered(formkit::kTaxYear);
    const int parsed = delivered.ParseTaxDataXml(deliveryFile.readAll().toStdString());
    if (parsed != 0) {
        std::fprintf(stderr, "rstool: %s holds no delivered item (%d)\n", qPrintable(files[1]), parsed);
        return 3;
    }
    setTextAnswerer([password](const CString&, const CString&, CString& out, bool) {
        out = CString(password);
        return !password.isEmpty();
    });
    int result = 0;
    std::unique_ptr<ReturnFileData> data(ReadReturnFile(files[0], result));
    if (result != 0) {
        std::fprintf(stderr, "rstool: %s not read (%d)\n", qPrintable(files[0]), result);
        return 4;
    }
    if (personNumber == 2 && !data->IsCoupled()) {
        std::fprintf(stderr, "rstool: the return has no second person\n");
        return 2;
    }
    data->SetCurrentIndex(personNumber == 1 ? ReturnFileData::kPerson1 : ReturnFileData::kPerson2);
    DataAFR everything;
    everything.fld_iFillOption = 0;
    data->ApplyAutoFillData(delivered, everything);
    if (data->SaveFile(files[0], formkit::kEditionCode) != 0) {
        std::fprintf(stderr, "rstool: %s not saved\n", qPrintable(files[0]));
        return 5;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Messages go to the error output; nothing waits for an answer.
    setMessageAnswerer([](MsgKind, const CString& title, const CString& text) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return false;
    });
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("new"))
        return commandNew(args);
    if (command == QLatin1String("dump"))
        return commandDump(args);
    if (command == QLatin1String("calc"))
        return commandCalc(args);
    if (command == QLatin1String("autofill"))
        return commandAutofill(args);
    return usage();
}
