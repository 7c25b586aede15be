// Helpers shared by the return-form tests.
#pragma once
#include "MyDataStream.h"
#include "TaxData_T1New.h"
#include <QByteArray>
#include <string>

namespace t1test {

// Stores the form as the return file does (current version unless told otherwise).
QByteArray store(TaxData_T1New& t1, unsigned int version = formkit::kCurrentFileVersion);
// Loads the form from bytes; false when the stream went bad.
bool load(TaxData_T1New& t1, const QByteArray& bytes, unsigned int version = formkit::kCurrentFileVersion);
// Gives every registered field, every worksheet field and the medical-expense record a
// value that differs from its default (distinct per field).
void fillEveryKind(TaxData_T1New& t1);
// The class of a worksheet object of the return form.
std::string worksheetClassName(const CWSBaseData* w);

} // namespace t1test
