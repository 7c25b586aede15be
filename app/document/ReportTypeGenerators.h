#pragma once
#include <QString>

// The developer tool that writes, for the outside report maker, the Java constant classes of
// the form, slip and note kinds (TaxFormType, SlipDataType, NoteDataType) and lets every
// form, slip and note object write its own Java reader and XML description.
namespace ReportTypeGenerators {

// The Java project folder and the form-XML folder of the configuration; the application sets
// them. With an empty Java folder the generators do nothing.
void SetFolders(const QString& javaFolder, const QString& formXmlFolder);
QString JavaFolder();
QString FormXmlFolder();

} // namespace ReportTypeGenerators

void GenerateTaxFormType();
void GenerateSlipDataType();
void GenerateNoteDataType();
