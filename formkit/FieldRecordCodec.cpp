#include "FieldRecordCodec.h"
#include "FieldNameIndex.h"
#include "MyDataStream.h"

namespace {
// name length (4) + kind (1) + the smallest value (4)
constexpr int kMinFieldRecordBytes = 9;
}

void FieldRecordCodec::write(const std::vector<CField*>& fields, unsigned int version, MyDataStream& ar)
{
    qint32 count = 0;
    for (const CField* f : fields)
        if (f->isInVersion(version))
            ++count;
    ar.writeInt32(count);
    for (const CField* f : fields) {
        if (!f->isInVersion(version))
            continue;
        ar.writeString(f->name());
        ar.writeUInt8(f->kind());
        f->writeValue(ar);
    }
}

namespace {
// Resets the fields, then reads the entries of one record into the field lookup gives for
// each stored name (null: the entry is read and dropped).
template <class Lookup>
bool readEntries(const std::vector<CField*>& fields, const Lookup& lookup, unsigned int version, MyDataStream& ar)
{
    for (CField* f : fields)
        f->resetToDefault();
    qint32 count = ar.readCount(kMinFieldRecordBytes);
    for (qint32 i = 0; i < count && ar.ok(); ++i) {
        CString name = ar.readString();
        auto kind = static_cast<CField::Kind>(ar.readUInt8());
        if (!ar.ok())
            break;
        CField* f = lookup(name);
        if (f && f->isInVersion(version))
            f->readValue(ar, kind);
        else
            CField::skipValue(ar, kind);
    }
    return ar.ok();
}
} // namespace

bool FieldRecordCodec::read(const std::vector<CField*>& fields, const OldNames& oldNames, unsigned int version,
                            MyDataStream& ar)
{
    // Lists that belong to no form or worksheet class (dependant rows, medical expense rows)
    // share the index made for the same names.
    return readIndexed(fields, *FieldNameIndex::forFields("", fields, oldNames), version, ar);
}

bool FieldRecordCodec::readIndexed(const std::vector<CField*>& fields, const FieldNameIndex& index,
                                   unsigned int version, MyDataStream& ar)
{
    return readEntries(
        fields,
        [&fields, &index](const CString& name) {
            const std::string& text = name.toStdStringUTF8();
            const int at = index.readPosition(text.data(), text.size());
            return at < 0 ? nullptr : fields[size_t(at)];
        },
        version, ar);
}

bool FieldRecordCodec::skip(MyDataStream& ar)
{
    return read({}, {}, 0, ar);
}
