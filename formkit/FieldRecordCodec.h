#pragma once
#include "CField.h"
#include <utility>
#include <vector>

class FieldNameIndex;
class MyDataStream;

// The file record of a list of fields. Self-describing: a count, then for each field its
// name, kind tag and value, in registration order, for the fields whose version window
// holds the file version. A reader matches records by current or former name, skips names
// it does not know and leaves every field it did not find at its default.
class FieldRecordCodec {
public:
    using OldNames = std::vector<std::pair<CString, CString>>;  // (current name, former name)

    static void write(const std::vector<CField*>& fields, unsigned int version, MyDataStream& ar);
    // Fields are reset to their defaults before the record is read. False when the stream is bad.
    static bool read(const std::vector<CField*>& fields, const OldNames& oldNames, unsigned int version,
                     MyDataStream& ar);
    // The same, with the names looked up in the index made for exactly these fields.
    static bool readIndexed(const std::vector<CField*>& fields, const FieldNameIndex& index,
                            unsigned int version, MyDataStream& ar);
    // Consumes one field record without using it.
    static bool skip(MyDataStream& ar);
};
