#include "ReportTypeGenerators.h"
#include "CMultiProvsTaxMgr.h"
#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "GlobalTables.h"
#include "TaxDataFactory.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <memory>

namespace {

QString& javaFolder()
{
    static QString folder;
    return folder;
}

QString& formXmlFolder()
{
    static QString folder;
    return folder;
}

// The file version the XML descriptions are written for.
constexpr unsigned int kDescriptionVersion = 66098;

const char* const kJavaHead[] = {"package brindlewharf.makereport;", "import java.io.*;", "import java.util.Vector;"};

// A kind's name as a Java identifier: "T4A(P)" becomes "T4A_P_".
QString javaName(const char* name)
{
    QString out = QString::fromUtf8(name);
    for (QChar& c : out)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            c = QLatin1Char('_');
    return out;
}

QString javaText(const char* text)
{
    QString out = QString::fromUtf8(text);
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return out;
}

// Writes the package and import lines, then the given ones, to the file of that name in the
// Java folder (never a name joined with a separator of another system); a file that cannot
// be opened is left out.
void writeJavaFile(const QString& fileName, bool blankAfterImports, const QStringList& lines)
{
    QFile file(QDir(javaFolder()).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream out(&file);
    for (const char* line : kJavaHead)
        out << line << '\n';
    if (blankAfterImports)
        out << '\n';
    for (const QString& line : lines)
        out << line << '\n';
}

} // namespace

namespace ReportTypeGenerators {

void SetFolders(const QString& java, const QString& formXml)
{
    javaFolder() = java;
    formXmlFolder() = formXml;
}

QString JavaFolder() { return javaFolder(); }
QString FormXmlFolder() { return formXmlFolder(); }

} // namespace ReportTypeGenerators

void GenerateSlipDataType()
{
    if (javaFolder().isEmpty())
        return;
    const CString java(javaFolder());
    const CString xml(formXmlFolder());
    QStringList lines = {QStringLiteral("public class SlipDataType"), QStringLiteral("{")};
    for (int i = 0; i < Global_Slips_Num; ++i) {
        const GlobalSlipInfoRow& row = Global_Slips_Info[i];
        const QString name = javaName(row.caption);
        // Kind 12 has no slip of its own.
        if (row.type != 12) {
            std::unique_ptr<CTaxData_Form> slip(CreateSlipData(unsigned(row.type)));
            if (slip) {
                slip->WriteJavaFile(java, CString(name), 0);
                slip->WriteVantorelFormXmlFile(xml, CString(name), CString(name + QStringLiteral(".xml")),
                                               kDescriptionVersion);
            }
        }
        lines << QString::asprintf("static final int CONST_%s = %-d;", name.toUtf8().constData(), row.type);
    }
    lines << QString() << QStringLiteral("SlipDataType()") << QStringLiteral("{") << QStringLiteral("}")
          << QStringLiteral("}");
    writeJavaFile(QStringLiteral("SlipDataType.java"), true, lines);
}

void GenerateTaxFormType()
{
    if (javaFolder().isEmpty())
        return;
    const CString java(javaFolder());
    const CString xml(formXmlFolder());

    // Every province plug-in that is installed; the set unloads them when it goes.
    CMultiProvsTaxMgr plugins(0, nullptr);
    for (int code = 1; code <= 13; ++code) {
        QString fileName;
        if (CMultiProvsTaxMgr::GetProvinceLibraryName(code, fileName)
            && QFileInfo::exists(QDir(CMultiProvsTaxMgr::PluginFolder()).filePath(fileName)))
            plugins.LoadProvince(code, false);
    }

    const int rows = Global_Forms_Num + 1;
    QStringList lines = {QStringLiteral("public class TaxFormType"), QStringLiteral("{")};
    QStringList items;
    for (int i = 0; i < Global_Forms_Num; ++i) {
        const GlobalFormInfoRow& row = Global_Forms_Info[i];
        const QString name = javaName(row.shortName);
        lines << QString::asprintf("static final int CONST_%s = %-d;", name.toUtf8().constData(), row.type);
        // The table holds a short name and a caption: the short name stands for the file,
        // the caption for the title and the description.
        items << QString::asprintf("pdfFiles[%3d] = new InfoFileItem(CONST_%s, \"%s\", \"%s\", \"%s\");", i + 1,
                                   name.toUtf8().constData(), javaText(row.shortName).toUtf8().constData(),
                                   javaText(row.caption).toUtf8().constData(),
                                   javaText(row.caption).toUtf8().constData());
        if (IsFormExpired(row.type, 0))
            continue;
        CTaxData_Form* form = nullptr;
        for (int code = 1; code <= 13 && !form; ++code)
            if (CProvincialTaxManager* m = plugins.GetManager(code))
                form = m->NewFormData(ENUMTYPE_FORM(row.type), false);
        if (!form)
            form = CreateTaxFormData(unsigned(row.type));
        if (!form)
            continue;
        if ((row.flags & FormFlag_Printable) && form->WriteJavaFile(java, CString(name), 0))
            form->WriteXMLFile(xml, CString(name), CString(name + QStringLiteral(".xml")), kDescriptionVersion);
        if (!plugins.FreeFormData(form, false))
            delete form;
    }
    lines << QString() << QStringLiteral("private InfoFileItem[] pdfFiles;") << QString()
          << QStringLiteral("private TaxFormType()") << QStringLiteral("{")
          << QString::asprintf("pdfFiles = new InfoFileItem[%d];", rows) << QString()
          << QStringLiteral("pdfFiles[  0] = null;");
    lines << items;
    lines << QStringLiteral("}") << QString() << QStringLiteral("static TaxFormType s_taxformtype = new TaxFormType();")
          << QStringLiteral("public static InfoFileItem getFormTypeInfo(int nType)") << QStringLiteral("{")
          << QString::asprintf("for (int j=0; j<%d; j++)", rows) << QStringLiteral("{")
          << QStringLiteral("if ((s_taxformtype.pdfFiles[j]!=null) && (s_taxformtype.pdfFiles[j].nFormType == nType))")
          << QStringLiteral("{") << QStringLiteral("return s_taxformtype.pdfFiles[j];") << QStringLiteral("}")
          << QStringLiteral("}") << QStringLiteral("return null;") << QStringLiteral("}") << QStringLiteral("}");
    writeJavaFile(QStringLiteral("TaxFormType.java"), true, lines);
}

void GenerateNoteDataType()
{
    if (javaFolder().isEmpty())
        return;
    if (std::unique_ptr<CTaxData_Form> note{CreateTaxNote()})
        note->WriteJavaFile(CString(javaFolder()), CString("NoteData_General"), 0);
    writeJavaFile(QStringLiteral("NoteDataType.java"), false,
                  {QStringLiteral("public class NoteDataType"), QStringLiteral("{"),
                   QStringLiteral("static final int CONST_NOTE_GENERAL= 1;"), QString(),
                   QStringLiteral("NoteDataType()"), QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("}")});
}
